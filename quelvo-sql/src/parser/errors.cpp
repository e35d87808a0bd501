// The one shape of syntax errors: what was expected, what was found, and where
// the found token starts (nothing at the end of the text).

#include <fmt/core.h>

#include "parser/parser.h"

namespace qsql {

ParserError Parser::expected(std::string_view expected, const TokenWithSpan& found) const {
  return ParserError::syntax(fmt::format("Expected: {}, found: {}{}", expected, to_string(found),
                                         to_string(found.span.start)));
}

ParserError Parser::expected_at(std::string_view expected_text, std::size_t index) const {
  return expected(expected_text, index < tokens_.size() ? tokens_[index] : EOF_TOKEN);
}

ParserError Parser::error_before_next_token(std::string_view message) const {
  return ParserError::syntax(fmt::format("{}{}", message, to_string(peek_token_ref().span.start)));
}

}  // namespace qsql
