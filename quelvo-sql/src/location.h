#pragma once

#include <cstdint>

#include "util/members.h"

namespace qsql {

// A position in the source text: 1-based line and column, the column counted in
// characters. Line 0 means no position is known.
struct Location {
  std::uint64_t line = 0;
  std::uint64_t column = 0;

  QSQL_MEMBERS(line, column)
  bool operator==(const Location&) const = default;
  auto operator<=>(const Location&) const = default;
  bool is_empty() const { return line == 0; }
};

// A source range: `end` is where the next token starts. All zeros is empty.
struct Span {
  Location start;
  Location end;

  QSQL_MEMBERS(start, end)
  bool operator==(const Span&) const = default;
  bool is_empty() const { return *this == Span{}; }
};

}  // namespace qsql
