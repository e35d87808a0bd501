#pragma once

// ASCII character classes, free of the C locale. A byte of a multi-byte
// character (a negative char) falls in none of them.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "util/byte_words.h"

namespace qsql {

constexpr bool is_ascii_digit(char32_t c) { return c >= '0' && c <= '9'; }

constexpr bool is_ascii_letter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

constexpr bool is_hex_digit(char32_t c) {
  return is_ascii_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

constexpr char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The text with A-Z lowered and every other byte as it is, eight bytes at a
// time: keys of names and keyword lines lower whole statements.
inline std::string ascii_lower(std::string_view text) {
  std::string lowered(text);
  std::size_t at = 0;
  for (; lowered.size() - at >= BYTE_WORD_SIZE; at += BYTE_WORD_SIZE) {
    const std::uint64_t word = byte_word_at(lowered, at);
    const std::uint64_t lowered_word = word | (bytes_between(word, 'A', 'Z') >> 2);
    std::memcpy(lowered.data() + at, &lowered_word, sizeof lowered_word);
  }
  for (; at < lowered.size(); ++at) {
    lowered[at] = ascii_lower(lowered[at]);
  }
  return lowered;
}

// The text with a-z raised and every other byte as it is.
inline std::string ascii_upper(std::string_view text) {
  std::string raised(text);
  for (char& c : raised) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return raised;
}

// Whether two texts are equal once A-Z count as a-z; every other byte,
// including each byte of a multi-byte character, must match exactly. Texts
// of different lengths are never equal, so no caller can match a prefix.
constexpr bool ascii_eq_ignore_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (ascii_lower(a[i]) != ascii_lower(b[i])) return false;
  }
  return true;
}

// A byte of an unquoted word as the writer sees one: ASCII letters, digits,
// "_", "$" and every byte of a multi-byte character.
constexpr bool is_word_byte(char c) {
  return is_ascii_digit(c) || is_ascii_letter(c) || c == '_' || c == '$' ||
         static_cast<unsigned char>(c) >= 0x80;
}

// Blank, tab, line feed, carriage return, form feed or vertical tab.
constexpr bool is_ascii_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// The text without the ASCII white space at its end.
constexpr std::string_view trim_ascii_space_end(std::string_view text) {
  while (!text.empty() && is_ascii_space(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace qsql
