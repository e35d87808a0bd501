// GROUP BY with its grouping sets, CUBE, ROLLUP and the empty set, and the
// modifiers after the list.

#include "ast/ast_queries.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"
#include "parser/queries/queries.h"

namespace qsql {

namespace {

// "(" expressions ")", "()" or one expression: one element of a grouping set.
Result<std::vector<Expr>> parse_grouping_element(Parser& p) {
  // A bare expression becomes a list of one, so a and (a) give the same element.
  if (!p.consume_token(TokenKind::LParen)) {
    std::vector<Expr> single;
    single.push_back(TRY(parse_expr(p)));
    return single;
  }
  // The empty set has to be caught before the list is read, because parse_comma_separated reads at
  // least one item and would fail on the closing parenthesis.
  if (p.consume_token(TokenKind::RParen)) return std::vector<Expr>();
  TRY_ASSIGN(std::vector<Expr> exprs,
             p.parse_comma_separated(parse_expr, p.options().trailing_commas));
  TRY(p.expect_token(TokenKind::RParen));
  return exprs;
}

// "(" element, ... ")" after GROUPING SETS, CUBE or ROLLUP.
Result<std::vector<std::vector<Expr>>> parse_grouping_element_list(Parser& p) {
  TRY(p.expect_token(TokenKind::LParen));
  TRY_ASSIGN(auto elements, p.parse_comma_separated(parse_grouping_element,
                                                    p.options().trailing_commas));
  TRY(p.expect_token(TokenKind::RParen));
  return elements;
}

// Reads one entry of the GROUP BY list. Without supports_group_by_expr() the special forms are not
// tried and the entry goes straight to parse_expr.
Result<Expr> parse_group_by_item(Parser& p) {
  if (!p.dialect().supports_group_by_expr()) return parse_expr(p);
  if (p.parse_keywords({Keyword::GROUPING, Keyword::SETS})) {
    return Expr{Expr::GroupingSets{TRY(parse_grouping_element_list(p))}};
  }
  if (p.parse_keyword(Keyword::CUBE)) return Expr{Expr::Cube{TRY(parse_grouping_element_list(p))}};
  if (p.parse_keyword(Keyword::ROLLUP)) {
    return Expr{Expr::Rollup{TRY(parse_grouping_element_list(p))}};
  }
  // Both tokens are looked at before either is taken, so (a) still reaches parse_expr with its
  // opening parenthesis in place. Only the exact pair () becomes an empty tuple.
  if (p.peek_token_ref().token.kind == TokenKind::LParen &&
      p.peek_nth_token_ref(1).token.kind == TokenKind::RParen) {
    p.next_token();
    p.next_token();
    return Expr{Expr::Tuple{}};
  }
  return parse_expr(p);
}

// Collects modifiers in the order written: WITH ROLLUP WITH TOTALS gives two entries, and repeats
// are kept. Taking WITH commits the parser, so a following word other than ROLLUP, CUBE or TOTALS
// is an error.
Result<std::vector<GroupByWithModifier>> parse_group_by_modifiers(Parser& p) {
  std::vector<GroupByWithModifier> modifiers;
  while (p.dialect().supports_group_by_with_modifier() && p.parse_keyword(Keyword::WITH)) {
    TRY_ASSIGN(Keyword keyword,
               p.expect_one_of_keywords({Keyword::ROLLUP, Keyword::CUBE, Keyword::TOTALS}));
    switch (keyword) {
      case Keyword::ROLLUP: modifiers.push_back({GroupByWithModifier::Rollup{}}); break;
      case Keyword::CUBE: modifiers.push_back({GroupByWithModifier::Cube{}}); break;
      // This can only be TOTALS, since expect_one_of_keywords lets just the three keywords
      // through. A keyword added to that list needs its own case here.
      default: modifiers.push_back({GroupByWithModifier::Totals{}}); break;
    }
  }
  // Read at most once, after the WITH modifiers and whatever the dialect. In GROUP BY a GROUPING
  // SETS ((a), ()) no comma precedes GROUPING, so it is a modifier with the two sets {a} and {},
  // not a list item.
  if (p.parse_keywords({Keyword::GROUPING, Keyword::SETS})) {
    TRY(p.expect_token(TokenKind::LParen));
    TRY_ASSIGN(auto sets, p.parse_comma_separated(parse_grouping_element,
                                                  p.options().trailing_commas));
    TRY(p.expect_token(TokenKind::RParen));
    modifiers.push_back({GroupByWithModifier::GroupingSets{Expr{Expr::GroupingSets{std::move(sets)}}}});
  }
  return modifiers;
}

}  // namespace

// Without GROUP BY the result is an empty optional and not an error, so the function can be called
// wherever the clause may stand.
Result<std::optional<GroupByExpr>> parse_group_by(Parser& p) {
  using GroupBy = std::optional<GroupByExpr>;
  if (!p.parse_keywords({Keyword::GROUP, Keyword::BY})) return GroupBy();
  // ALL is tried before the list, which would otherwise read it as an expression. It replaces the
  // list, so only modifiers can follow it.
  if (p.parse_keyword(Keyword::ALL)) {
    return GroupBy(GroupByExpr{GroupByExpr::All{TRY(parse_group_by_modifiers(p))}});
  }
  GroupByExpr::Expressions expressions;
  expressions.exprs = TRY(p.parse_comma_separated(parse_group_by_item, p.options().trailing_commas));
  expressions.modifiers = TRY(parse_group_by_modifiers(p));
  return GroupBy(GroupByExpr{std::move(expressions)});
}

}  // namespace qsql
