#pragma once

// A MySQL CREATE INDEX written on its own, as install scripts write them
// after their tables.

#include <vector>

#include "chunks/diagnostic.h"

namespace qsql {
struct CreateIndex;
}  // namespace qsql

namespace qlint {

class ColumnClassIndex;
class RelationNames;
class TableRecords;
class UnorderedColumns;
class UnwrittenColumns;
class WrittenColumnTypes;

// What an index's translation reads of its database section, and the index
// it writes: its name is claimed in the section's names.
struct IndexSection {
  RelationNames& names;
  const TableRecords& records;
  const ColumnClassIndex& column_classes;
  const UnorderedColumns& unordered_columns;
  const UnwrittenColumns& unwritten_columns;
  const WrittenColumnTypes& column_types;
};

// Rewrites the index in place: it takes the name the same key inside its
// table's CREATE TABLE takes, its col(N) prefixes are written as in a key of
// a CREATE TABLE, and MySQL's ALGORITHM and LOCK hints go. Its
// columns are written as the section's table declares them. An index on a
// column btree cannot order is not written: answers whether it is.
bool translate_create_index(qsql::CreateIndex& index, const IndexSection& section,
                            std::vector<Diagnostic>& diagnostics);

}  // namespace qlint
