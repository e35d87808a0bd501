#include "util/quote_escape.h"

#include "util/writer.h"

namespace qsql {

// A backslash gets no special treatment: with standard-conforming strings it
// escapes nothing, so a quote after it must be doubled like any other.
//
// The text goes out in as few pieces as possible: a piece ends with a lone
// quote, and the next piece starts with that same quote again.
void QuoteDoublingEscape::fmt(Writer& w) const {
  std::size_t piece_start = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] != quote) {
      ++i;
    } else if (i + 1 < text.size() && text[i + 1] == quote) {
      i += 2;
    } else {
      w.write(text.substr(piece_start, i + 1 - piece_start));
      piece_start = i;
      ++i;
    }
  }
  w.write(text.substr(piece_start));
}

}  // namespace qsql
