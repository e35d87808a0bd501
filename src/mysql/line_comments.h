#pragma once

#include <cstddef>
#include <string_view>

namespace qlint {

// Where a "--" or "#" comment that starts at `at` ends, as the mysql client
// reads a script: it cuts the script into lines at line feeds alone and drops
// a comment to the end of its line, so a carriage return inside one, lone or
// not, is the comment's. The offset of the line feed, or the text's length.
constexpr std::size_t line_comment_end(std::string_view text, std::size_t at) {
  const std::size_t end = text.find('\n', at);
  return end == std::string_view::npos ? text.size() : end;
}

}  // namespace qlint
