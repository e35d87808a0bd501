#pragma once

// The keys of a MySQL table, in its CREATE TABLE or added by ALTER TABLE:
// KEY and INDEX clauses become CREATE INDEX statements of their own, UNIQUE
// names are made schema-wide, index prefixes are written as PostgreSQL reads
// them, and the names inside are re-quoted.

#include <string>
#include <string_view>
#include <vector>

#include "chunks/diagnostic.h"

namespace qsql {
struct Ident;
struct IndexColumn;
struct ObjectName;
struct Statement;
struct TableConstraint;
}  // namespace qsql

namespace qlint {

class ColumnSpellings;
class ReadColumns;
struct DatabaseSection;
class RelationNames;
class WrittenColumnTypes;

// What the keys of one table are translated with: `table` is the table's
// MySQL name, `base_name` its last part's text, `columns` the table's
// own, `read` their type classes. The names the keys take are claimed in the
// section's names.
struct TableContext {
  const qsql::ObjectName& table;
  std::string_view base_name;
  const ColumnSpellings& columns;
  const ReadColumns& read;
  DatabaseSection& section;
  std::vector<Diagnostic>& diagnostics;
};

// One key of a table, created or altered, translated as a CREATE TABLE's,
// by the key's verdict in the catalogue: a KEY or INDEX, or a UNIQUE key on
// an expression, leaves the table as a CREATE INDEX appended to `lifted`; a
// FULLTEXT or SPATIAL key, and a key on a column btree cannot order, leave
// it with a finding; a key of no faithful form stays as written with one;
// any other key is adjusted in place.
// Answers whether the key stays where it was written.
bool translate_table_constraint(qsql::TableConstraint& constraint, const TableContext& context,
                                std::vector<qsql::Statement>& lifted);

// Every key of a CREATE TABLE. Returns the lifted CREATE INDEX statements in
// the order of their clauses.
std::vector<qsql::Statement> translate_table_constraints(std::vector<qsql::TableConstraint>& constraints,
                                                         const qsql::ObjectName& table, std::string_view base_name,
                                                         const ColumnSpellings& columns, const ReadColumns& read,
                                                         DatabaseSection& section,
                                                         std::vector<Diagnostic>& diagnostics);

// "<table>_<name>" for an index or UNIQUE key `name` of table `base_name`,
// or another name where the section took that one, quoted as a name of the
// translation's own.
qsql::Ident schema_wide_name(std::string_view base_name, std::string_view name, RelationNames& names);

// How a finding names an index: "Index `i`", or "An index" for one without a
// name.
std::string index_label(const qsql::Ident* name);

// A key part that is an expression, such as MySQL 8's functional key parts,
// written by the catalogue of MySQL expressions: one that holds a piece of no
// faithful form stays as written, with an unfixable finding; `table` names
// the key's table for the findings.
void write_key_expression(qsql::IndexColumn& column, std::string_view table, const ReadColumns& read,
                          std::vector<Diagnostic>& diagnostics);

// Writes a col(N) prefix of a key of `table` and the key's names, in an
// expression too, as `columns` declares them. A unique key takes the whole
// column, which then holds values MySQL held unique by their prefixes apart:
// true when it did. A key that is not unique takes the prefix itself where
// PostgreSQL may not index the whole value, as `types` knows the column
// (TEXT, BYTEA, a long VARCHAR), and the whole column elsewhere.
bool write_key_prefix(qsql::IndexColumn& column, const ColumnSpellings& columns, const WrittenColumnTypes& types,
                      const qsql::ObjectName& table, bool unique);

}  // namespace qlint
