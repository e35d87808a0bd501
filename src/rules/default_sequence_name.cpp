#include "rules/default_sequence_name.h"

#include <fmt/format.h>

#include "rules/name_match.h"
#include "util/utf8.h"

namespace qlint {

namespace {

constexpr std::string_view SEQUENCE_SEPARATOR = "_";
constexpr std::string_view SEQUENCE_SUFFIX = "_seq";

// Bytes left for the two names.
constexpr std::size_t NAME_BYTES = kLongestName - SEQUENCE_SEPARATOR.size() - SEQUENCE_SUFFIX.size();

std::string_view cut_at_character(std::string_view text, std::size_t length) {
  return text.substr(0, qsql::utf8_character_boundary(text, length));
}

}  // namespace

std::string default_sequence_name(std::string_view table, std::string_view column) {
  std::size_t table_length = table.size();
  std::size_t column_length = column.size();
  while (table_length + column_length > NAME_BYTES) {
    if (column_length >= table_length) {
      --column_length;
    } else {
      --table_length;
    }
  }
  return fmt::format("{}{}{}{}", cut_at_character(table, table_length), SEQUENCE_SEPARATOR,
                     cut_at_character(column, column_length), SEQUENCE_SUFFIX);
}

}  // namespace qlint
