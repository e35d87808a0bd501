#include "parser/parser.h"

namespace qsql {

const TokenWithSpan& Parser::peek_nth_token_ref(std::size_t n) const {
  for (std::size_t i = index_; i < tokens_.size(); ++i) {
    if (tokens_[i].token.is_whitespace()) continue;
    if (n == 0) return tokens_[i];
    --n;
  }
  return EOF_TOKEN;
}

std::vector<Token> strip_token_spans(std::vector<TokenWithSpan> tokens) {
  std::vector<Token> stripped;
  stripped.reserve(tokens.size());
  for (TokenWithSpan& token : tokens) stripped.push_back(std::move(token.token));
  return stripped;
}

}  // namespace qsql
