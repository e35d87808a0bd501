#pragma once

// The keys of a MySQL table, in its CREATE TABLE or added by ALTER TABLE:
// KEY and INDEX clauses become CREATE INDEX statements of their own, UNIQUE
// names are made schema-wide, index prefixes go, and the names inside are
// re-quoted.

#include <string>
#include <string_view>
#include <vector>

#include "chunks/diagnostic.h"

namespace qsql {
struct IndexColumn;
struct ObjectName;
struct Statement;
struct TableConstraint;
}  // namespace qsql

namespace qlint {

// The text of the name's last part: a table's or view's name without its
// schema.
std::string base_name_of(const qsql::ObjectName& name);

// One key of a table, created or altered, translated as a CREATE TABLE's:
// a KEY or INDEX leaves the table as a CREATE INDEX appended to `lifted`; a
// FULLTEXT or SPATIAL key leaves it with a finding; any other key is adjusted
// in place. Answers whether the key stays where it was written. `table` is
// the table's (re-quoted) name, `base_name` its last part's text.
bool translate_table_constraint(qsql::TableConstraint& constraint, const qsql::ObjectName& table,
                                std::string_view base_name, std::vector<qsql::Statement>& lifted,
                                std::vector<Diagnostic>& diagnostics);

// Every key of a CREATE TABLE, in clause order: the lifted CREATE INDEX
// statements are returned in that order.
std::vector<qsql::Statement> translate_table_constraints(std::vector<qsql::TableConstraint>& constraints,
                                                         const qsql::ObjectName& table, std::string_view base_name,
                                                         std::vector<Diagnostic>& diagnostics);

// Replaces a col(N) prefix by the column and re-quotes the key's names; true
// when a prefix was replaced.
bool strip_index_prefix_length(qsql::IndexColumn& column);

}  // namespace qlint
