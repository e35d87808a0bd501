// MATCH_RECOGNIZE ( [PARTITION BY] [ORDER BY] [MEASURES] [rows per match]
// [AFTER MATCH SKIP] PATTERN (...) DEFINE ... ) after a named table.

#include "ast/order_by.h"
#include "ast/statement.h"
#include "ast/table_ref.h"
#include "parser/parser.h"

namespace qsql {

namespace {

Result<Measure> parse_measure(Parser& p) {
  Measure measure;
  measure.expr = TRY(p.parse_expr());
  p.parse_keyword(Keyword::AS);
  measure.alias = TRY(p.parse_identifier());
  return measure;
}

std::optional<RowsPerMatch> parse_rows_per_match(Parser& p) {
  if (p.parse_keywords({Keyword::ONE, Keyword::ROW, Keyword::PER, Keyword::MATCH})) {
    return RowsPerMatch{RowsPerMatch::OneRow{}};
  }
  if (!p.parse_keywords({Keyword::ALL, Keyword::ROWS, Keyword::PER, Keyword::MATCH})) {
    return std::nullopt;
  }
  RowsPerMatch::AllRows all;
  if (p.parse_keywords({Keyword::SHOW, Keyword::EMPTY, Keyword::MATCHES})) {
    all.mode = EmptyMatchesMode::Show;
  } else if (p.parse_keywords({Keyword::OMIT, Keyword::EMPTY, Keyword::MATCHES})) {
    all.mode = EmptyMatchesMode::Omit;
  } else if (p.parse_keywords({Keyword::WITH, Keyword::UNMATCHED, Keyword::ROWS})) {
    all.mode = EmptyMatchesMode::WithUnmatched;
  }
  return RowsPerMatch{all};
}

Result<std::optional<AfterMatchSkip>> parse_after_match_skip(Parser& p) {
  if (!p.parse_keywords({Keyword::AFTER, Keyword::MATCH, Keyword::SKIP})) {
    return std::optional<AfterMatchSkip>();
  }
  if (p.parse_keywords({Keyword::PAST, Keyword::LAST, Keyword::ROW})) {
    return AfterMatchSkip{AfterMatchSkip::PastLastRow{}};
  }
  if (p.parse_keywords({Keyword::TO, Keyword::NEXT, Keyword::ROW})) {
    return AfterMatchSkip{AfterMatchSkip::ToNextRow{}};
  }
  if (p.parse_keywords({Keyword::TO, Keyword::FIRST})) {
    return AfterMatchSkip{AfterMatchSkip::ToFirst{TRY(p.parse_identifier())}};
  }
  if (p.parse_keywords({Keyword::TO, Keyword::LAST})) {
    return AfterMatchSkip{AfterMatchSkip::ToLast{TRY(p.parse_identifier())}};
  }
  return p.expected("after match skip option", p.peek_token_ref());
}

Result<SymbolDefinition> parse_symbol_definition(Parser& p) {
  SymbolDefinition definition;
  definition.symbol = TRY(p.parse_identifier());
  TRY(p.expect_keyword_is(Keyword::AS));
  definition.definition = TRY(p.parse_expr());
  return definition;
}

}  // namespace

Result<TableFactor> Parser::parse_match_recognize(TableFactor table) {
  const bool trailing_commas = options_.trailing_commas;
  TableFactor::MatchRecognize match;
  match.table = Box<TableFactor>(std::move(table));
  TRY(expect_token(TokenKind::LParen));
  if (parse_keywords({Keyword::PARTITION, Keyword::BY})) {
    match.partition_by = TRY(parse_comma_separated(&Parser::parse_expr, trailing_commas));
  }
  if (parse_keywords({Keyword::ORDER, Keyword::BY})) {
    match.order_by = TRY(parse_order_by_items());
  }
  if (parse_keyword(Keyword::MEASURES)) {
    match.measures = TRY(parse_comma_separated(parse_measure, trailing_commas));
  }
  match.rows_per_match = parse_rows_per_match(*this);
  match.after_match_skip = TRY(parse_after_match_skip(*this));
  TRY(expect_keyword_is(Keyword::PATTERN));
  TRY(expect_token(TokenKind::LParen));
  match.pattern = TRY(parse_row_pattern());
  TRY(expect_token(TokenKind::RParen));
  TRY(expect_keyword_is(Keyword::DEFINE));
  match.symbols = TRY(parse_symbol_definitions());
  TRY(expect_token(TokenKind::RParen));
  match.alias = TRY(parse_optional_table_alias());
  return TableFactor{std::move(match)};
}

Result<std::vector<SymbolDefinition>> Parser::parse_symbol_definitions() {
  return parse_comma_separated(parse_symbol_definition, options_.trailing_commas);
}

}  // namespace qsql
