/*
 * Counts line feeds to get the line, then walks that line to get the column.
 */
#include "text/text_position.h"

#include <algorithm>

#include "util/line_ends.h"
#include "util/utf8.h"

namespace qlint {

TextPosition position_of(std::string_view text, std::size_t offset) {
  // An offset past the end is read as the end.
  const std::size_t end = std::min(offset, text.size());
  TextPosition at{1 + qsql::line_feeds_between(text, 0, end), 1};
  std::size_t line_start = end;
  while (line_start > 0 && text[line_start - 1] != '\n') --line_start;
  for (std::size_t i = line_start; i < end; ++i) {
    // In "a\r\nb", offsets 1 and 2 both give column 2.
    const bool ends_with_line_feed = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
    if (!ends_with_line_feed && !qsql::is_utf8_continuation(text[i])) ++at.column;
  }
  return at;
}

}  // namespace qlint
