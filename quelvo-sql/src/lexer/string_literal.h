#pragma once

#include <optional>
#include <string>

#include "util/members.h"

namespace qsql {

class Writer;

// $tag$value$tag$, or $$value$$ without a tag.
struct DollarQuotedString {
  std::string value;
  std::optional<std::string> tag;

  QSQL_MEMBERS(value, tag)
  bool operator==(const DollarQuotedString&) const = default;
  void fmt(Writer& w) const;
};

// Q'[value]': the delimiter pair chosen by the writer.
struct QuoteDelimitedString {
  char32_t start_quote = 0;
  std::string value;
  char32_t end_quote = 0;

  QSQL_MEMBERS(start_quote, value, end_quote)
  bool operator==(const QuoteDelimitedString&) const = default;
  void fmt(Writer& w) const;
};

}  // namespace qsql
