#pragma once

// Where a line of text ends, one rule for every reader of lines: at a line
// feed, at a carriage return and line feed pair, or at a lone carriage
// return, as files from any system end their lines. A reader that knew only
// the line feed saw a file of classic Mac line ends as one line, while the
// tokenizer and the line numbers saw many.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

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

// The line ends whose last byte lies in [from, to), `to` past the text read as
// its end: a pair cut at `to` counts where its line feed lies. Line feeds are
// counted at once and only carriage returns, few in most texts, one by one.
constexpr std::uint64_t line_ends_between(std::string_view text, std::size_t from, std::size_t to) {
  to = std::min(to, text.size());
  from = std::min(from, to);
  const std::string_view range = text.substr(from, to - from);
  auto ends = static_cast<std::uint64_t>(std::count(range.begin(), range.end(), '\n'));
  for (std::size_t at = range.find('\r'); at != std::string_view::npos; at = range.find('\r', at + 1)) {
    if (ends_line(text, from + at)) ++ends;
  }
  return ends;
}

// The carriage returns that end a line alone, found once: a reader that
// counts line feeds as it goes (the tokenizer's locations) adds the lines
// these end before an offset, so that a file with classic Mac line ends does
// not read as one line.
class LoneCarriageReturns {
 public:
  explicit LoneCarriageReturns(std::string_view text) {
    for (std::size_t at = text.find('\r'); at != std::string_view::npos; at = text.find('\r', at + 1)) {
      if (ends_line(text, at)) offsets_.push_back(at);
    }
  }

  std::uint64_t before(std::size_t offset) const {
    return static_cast<std::uint64_t>(std::lower_bound(offsets_.begin(), offsets_.end(), offset) - offsets_.begin());
  }

 private:
  std::vector<std::size_t> offsets_;
};

}  // namespace qsql
