// The one shape of syntax errors: what was expected, what was found, and where
// the found token starts (nothing at the end of the text).

#include <fmt/core.h>

#include "parser/parser.h"

namespace qsql {

ParserError Parser::expected(std::string_view expected, const TokenWithSpan& found) const {
  // Put together by hand: most of these errors are met by attempts that are
  // thrown away, and a format string costs several times as much.
  std::string message = "Expected: ";
  message += expected;
  message += ", found: ";
  message += to_string(found);
  found.span.start.append_to(message);
  return ParserError::syntax(std::move(message));
}

ParserError Parser::expected_at(std::string_view expected_text, std::size_t index) const {
  return expected(expected_text, index < tokens_.size() ? tokens_[index] : EOF_TOKEN);
}

ParserError Parser::error_before_next_token(std::string_view message) const {
  return ParserError::syntax(fmt::format("{}{}", message, to_string(peek_token_ref().span.start)));
}

}  // namespace qsql
