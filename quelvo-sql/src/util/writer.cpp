#include "util/writer.h"

#include <string>

namespace qsql {

Result<std::string> Writer::finish() && {
  if (failed_) return ParserError::syntax("cannot render: " + std::string(failure_));
  return std::move(out_);
}

void Writer::write(char32_t c) {
  char bytes[4];
  std::size_t length;
  if (c < 0x80) {
    bytes[0] = static_cast<char>(c);
    length = 1;
  } else if (c < 0x800) {
    bytes[0] = static_cast<char>(0xC0 | (c >> 6));
    bytes[1] = static_cast<char>(0x80 | (c & 0x3F));
    length = 2;
  } else if (c < 0x10000) {
    bytes[0] = static_cast<char>(0xE0 | (c >> 12));
    bytes[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    bytes[2] = static_cast<char>(0x80 | (c & 0x3F));
    length = 3;
  } else {
    bytes[0] = static_cast<char>(0xF0 | (c >> 18));
    bytes[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    bytes[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    bytes[3] = static_cast<char>(0x80 | (c & 0x3F));
    length = 4;
  }
  write(std::string_view(bytes, length));
}

// Each level's two blanks are their own write, as if every level were a sink
// of its own wrapping the one outside it.
void Writer::line_break() {
  write('\n');
  for (std::size_t level = 0; level < depth_; ++level) write("  ");
}

}  // namespace qsql
