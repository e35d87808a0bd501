#pragma once

#include <string_view>

namespace qsql {

class Writer;

// Writes `text` for use between two `quote` characters: every quote that
// stands alone is doubled, and a pair of quotes, already an escaped quote, is
// kept as it is. So the resolved text it's and the unresolved text it''s both
// come out as it''s.
//
// Inside quotes the output only ever holds quotes in pairs, whatever else the
// text holds, backslashes included: the literal always ends at the closing
// quote that the caller writes, never earlier.
struct QuoteDoublingEscape {
  std::string_view text;
  char quote;

  void fmt(Writer& w) const;
};

}  // namespace qsql
