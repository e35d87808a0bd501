// The recursion budget, and the plain-token view of a token list.

#include "parser/parser.h"

namespace qsql {

Result<DepthGuard> Parser::take_depth_unit() {
  if (depth_budget_ == 0) return ParserError::recursion_limit_exceeded();
  --depth_budget_;
  return DepthGuard(depth_budget_);
}

std::vector<Token> strip_token_spans(std::vector<TokenWithSpan> tokens) {
  std::vector<Token> stripped;
  stripped.reserve(tokens.size());
  for (TokenWithSpan& token : tokens) stripped.push_back(std::move(token.token));
  return stripped;
}

}  // namespace qsql
