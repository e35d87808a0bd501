#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "lexer/location.h"
#include "util/utf8.h"

namespace qlint {

// The byte offsets of a text's token locations, asked for in text order: each
// walks on from the one before. Counting every location from its line's start
// went over a rendered statement, all one line, once for each of its names.
class ForwardOffsets {
 public:
  explicit ForwardOffsets(std::string_view text) : text_(text) {}

  std::size_t offset(const qsql::Location& location) {
    while (offset_ < text_.size() &&
           (line_ < location.line || (line_ == location.line && column_ < location.column))) {
      step();
    }
    return offset_;
  }

 private:
  // One character: a line feed starts the next line; a character's UTF-8
  // continuation bytes go with it.
  void step() {
    if (text_[offset_++] == '\n') {
      ++line_;
      column_ = 1;
      return;
    }
    ++column_;
    while (offset_ < text_.size() && qsql::is_utf8_continuation(text_[offset_])) ++offset_;
  }

  std::string_view text_;
  std::uint64_t line_ = 1;
  std::uint64_t column_ = 1;
  std::size_t offset_ = 0;
};


}  // namespace qlint
