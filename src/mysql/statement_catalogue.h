#pragma once

// What each part of a MySQL CREATE TABLE other than its expressions and types
// is in PostgreSQL: every column option, key form and table form the MySQL
// reading yields has its verdict here, keyed by its kind in the tree, and the
// translation writes a part only as its verdict says. A kind new to the tree
// does not compile until its verdict is decided.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qsql {
struct ColumnOption;
struct CreateTable;
struct CreateTableOptions;
struct TableConstraint;
}  // namespace qsql

namespace qlint {

enum class PartFate : std::uint8_t {
  // PostgreSQL reads the part as written, with MySQL's meaning; the parts it
  // holds (expressions, names) are judged on their own.
  Kept,
  // Written in PostgreSQL's exact form of it; the note is that form.
  Rewritten,
  // Removed without a finding: it chose nothing the rows keep or the table
  // enforces.
  DroppedQuietly,
  // Removed with a finding; the note says what is lost.
  Dropped,
  // No faithful form: kept as written, with an unfixable finding; the note
  // says why.
  None,
};

struct PartVerdict {
  PartFate fate = PartFate::None;
  // How a finding names the part ("INVISIBLE", "CREATE TABLE ... LIKE").
  std::string_view part;
  std::string_view note;
};

PartVerdict column_option_verdict(const qsql::ColumnOption& option);
PartVerdict table_constraint_verdict(const qsql::TableConstraint& constraint);
// The verdict on each form of the table beyond its columns, keys and table
// options that it is written with (LIKE, OR REPLACE, a query, ORDER BY), in
// that order.
std::vector<PartVerdict> table_form_verdicts(const qsql::CreateTable& table);
PartVerdict table_options_verdict(const qsql::CreateTableOptions& options);

// The part as a finding names it: "SRID (why)".
std::string described(const PartVerdict& verdict);
// Appends the part to the parts one finding names, "; " between them.
void add_described(std::string& parts, const PartVerdict& verdict);

}  // namespace qlint
