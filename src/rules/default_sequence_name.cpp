#include "rules/default_sequence_name.h"

#include <fmt/format.h>

namespace qlint {

namespace {

// Bytes left for the two names: 63, less "_", less "_seq".
constexpr std::size_t NAME_BYTES = 58;

bool is_continuation_byte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::string_view cut_at_character(std::string_view text, std::size_t length) {
  while (length > 0 && length < text.size() && is_continuation_byte(text[length])) --length;
  return text.substr(0, length);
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
  return fmt::format("{}_{}_{}", cut_at_character(table, table_length), cut_at_character(column, column_length),
                     "seq");
}

}  // namespace qlint
