#include "text/text_position.h"

#include <algorithm>

#include "util/line_ends.h"

namespace qlint {

using qsql::ends_line;

TextPosition position_of(std::string_view text, std::size_t offset) {
  const std::size_t end = std::min(offset, text.size());
  TextPosition at{1 + line_ends_before(text, end), 1};
  std::size_t line_start = end;
  while (line_start > 0 && !ends_line(text, line_start - 1)) --line_start;
  for (std::size_t i = line_start; i < end; ++i) {
    if (text[i] != '\r' && (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++at.column;
  }
  return at;
}

std::uint64_t line_ends_before(std::string_view text, std::size_t offset) {
  const std::string_view head = text.substr(0, std::min(offset, text.size()));
  auto ends = static_cast<std::uint64_t>(std::count(head.begin(), head.end(), '\n'));
  for (std::size_t at = head.find('\r'); at != std::string_view::npos; at = head.find('\r', at + 1)) {
    if (ends_line(text, at)) ++ends;
  }
  return ends;
}

}  // namespace qlint
