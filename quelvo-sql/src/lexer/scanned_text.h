#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "util/utf8.h"

namespace qsql {

// A literal's text as a scanner reads it: a slice of the source while every
// piece is taken as written, copied into a buffer of its own only once an
// escape or a doubled quote changes it. Most literals change nothing and so
// are never copied.
class ScannedText {
 public:
  explicit ScannedText(std::string_view source) : source_(source) {}

  // Appends `length` source bytes from `pos`, as written.
  void append_source(std::size_t pos, std::size_t length) {
    if (!changed_) {
      if (length_ == 0) {
        begin_ = pos;
        length_ = length;
        return;
      }
      if (begin_ + length_ == pos) {
        length_ += length;
        return;
      }
      materialize();
    }
    buffer_.append(source_, pos, length);
  }
  // Appends text that the source does not hold at this place.
  void append(std::string_view text) {
    materialize();
    buffer_ += text;
  }
  void append(char c) { append(std::string_view(&c, 1)); }
  void append_character(char32_t c) {
    materialize();
    append_utf8(buffer_, c);
  }
  // Removes the last `count` bytes.
  void drop_back(std::size_t count) {
    if (changed_) {
      buffer_.resize(buffer_.size() - count);
    } else {
      length_ -= count;
    }
  }

  // Whether the text differs from the source slice it started as.
  bool changed() const { return changed_; }
  std::string_view view() const {
    return changed_ ? std::string_view(buffer_) : source_.substr(begin_, length_);
  }

 private:
  void materialize() {
    if (changed_) return;
    buffer_.assign(source_.substr(begin_, length_));
    changed_ = true;
  }

  std::string_view source_;
  std::size_t begin_ = 0;
  std::size_t length_ = 0;
  bool changed_ = false;
  std::string buffer_;
};

}  // namespace qsql
