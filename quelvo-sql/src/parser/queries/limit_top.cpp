// The row-limiting parts of a query: LIMIT and OFFSET in either order, and the
// quantity after TOP.

#include "ast/ast_queries.h"
#include "parser/parser.h"

namespace qsql {

Result<std::optional<LimitClause>> Parser::parse_limit_clause() {
  using Clause = std::optional<LimitClause>;
  LimitClause::LimitOffset clause;
  const bool leading_offset = parse_keyword(Keyword::OFFSET);
  if (leading_offset) clause.offset = TRY(parse_offset());
  const bool limit_written = parse_keyword(Keyword::LIMIT);
  if (limit_written && !parse_keyword(Keyword::ALL)) {
    clause.limit = TRY(parse_expr());
    if (!leading_offset && dialect_.supports_limit_comma() && consume_token(TokenKind::Comma)) {
      TRY_ASSIGN(Expr count, parse_expr());
      return Clause(LimitClause{LimitClause::OffsetCommaLimit{std::move(*clause.limit),
                                                              std::move(count)}});
    }
  }
  if (limit_written && dialect_.supports_limit_by() && parse_keyword(Keyword::BY)) {
    clause.limit_by = TRY(parse_comma_separated(&Parser::parse_expr, options_.trailing_commas));
  }
  if (!leading_offset && limit_written && parse_keyword(Keyword::OFFSET)) {
    clause.offset = TRY(parse_offset());
  }
  if (!clause.limit && !clause.offset && clause.limit_by.empty()) return Clause();
  return Clause(LimitClause{std::move(clause)});
}

Result<Top> Parser::parse_top() {
  Top top;
  if (consume_token(TokenKind::LParen)) {
    TRY_ASSIGN(Expr quantity, parse_expr());
    TRY(expect_token(TokenKind::RParen));
    top.quantity = TopQuantity{std::move(quantity)};
  } else {
    const TokenWithSpan& token = next_token();
    const std::optional<NumberToken> number = token.token.number();
    if (!number) return expected("literal int", token);
    TRY_ASSIGN(std::uint64_t constant, parse_u64_text(number->value, token.span.start));
    top.quantity = TopQuantity{TopQuantity::Constant{constant}};
  }
  top.percent = parse_keyword(Keyword::PERCENT);
  top.with_ties = parse_keywords({Keyword::WITH, Keyword::TIES});
  return top;
}

}  // namespace qsql
