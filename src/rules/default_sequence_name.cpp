/*
 * Joins table, column and label with underscores and numbers the label while the caller's test
 * says the name is taken. Both public functions go through sequence_name_with_label, which makes
 * the names fit the byte limit.
 */
#include "rules/default_sequence_name.h"

#include <fmt/format.h>

#include "rules/name_match.h"
#include "util/utf8.h"

namespace qlint {

namespace {

constexpr std::string_view SEQUENCE_SEPARATOR = "_";
constexpr std::string_view SEQUENCE_LABEL = "seq";

std::string_view cut_at_character(std::string_view text, std::size_t length) {
  return text.substr(0, qsql::utf8_character_boundary(text, length));
}

// "<table>_<column>_<label>", the two names sharing the bytes the label leaves.
std::string sequence_name_with_label(std::string_view table, std::string_view column, std::string_view label) {
  // With the 63-byte limit, "seq" leaves 63 - 2 - 3 = 58 bytes for the two names and "seq10"
  // leaves 56.
  const std::size_t name_bytes = kLongestName - 2 * SEQUENCE_SEPARATOR.size() - label.size();
  std::size_t table_length = table.size();
  std::size_t column_length = column.size();
  // On a tie the column gives way first: lengths 40 and 30 with 58 bytes free become 30 and 30,
  // then 29 and 29.
  while (table_length + column_length > name_bytes) {
    if (column_length >= table_length) {
      --column_length;
    } else {
      --table_length;
    }
  }
  return fmt::format("{}{}{}{}{}", cut_at_character(table, table_length), SEQUENCE_SEPARATOR,
                     cut_at_character(column, column_length), SEQUENCE_SEPARATOR, label);
}

}  // namespace

std::string default_sequence_name(std::string_view table, std::string_view column) {
  return sequence_name_with_label(table, column, SEQUENCE_LABEL);
}

std::string free_sequence_name(std::string_view table, std::string_view column,
                               const std::function<bool(const std::string&)>& taken) {
  std::string name = default_sequence_name(table, column);
  // The plain label is tried first. Each pass starts again from the full names, and the loop ends
  // only when `taken` returns false.
  for (unsigned pass = 1; taken(name); ++pass) {
    name = sequence_name_with_label(table, column, fmt::format("{}{}", SEQUENCE_LABEL, pass));
  }
  return name;
}

}  // namespace qlint
