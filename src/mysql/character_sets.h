#pragma once

// The character set MySQL holds a column's text in. PostgreSQL holds all
// text in UTF-8: a function that reads a string's bytes (MD5(),
// OCTET_LENGTH()) reads other bytes than MySQL's for any character past
// ASCII of a column in another character set.

#include <string>
#include <string_view>

namespace qsql {
struct ColumnDef;
struct CreateTableOptions;
}  // namespace qsql

namespace qlint {

// The character set a CREATE TABLE's options name for its text (DEFAULT
// CHARSET, or the one a COLLATE names); empty where they name none.
std::string declared_character_set(const qsql::CreateTableOptions& options);

// Whether the column's text, in its own CHARACTER SET or COLLATE, else the
// table's, is held in bytes other than UTF-8's. A table that names none is
// taken as UTF-8, the character set of MySQL 8 and of dumps written today.
bool holds_other_bytes(const qsql::ColumnDef& column, std::string_view table_character_set);

}  // namespace qlint
