#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "util/members.h"
#include "util/writer.h"

namespace qsql {

// A position in the source text: 1-based line and column, the column counted in
// characters. Line 0 means no position is known. Both are 32 bits, which keeps a
// token with its span in 32 bytes; the tokenizer stops counting at
// MAX_POSITION rather than wrapping, so a position past it reads as that
// maximum.
struct Location {
  static constexpr std::uint32_t MAX_POSITION = UINT32_MAX;

  std::uint32_t line = 0;
  std::uint32_t column = 0;

  QSQL_MEMBERS(line, column)
  bool operator==(const Location&) const = default;
  auto operator<=>(const Location&) const = default;
  bool is_empty() const { return line == 0; }

  // " at Line: {}, Column: {}", or nothing without a known position, so that it
  // can follow a message directly.
  void fmt(Writer& w) const;
  // The same text appended to `text`, for messages put together by hand.
  void append_to(std::string& text) const;
};

// A source range: `end` is where the next token starts. All zeros is empty.
struct Span {
  Location start;
  Location end;

  QSQL_MEMBERS(start, end)
  bool operator==(const Span&) const = default;
  bool is_empty() const { return *this == Span{}; }

  // The smallest span covering both; the empty span is neutral on either side.
  Span union_(const Span& other) const;
  Span union_opt(const std::optional<Span>& other) const;
};

// "Location(1,7)" and "Span(Location(1,1)..Location(1,7))", for test output and
// debugging.
std::string to_debug_string(const Location& location);
std::string to_debug_string(const Span& span);

}  // namespace qsql
