/*
 * Writes positions as text for messages and debugging, and joins spans. An unknown position adds
 * nothing to a message, and an empty span adds nothing to a union.
 */
#include "lexer/location.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string_view>

namespace qsql {

void Location::fmt(Writer& w) const {
  std::string text;
  append_to(text);
  w.write(text);
}

void Location::append_to(std::string& text) const {
  if (is_empty()) return;
  // Two decimal numbers of 32 bits and the words around them.
  char buffer[48];
  char* end = buffer;
  // Copies without a bounds check: the two phrases take 10 bytes each and the numbers at most 10
  // each, 40 of the 48.
  const auto put = [&end](std::string_view piece) {
    std::memcpy(end, piece.data(), piece.size());
    end += piece.size();
  };
  put(" at Line: ");
  end = std::to_chars(end, buffer + sizeof(buffer), line).ptr;
  put(", Column: ");
  end = std::to_chars(end, buffer + sizeof(buffer), column).ptr;
  text.append(buffer, end);
}

Span Span::union_(const Span& other) const {
  if (is_empty()) return other;
  if (other.is_empty()) return *this;
  return Span{std::min(start, other.start), std::max(end, other.end)};
}

Span Span::union_opt(const std::optional<Span>& other) const {
  return other ? union_(*other) : *this;
}

std::string to_debug_string(const Location& location) {
  return "Location(" + std::to_string(location.line) + "," + std::to_string(location.column) + ")";
}

std::string to_debug_string(const Span& span) {
  return "Span(" + to_debug_string(span.start) + ".." + to_debug_string(span.end) + ")";
}

}  // namespace qsql
