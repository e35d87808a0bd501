#include "lexer/location.h"

#include <algorithm>

namespace qsql {

void Location::fmt(Writer& w) const {
  if (!is_empty()) w.fill(" at Line: {}, Column: {}", line, column);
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
