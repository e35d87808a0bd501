#pragma once

// Where a line of text ends, one rule for every reader of lines: at a line
// feed, at a carriage return and line feed pair, or at a lone carriage
// return, as files from any system end their lines. A reader that knew only
// the line feed saw a file of classic Mac line ends as one comment.
//
// Lines are numbered otherwise: only a line feed starts the next number, as
// the tokenizer's locations, psql, grep and editors number them. A lone
// carriage return, which a value may hold, moves no later line: a finding's
// line is the one every other tool shows.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace qsql {

// Whether the byte at `at` is the last byte of a line end: a line feed, or a
// carriage return that no line feed follows. The pair ends at its line feed.
constexpr bool ends_line(std::string_view text, std::size_t at) {
  return text[at] == '\n' || (text[at] == '\r' && (at + 1 == text.size() || text[at + 1] != '\n'));
}

// Where the line holding `offset` stops: the offset of the first byte of its
// line end, or the text's length when it has none.
constexpr std::size_t line_end_at(std::string_view text, std::size_t offset) {
  const std::size_t end = text.find_first_of("\r\n", offset);
  return end == std::string_view::npos ? text.size() : end;
}

// How many lines the numbering passes from `from` to `to`: the line feeds in
// [from, to), `to` past the text read as its end.
constexpr std::uint64_t line_feeds_between(std::string_view text, std::size_t from, std::size_t to) {
  to = std::min(to, text.size());
  from = std::min(from, to);
  const std::string_view range = text.substr(from, to - from);
  return static_cast<std::uint64_t>(std::count(range.begin(), range.end(), '\n'));
}

}  // namespace qsql
