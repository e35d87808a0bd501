#pragma once

// A MySQL ALTER TABLE, as install scripts write them after their tables.

#include <vector>

#include "chunks/diagnostic.h"

namespace qsql {
struct AlterTable;
struct Statement;
}  // namespace qsql

namespace qlint {

class ColumnFindings;
struct DatabaseSection;

// Translates each key the statement adds as the same key inside a CREATE
// TABLE: a KEY or INDEX leaves the statement as a CREATE INDEX, returned in
// clause order; a FULLTEXT or SPATIAL key leaves it with a finding; the
// others stay, adjusted. An added column takes its type and options as in a
// CREATE TABLE, and so does the column a MODIFY or CHANGE restates; the
// columns the statement adds, renames and drops are the section's from here
// on. MySQL's ALGORITHM and LOCK hints and its table options go; an operation
// only MySQL has (MODIFY, CHANGE, DROP INDEX, ...) stays, with an unfixable
// finding.
// A PRIMARY KEY, UNIQUE or RENAME COLUMN that shares the statement splits
// it: each operation after the first follows as an ALTER TABLE of its own,
// before the lifted indexes. A RENAME COLUMN to the name PostgreSQL knows the
// column by already leaves. The statement may be left with no operation.
// The findings about each added column are recorded in `column_findings`.
std::vector<qsql::Statement> translate_alter_table(qsql::AlterTable& alter, DatabaseSection& section,
                                                   std::vector<Diagnostic>& diagnostics,
                                                   ColumnFindings& column_findings);

}  // namespace qlint
