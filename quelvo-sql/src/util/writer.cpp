#include "util/writer.h"

#include <string>

#include "util/utf8.h"

namespace qsql {

Result<std::string> Writer::finish() && {
  if (failed_) return ParserError::syntax("cannot render: " + std::string(failure_));
  return std::move(out_);
}

void Writer::write(char32_t c) {
  char bytes[UTF8_MAX_LENGTH];
  write(std::string_view(bytes, encode_utf8(c, bytes)));
}

// Each level's two blanks are their own write, as if every level were a sink
// of its own wrapping the one outside it.
void Writer::line_break() {
  write('\n');
  for (std::size_t level = 0; level < depth_; ++level) write("  ");
}

}  // namespace qsql
