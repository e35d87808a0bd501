// Stand-ins for the expression and data-type parsers until they land: each
// fails with a parse error. Their own files replace this one.

#include <fmt/core.h>

#include "ast/statement.h"
#include "parser/parser.h"

namespace qsql {

Result<Expr> Parser::parse_subexpr(std::uint8_t) {
  return ParserError::syntax(fmt::format("expressions are not parsed yet{}",
                                         to_string(peek_token_ref().span.start)));
}

Result<DataType> Parser::parse_data_type() {
  return ParserError::syntax("data types are not parsed yet");
}

}  // namespace qsql
