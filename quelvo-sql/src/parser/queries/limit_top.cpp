// The row-limiting parts of a query: LIMIT and OFFSET in either order, and the
// quantity after TOP.

#include "ast/ast_queries.h"
#include "parser/common/common.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"
#include "parser/queries/queries.h"

namespace qsql {

// Accepts LIMIT then OFFSET, OFFSET then LIMIT, either alone, or none. An OFFSET read first rules
// out both the comma form and a second OFFSET.
Result<std::optional<LimitClause>> parse_limit_clause(Parser& p) {
  using Clause = std::optional<LimitClause>;
  LimitClause::LimitOffset clause;
  const bool leading_offset = p.parse_keyword(Keyword::OFFSET);
  if (leading_offset) clause.offset = TRY(parse_offset(p));
  const bool limit_written = p.parse_keyword(Keyword::LIMIT);
  if (limit_written && !p.parse_keyword(Keyword::ALL)) {
    // LIMIT's value is written before OFFSET, wherever it was read: OFFSET 5
    // LIMIT NOT is written LIMIT NOT OFFSET 5, where NOT must stay a name.
    const ParserMode outer_mode = p.mode();
    p.set_mode(ParserMode::LimitValue);
    // The result is held and not passed to TRY at once, so that the outer mode is restored on
    // failure too. An early return would leave LimitValue set, and maybe_parse rewinds only the
    // position, not the mode.
    Result<Expr> limit = parse_expr(p);
    p.set_mode(outer_mode);
    clause.limit = TRY(std::move(limit));
    // In the comma form the first number is the offset: LIMIT 5, 10 skips 5 rows and returns 10.
    // It returns at once, so neither BY nor OFFSET is read after it.
    if (!leading_offset && p.dialect().supports_limit_comma() && p.consume_token(TokenKind::Comma)) {
      TRY_ASSIGN(Expr count, parse_expr(p));
      return Clause(LimitClause{LimitClause::OffsetCommaLimit{std::move(*clause.limit),
                                                              std::move(count)}});
    }
  }
  if (limit_written && p.dialect().supports_limit_by() && p.parse_keyword(Keyword::BY)) {
    clause.limit_by = TRY(p.parse_comma_separated(parse_expr, p.options().trailing_commas));
  }
  if (!leading_offset && limit_written && p.parse_keyword(Keyword::OFFSET)) {
    clause.offset = TRY(parse_offset(p));
  }
  // LIMIT ALL sets no limit, so on its own it gives the same empty result as no clause at all,
  // though its words are consumed.
  if (!clause.limit && !clause.offset && clause.limit_by.empty()) return Clause();
  return Clause(LimitClause{std::move(clause)});
}

// Parentheses allow any expression as the quantity, while the bare form takes a number literal
// only. TOP 10 PERCENT gives the constant 10 with percent set, and TOP (n + 1) keeps the
// expression.
Result<Top> parse_top(Parser& p) {
  Top top;
  if (p.consume_token(TokenKind::LParen)) {
    TRY_ASSIGN(Expr quantity, parse_expr(p));
    TRY(p.expect_token(TokenKind::RParen));
    top.quantity = TopQuantity{std::move(quantity)};
  } else {
    const TokenWithSpan& token = p.next_token();
    const std::optional<NumberToken> number = token.token.number();
    if (!number) return p.expected("literal int", token);
    TRY_ASSIGN(std::uint64_t constant, parse_u64_text(number->value, token.span.start));
    top.quantity = TopQuantity{TopQuantity::Constant{constant}};
  }
  top.percent = p.parse_keyword(Keyword::PERCENT);
  top.with_ties = p.parse_keywords({Keyword::WITH, Keyword::TIES});
  return top;
}

}  // namespace qsql
