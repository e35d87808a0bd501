#pragma once

// pg_dump writes its ALTER TABLE ... ALTER COLUMN statements in one fixed
// shape; two passes recognise them by their text, not their syntax tree.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qlint {

struct AlterColumnScan {
  // The statement without its trailing ";" and outer white space, lower-cased
  // in ASCII only, so that positions in it are positions in `source`.
  std::string lower;
  std::optional<std::string> schema;
  std::string table;
  std::string source;
  // Just after " alter column ".
  std::size_t column_start = 0;
};

// "alter table [only ]<name> alter column ..." with single blanks around the
// keywords, letter case ignored; nothing for any other text.
std::optional<AlterColumnScan> scan_alter_column(std::string_view text);

// Whether a character that starts at `pos` is Unicode white space; `length`
// receives its byte count.
bool white_space_at(std::string_view text, std::size_t pos, std::size_t& length);

}  // namespace qlint
