// PIVOT ( aggregates FOR column IN ( values ) [DEFAULT ON NULL (expr)] ) and
// UNPIVOT [INCLUDE | EXCLUDE NULLS] ( value FOR name IN ( columns ) ), each
// wrapping the factor read before it.

#include "ast/order_by.h"
#include "ast/query.h"
#include "ast/table_ref.h"
#include "parser/common/common.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"
#include "parser/queries/queries.h"

namespace qsql {

namespace {

// Parsing at BETWEEN's precedence stops the column before the IN that parse_pivot expects next. A
// full parse_expr could read "month IN (...)" as a membership test and leave no IN for the clause.
Result<Expr> parse_value_column_expr(Parser& p) {
  return parse_subexpr_with_stack_check(p, p.dialect().precedence_value(Precedence::Between));
}

// FOR month and FOR (month) both come back as a vector of one, and FOR (year, month) as a vector
// of two, so the tree does not record whether a lone column was parenthesised.
Result<std::vector<Expr>> parse_value_column(Parser& p) {
  if (!p.consume_token(TokenKind::LParen)) return std::vector<Expr>{TRY(parse_value_column_expr(p))};
  std::vector<Expr> columns = TRY(p.parse_comma_separated(parse_value_column_expr, p.options().trailing_commas));
  TRY(p.expect_token(TokenKind::RParen));
  return columns;
}

// Called with the opening parenthesis already taken; the closing one is left for parse_pivot. ANY
// is tried first, then a subquery, and what remains is read as a list of values with optional
// aliases.
Result<PivotValueSource> parse_value_source(Parser& p) {
  if (p.parse_keyword(Keyword::ANY)) {
    PivotValueSource::Any any;
    if (p.parse_keywords({Keyword::ORDER, Keyword::BY})) {
      any.order_by = TRY(parse_order_by_items(p));
    }
    return PivotValueSource{std::move(any)};
  }
  // The check takes nothing, so the query parser still finds the SELECT or WITH it starts from.
  if (peek_subquery_start(p)) return PivotValueSource{PivotValueSource::Subquery{TRY(parse_query_with_stack_check(p))}};
  return PivotValueSource{PivotValueSource::List{TRY(parse_expr_with_alias_list(p, p.options().trailing_commas))}};
}

// Reads one word and leaves NULLS to parse_unpivot, because this function returns a plain optional
// and has no way to report a missing keyword.
std::optional<NullInclusion> parse_null_inclusion_word(Parser& p) {
  if (p.parse_keyword(Keyword::INCLUDE)) return NullInclusion::IncludeNulls;
  if (p.parse_keyword(Keyword::EXCLUDE)) return NullInclusion::ExcludeNulls;
  return std::nullopt;
}

}  // namespace

Result<TableFactor> parse_pivot(Parser& p, TableFactor table) {
  TableFactor::Pivot pivot;
  // The factor read earlier becomes the child of the new node, so the clause applies to it as a
  // whole.
  pivot.table = Box<TableFactor>(std::move(table));
  TRY(p.expect_token(TokenKind::LParen));
  pivot.aggregate_functions = TRY(p.parse_comma_separated(parse_function_call_with_alias, p.options().trailing_commas));
  TRY(p.expect_keyword_is(Keyword::FOR));
  pivot.value_column = TRY(parse_value_column(p));
  TRY(p.expect_keyword_is(Keyword::IN));
  TRY(p.expect_token(TokenKind::LParen));
  pivot.value_source = TRY(parse_value_source(p));
  TRY(p.expect_token(TokenKind::RParen));
  // DEFAULT ON NULL stands between the parenthesis that closes the IN list and the one that closes
  // PIVOT, so it has to be looked for before the second is expected.
  if (p.parse_keywords({Keyword::DEFAULT, Keyword::ON, Keyword::NULL_})) {
    pivot.default_on_null = TRY(parse_parenthesized_expr(p));
  }
  TRY(p.expect_token(TokenKind::RParen));
  pivot.alias = TRY(parse_optional_table_alias(p));
  return TableFactor{std::move(pivot)};
}

Result<TableFactor> parse_unpivot(Parser& p, TableFactor table) {
  TableFactor::Unpivot unpivot;
  unpivot.table = Box<TableFactor>(std::move(table));
  unpivot.null_inclusion = parse_null_inclusion_word(p);
  // NULLS is required once INCLUDE or EXCLUDE has been taken. With neither word the field stays
  // empty and the clause goes straight on to its parenthesis.
  if (unpivot.null_inclusion) TRY(p.expect_keyword_is(Keyword::NULLS));
  TRY(p.expect_token(TokenKind::LParen));
  unpivot.value = TRY(parse_expr(p));
  TRY(p.expect_keyword_is(Keyword::FOR));
  unpivot.name = TRY(parse_identifier(p));
  TRY(p.expect_keyword_is(Keyword::IN));
  // The parenthesis is peeked at first so that the error can ask for a list of columns; the
  // next_token below then takes it.
  if (p.peek_token_ref().token.kind != TokenKind::LParen) {
    return p.expected("a list of columns in parentheses", p.peek_token_ref());
  }
  p.next_token();
  unpivot.columns = TRY(p.parse_comma_separated(parse_expr_with_alias, p.options().trailing_commas));
  TRY(p.expect_token(TokenKind::RParen));
  // The first parenthesis closed the column list and this one closes UNPIVOT. An alias comes after
  // both and names the result, not the wrapped table.
  TRY(p.expect_token(TokenKind::RParen));
  unpivot.alias = TRY(parse_optional_table_alias(p));
  return TableFactor{std::move(unpivot)};
}

}  // namespace qsql
