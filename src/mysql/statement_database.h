#pragma once

// Which database's section reads a statement. A table's name written with
// its database (`db`.`t`, db.t) names that database's table wherever it
// stands, as it does in MySQL, and a name without one the table of the
// database in use: a statement whose own table (the one it creates, changes,
// indexes, renames or drops, or the view it creates) is named with a
// database is read in that database's section, as after USE of it, so that
// the whole-file decisions about the table stay within its section.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qsql {
struct Statement;
}  // namespace qsql

namespace qlint {

// A table as a statement names it: its name without database, and the
// database it belongs to, empty for the database in use before any USE.
struct DatabaseTable {
  std::string table;
  std::string database;
};

struct SectionChoice {
  // The database whose section reads the statements.
  std::string database;
  // Two tables the statements name, of two databases that no one section
  // reads together: their own tables of two databases, or an own table of
  // one database and, without a database, a table a view reads of the
  // database in use before any USE.
  std::optional<std::pair<DatabaseTable, DatabaseTable>> across;
};

// The section that reads `statements`, read in the section of `current`.
// Where that is another database's, each table a view reads without a
// database is written with `current`, the database it belongs to, where
// that has a name; a foreign key's stays the section's, as MySQL reads it in
// the database of the key's own table.
SectionChoice read_in_section(std::vector<qsql::Statement>& statements, std::string_view current);

// The database of a name that a refused CREATE TABLE creates, as
// created_table_key joins its words: the part before its ".", or `current`.
std::string database_of_created_key(std::string_view key, std::string_view current);

}  // namespace qlint
