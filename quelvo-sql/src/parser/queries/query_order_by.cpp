// The ORDER BY of a query, with the gated ORDER BY ALL and INTERPOLATE forms.

#include "ast/ast_queries.h"
#include "parser/common/common.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"
#include "parser/queries/queries.h"
#include "parser/queries/query_clauses.h"

namespace qsql {

// parse_order_by_expr yields a pair, and the second half is dropped here because this form of the
// list has no place for it.
Result<OrderByExpr> parse_order_by_item(Parser& p) {
  TRY_ASSIGN(auto item, parse_order_by_expr(p, false));
  return std::move(item.first);
}

namespace {

// With neither ASC nor DESC, sort is left untouched, so a direction that was written can be told
// from one that was not. The NULLS placement is read after the direction.
OrderByOptions parse_order_by_all_options(Parser& p) {
  OrderByOptions options;
  if (p.parse_keyword(Keyword::ASC)) {
    options.sort = OrderBySort{OrderBySort::Asc{}};
  } else if (p.parse_keyword(Keyword::DESC)) {
    options.sort = OrderBySort{OrderBySort::Desc{}};
  }
  options.nulls_first = parse_nulls_first_last(p);
  return options;
}

// "x AS x + 1" gives column x with an expression; a bare "x" leaves expr unset.
Result<InterpolateExpr> parse_interpolation(Parser& p) {
  InterpolateExpr item;
  item.column = TRY(parse_identifier(p));
  if (p.parse_keyword(Keyword::AS)) item.expr = TRY(parse_expr(p));
  return item;
}

// Called after the whole ORDER BY list. Absence of the keyword takes nothing and gives no clause,
// which differs from an INTERPOLATE written without columns.
Result<std::optional<Interpolate>> parse_interpolations(Parser& p) {
  using Clause = std::optional<Interpolate>;
  if (!p.parse_keyword(Keyword::INTERPOLATE)) return Clause();
  // The parentheses are optional. The bare keyword gives a default-built Interpolate, whereas
  // INTERPOLATE () goes on to set an empty list explicitly.
  if (!p.consume_token(TokenKind::LParen)) return Clause(Interpolate{});
  Interpolate interpolate{std::vector<InterpolateExpr>()};
  // With trailing commas allowed, "(,)" also counts as an empty list. It takes two tokens of
  // lookahead to recognise, and parse_comma_separated would otherwise want an item before the
  // comma.
  const bool empty_with_trailing_comma = p.options().trailing_commas &&
                                         p.peek_token_ref().token.kind == TokenKind::Comma &&
                                         p.peek_nth_token_ref(1).token.kind == TokenKind::RParen;
  if (empty_with_trailing_comma) {
    // Takes just the comma; the closing parenthesis is expected below for all the parenthesised
    // forms.
    p.next_token();
  } else if (p.peek_token_ref().token.kind != TokenKind::RParen) {
    interpolate.exprs = TRY(p.parse_comma_separated(parse_interpolation, p.options().trailing_commas));
  }
  TRY(p.expect_token(TokenKind::RParen));
  return Clause(std::move(interpolate));
}

}  // namespace

Result<std::optional<OrderBy>> parse_order_by(Parser& p) {
  using Clause = std::optional<OrderBy>;
  if (!p.parse_keywords({Keyword::ORDER, Keyword::BY})) return Clause();
  // The dialect is asked first, so where ORDER BY ALL is unsupported the word ALL stays unread and
  // goes to the ordinary item parser. The ALL form returns at once and does not look for
  // INTERPOLATE.
  if (p.dialect().supports_order_by_all() && p.parse_keyword(Keyword::ALL)) {
    return Clause(OrderBy{OrderByKind{OrderByKind::All{parse_order_by_all_options(p)}}, {}});
  }
  OrderBy order_by;
  order_by.kind = OrderByKind{OrderByKind::Expressions{
      TRY(p.parse_comma_separated(parse_order_by_item, p.options().trailing_commas))}};
  if (p.dialect().supports_interpolate()) order_by.interpolate = TRY(parse_interpolations(p));
  return Clause(std::move(order_by));
}

}  // namespace qsql
