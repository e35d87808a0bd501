// PIVOT ( aggregates FOR column IN ( values ) [DEFAULT ON NULL (expr)] ) and
// UNPIVOT [INCLUDE | EXCLUDE NULLS] ( value FOR name IN ( columns ) ), each
// wrapping the factor read before it.

#include "ast/order_by.h"
#include "ast/query.h"
#include "ast/table_ref.h"
#include "parser/parser.h"

namespace qsql {

namespace {

Result<Expr> parse_value_column_expr(Parser& p) {
  return p.parse_subexpr_with_stack_check(p.dialect().precedence_value(Precedence::Between));
}

Result<std::vector<Expr>> parse_value_column(Parser& p) {
  if (!p.consume_token(TokenKind::LParen)) return std::vector<Expr>{TRY(parse_value_column_expr(p))};
  std::vector<Expr> columns = TRY(p.parse_comma_separated(parse_value_column_expr, p.options().trailing_commas));
  TRY(p.expect_token(TokenKind::RParen));
  return columns;
}

Result<PivotValueSource> parse_value_source(Parser& p) {
  if (p.parse_keyword(Keyword::ANY)) {
    PivotValueSource::Any any;
    if (p.parse_keywords({Keyword::ORDER, Keyword::BY})) {
      any.order_by = TRY(p.parse_order_by_items());
    }
    return PivotValueSource{std::move(any)};
  }
  if (p.peek_subquery_start()) return PivotValueSource{PivotValueSource::Subquery{TRY(p.parse_query_with_stack_check())}};
  return PivotValueSource{PivotValueSource::List{TRY(p.parse_expr_with_alias_list(p.options().trailing_commas))}};
}

std::optional<NullInclusion> parse_null_inclusion_word(Parser& p) {
  if (p.parse_keyword(Keyword::INCLUDE)) return NullInclusion::IncludeNulls;
  if (p.parse_keyword(Keyword::EXCLUDE)) return NullInclusion::ExcludeNulls;
  return std::nullopt;
}

}  // namespace

Result<TableFactor> Parser::parse_pivot(TableFactor table) {
  TableFactor::Pivot pivot;
  pivot.table = Box<TableFactor>(std::move(table));
  TRY(expect_token(TokenKind::LParen));
  pivot.aggregate_functions = TRY(parse_comma_separated(&Parser::parse_function_call_with_alias, options_.trailing_commas));
  TRY(expect_keyword_is(Keyword::FOR));
  pivot.value_column = TRY(parse_value_column(*this));
  TRY(expect_keyword_is(Keyword::IN));
  TRY(expect_token(TokenKind::LParen));
  pivot.value_source = TRY(parse_value_source(*this));
  TRY(expect_token(TokenKind::RParen));
  if (parse_keywords({Keyword::DEFAULT, Keyword::ON, Keyword::NULL_})) {
    pivot.default_on_null = TRY(parse_parenthesized_expr());
  }
  TRY(expect_token(TokenKind::RParen));
  pivot.alias = TRY(parse_optional_table_alias());
  return TableFactor{std::move(pivot)};
}

Result<TableFactor> Parser::parse_unpivot(TableFactor table) {
  TableFactor::Unpivot unpivot;
  unpivot.table = Box<TableFactor>(std::move(table));
  unpivot.null_inclusion = parse_null_inclusion_word(*this);
  if (unpivot.null_inclusion) TRY(expect_keyword_is(Keyword::NULLS));
  TRY(expect_token(TokenKind::LParen));
  unpivot.value = TRY(parse_expr());
  TRY(expect_keyword_is(Keyword::FOR));
  unpivot.name = TRY(parse_identifier());
  TRY(expect_keyword_is(Keyword::IN));
  if (peek_token_ref().token.kind != TokenKind::LParen) {
    return expected("a list of columns in parentheses", peek_token_ref());
  }
  next_token();
  unpivot.columns = TRY(parse_comma_separated(&Parser::parse_expr_with_alias, options_.trailing_commas));
  TRY(expect_token(TokenKind::RParen));
  TRY(expect_token(TokenKind::RParen));
  unpivot.alias = TRY(parse_optional_table_alias());
  return TableFactor{std::move(unpivot)};
}

}  // namespace qsql
