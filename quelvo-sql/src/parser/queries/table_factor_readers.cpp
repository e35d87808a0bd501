// The smaller readers a table factor hands over to: a derived table, the
// arguments of a table-valued function, a partition name list and a stage.

#include "ast/pipe.h"
#include "parser/parser.h"
#include "parser/queries/query_clauses.h"

namespace qsql {

Result<TableFactor> Parser::parse_derived_table(bool lateral) {
  TableFactor::Derived derived;
  derived.lateral = lateral;
  derived.subquery = TRY(parse_query_with_stack_check());
  TRY(expect_token(TokenKind::RParen));
  derived.alias = TRY(parse_optional_table_alias());
  std::optional<TableSampleModifier> modifier;
  if (parse_keyword(Keyword::TABLESAMPLE)) {
    modifier = TableSampleModifier::TableSample;
  } else if (parse_keyword(Keyword::SAMPLE)) {
    modifier = TableSampleModifier::Sample;
  }
  if (modifier) {
    derived.sample = TableSampleKind{TableSampleKind::AfterTableAlias{TRY(parse_table_sample(*modifier))}};
  }
  return TableFactor{std::move(derived)};
}

Result<TableFunctionArgs> Parser::parse_table_function_args() {
  TableFunctionArgs args;
  if (consume_token(TokenKind::RParen)) return args;
  while (true) {
    if (dialect_.supports_settings() && parse_keyword(Keyword::SETTINGS)) {
      args.settings = TRY(parse_comma_separated(parse_setting, options_.trailing_commas));
      break;
    }
    args.args.push_back(TRY(parse_function_arg()));
    if (is_comma_separated_end(options_.trailing_commas)) break;
  }
  TRY(expect_token(TokenKind::RParen));
  return args;
}

Result<std::vector<Ident>> Parser::parse_parenthesized_identifier_list() {
  TRY(expect_token(TokenKind::LParen));
  std::vector<Ident> names;
  const std::array<const Token*, 2> next = peek_tokens();
  const bool empty = next[0]->kind == TokenKind::RParen ||
                     (options_.trailing_commas && next[0]->kind == TokenKind::Comma &&
                      next[1]->kind == TokenKind::RParen);
  if (empty) {
    consume_token(TokenKind::Comma);
  } else {
    names = TRY(parse_comma_separated(&Parser::parse_identifier, options_.trailing_commas));
  }
  TRY(expect_token(TokenKind::RParen));
  return names;
}

Result<TableFactor> Parser::parse_stage_table() {
  TableFactor::Table table{};  // value-initialised: the kind has no member initialisers
  table.name = TRY(parse_stage_name());
  if (consume_token(TokenKind::LParen)) table.args = TRY(parse_table_function_args());
  table.alias = TRY(parse_optional_table_alias());
  return TableFactor{std::move(table)};
}

}  // namespace qsql
