#pragma once

#include <cstddef>
#include <vector>

#include "dialect/dialect.h"
#include "token.h"

namespace qsql {

// Where in the grammar the parser stands, for the few answers that depend on
// it: NOT NULL and COLLATE stay column options inside a column definition.
enum class ParserMode : std::uint8_t { Normal, ConnectBy, ColumnDefinition };

// What lies past the last token: EOF with the empty span.
inline const TokenWithSpan EOF_TOKEN{};

// The parser over one token list. Peeks skip whitespace and comment tokens.
class Parser {
 public:
  Parser(const Dialect& dialect, std::vector<TokenWithSpan> tokens)
      : dialect_(dialect), tokens_(std::move(tokens)) {}

  const Dialect& dialect() const { return dialect_; }
  const std::vector<TokenWithSpan>& tokens() const { return tokens_; }
  // The index of the next token to read.
  std::size_t index() const { return index_; }
  ParserMode mode() const { return mode_; }
  void set_mode(ParserMode mode) { mode_ = mode; }

  // The next token that is not whitespace; EOF_TOKEN past the end.
  const TokenWithSpan& peek_token_ref() const { return peek_nth_token_ref(0); }
  // Like peek_token_ref after skipping n further non-whitespace tokens.
  const TokenWithSpan& peek_nth_token_ref(std::size_t n) const;

 private:
  const Dialect& dialect_;
  std::vector<TokenWithSpan> tokens_;
  std::size_t index_ = 0;
  ParserMode mode_ = ParserMode::Normal;
};

// The same tokens in the same order, without their spans.
std::vector<Token> strip_token_spans(std::vector<TokenWithSpan> tokens);

}  // namespace qsql
