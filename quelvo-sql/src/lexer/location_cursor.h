#pragma once

// Turns the tokenizer's locations back into byte offsets, and offsets into its
// lines. A location counts lines at line feeds alone and columns in
// characters, a carriage return among them, as the tokenizer counts them:
// these are its coordinates, not the lines a person reads (util/line_ends.h).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "lexer/location.h"
#include "util/utf8.h"

namespace qsql {

// Walks forward from where it last stopped, since locations are asked in text
// order: they cost one pass over the text together. A table of every line's
// start cost a pass of its own and eight bytes a line.
class LocationCursor {
 public:
  explicit LocationCursor(std::string_view text) : text_(text) {}

  // Starts again at `offset`, which stands at `line` and `column`: a piece
  // tokenized again asks again for locations already passed.
  void restart(std::size_t offset, std::uint64_t line, std::uint64_t column) {
    restart_offset_ = offset_ = offset;
    restart_line_ = line_ = line;
    restart_column_ = column_ = column;
  }

  // The offset of a location on or after the last restart; a location past a
  // line's end or the text's end stops at the text's end.
  std::size_t offset(std::uint64_t line, std::uint64_t column) {
    column = std::max<std::uint64_t>(column, 1);
    if (line < line_ || (line == line_ && column < column_)) restart(restart_offset_, restart_line_, restart_column_);
    if (line != line_) {
      while (line_ < line && offset_ < text_.size()) {
        const std::size_t feed = text_.find('\n', offset_);
        offset_ = feed == std::string_view::npos ? text_.size() : feed + 1;
        ++line_;
      }
      column_ = 1;
    }
    for (; column_ < column && offset_ < text_.size(); ++column_) {
      ++offset_;
      while (offset_ < text_.size() && is_utf8_continuation(text_[offset_])) ++offset_;
    }
    column_ = column;
    return offset_;
  }
  std::size_t offset(Location at) { return offset(at.line, at.column); }

  // The line of `offset`, a line start (or the text's end) no earlier than the
  // last offset asked for; the cursor moves there.
  std::uint64_t line_at(std::size_t offset) {
    line_ += static_cast<std::uint64_t>(std::count(text_.begin() + static_cast<std::ptrdiff_t>(offset_),
                                                   text_.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
    offset_ = offset;
    column_ = 1;
    return line_;
  }

 private:
  std::string_view text_;
  std::size_t restart_offset_ = 0;
  std::uint64_t restart_line_ = 1;
  std::uint64_t restart_column_ = 1;
  std::uint64_t line_ = 1;
  std::uint64_t column_ = 1;
  std::size_t offset_ = 0;
};

}  // namespace qsql
