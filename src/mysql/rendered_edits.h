#pragma once

// Edits of a statement the translation rendered already, for the rare
// decisions a later statement of the file changes: the text is tokenized and
// the tokens concerned rewritten, so nothing else of it changes.

#include <string>
#include <string_view>

namespace qlint {

// Writes `new_name` for the index or constraint name `old_name` that the
// rendered statement `sql` defines; false when it defines none of that name.
bool rename_written_index(std::string& sql, std::string_view old_name, std::string_view new_name);

// Writes BIGINT for the NUMERIC(p,s) type of column `column` (its name as rendered)
// in the rendered CREATE TABLE or ALTER TABLE ... ADD COLUMN `sql`; false when
// it declares no such column.
bool retype_numeric_column_to_bigint(std::string& sql, std::string_view column);

// Writes `definition` for the declaration of column `column` (its name as
// rendered) in the rendered CREATE TABLE `sql`, up to the column's first key
// (PRIMARY KEY, UNIQUE, REFERENCES, CHECK), which stays; false when it
// declares no such column.
bool replace_column_definition(std::string& sql, std::string_view column, std::string_view definition);

}  // namespace qlint
