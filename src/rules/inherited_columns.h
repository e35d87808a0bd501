#pragma once

// What a child table inherits: INHERITS gives it its parents' columns, so a
// fix that removes the clause must declare them on the child itself. The
// parents are taken from the same database of the script, as the checks left
// them.

#include <cstddef>
#include <optional>
#include <vector>

#include "rules/name_index.h"
#include "statement_chunk.h"

namespace qsql {
struct ColumnDef;
struct CreateTable;
struct ObjectName;
struct Statement;
}  // namespace qsql

namespace qlint {

class InheritedColumns {
 public:
  InheritedColumns();
  ~InheritedColumns();

  // Records a table as the checks left it; a later table of the same name
  // takes its place.
  void add(const qsql::CreateTable& table);
  // A \connect starts another database, where no earlier table exists.
  void clear();

  // The columns of the parents, in their order, each name once, with what a
  // child inherits of them (type, default, NOT NULL, collation, CHECK,
  // generation) but not their keys; nothing when a parent is not known.
  std::optional<std::vector<qsql::ColumnDef>> of(const std::vector<qsql::ObjectName>& parents) const;

 private:
  std::vector<std::vector<qsql::ColumnDef>> tables_;
  NameIndex by_name_;
};

// Keeps `tables` in step with the script after one chunk's checks: a \connect
// line empties it, each CREATE TABLE is added as the checks left it.
void record_tables(const StatementChunk& chunk, const std::vector<qsql::Statement>& statements,
                   InheritedColumns& tables);

// The child's columns after its parents': the inherited ones first, a child
// column of an inherited name in the inherited one's place.
void declare_inherited_columns(qsql::CreateTable& child, std::vector<qsql::ColumnDef> inherited);

}  // namespace qlint
