#pragma once

// pg_dump adds a table's UNIQUE constraints and its PRIMARY KEY with ALTER
// TABLE ... ADD CONSTRAINT after the CREATE TABLE; the service takes either
// only inline in the CREATE TABLE.

#include <cstddef>
#include <vector>

#include "ast/constraint.h"
#include "chunks/diagnostic.h"
#include "chunks/parsed_chunk.h"
#include "rules/name_match.h"

namespace qsql {
struct Statement;
}  // namespace qsql

namespace qlint {

// An ALTER TABLE whose single operation adds the constraint, with the CREATE
// TABLE that made the table it names at its line.
struct ConstraintCollapse {
  qsql::TableConstraint constraint;
  NormalizedTableName table;
  std::size_t create_chunk = 0;
  std::size_t alter_chunk = 0;
};

// Whether the passes read the statement: CREATE TABLE, the ALTER TABLEs that
// add a key or change a table's rows, columns, keys or name, DROP TABLE, and
// the statements that change rows.
bool collapse_reads(const qsql::Statement& statement);

std::vector<ConstraintCollapse> find_unique_collapses(const std::vector<ParsedChunk>& chunks);
std::vector<ConstraintCollapse> find_primary_key_collapses(const std::vector<ParsedChunk>& chunks);

// Of either kind.
void report_constraint_collapses(const std::vector<ConstraintCollapse>& collapses,
                                 const std::vector<ParsedChunk>& chunks, std::vector<Diagnostic>& diagnostics);
// Folds each constraint into its CREATE TABLE after those of the ALTER TABLEs
// before it; the findings come in the order of the ALTER TABLEs.
void fold_constraint_collapses(const std::vector<ConstraintCollapse>& collapses, std::vector<ParsedChunk>& chunks,
                               std::vector<Diagnostic>& diagnostics);

}  // namespace qlint
