// The smaller readers a table factor hands over to: a derived table, the
// arguments of a table-valued function, a partition name list and a stage.

#include "ast/pipe.h"
#include "parser/common/common.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"
#include "parser/queries/queries.h"
#include "parser/queries/query_clauses.h"

namespace qsql {

// The "(" has already been taken by the caller, and the ")" is taken here. Failing on contents
// that are no query is part of its use: parse_parenthesized_factor then tries a join.
Result<TableFactor> parse_derived_table(Parser& p, bool lateral) {
  TableFactor::Derived derived;
  derived.lateral = lateral;
  derived.subquery = TRY(parse_query_with_stack_check(p));
  TRY(p.expect_token(TokenKind::RParen));
  derived.alias = TRY(parse_optional_table_alias(p));
  std::optional<TableSampleModifier> modifier;
  // The two keywords are told apart so that the tree keeps the one written. The alias has been
  // read by now, hence the fixed AfterTableAlias below.
  if (p.parse_keyword(Keyword::TABLESAMPLE)) {
    modifier = TableSampleModifier::TableSample;
  } else if (p.parse_keyword(Keyword::SAMPLE)) {
    modifier = TableSampleModifier::Sample;
  }
  if (modifier) {
    derived.sample = TableSampleKind{TableSampleKind::AfterTableAlias{TRY(parse_table_sample(p, *modifier))}};
  }
  return TableFactor{std::move(derived)};
}

Result<TableFunctionArgs> parse_table_function_args(Parser& p) {
  TableFunctionArgs args;
  if (p.consume_token(TokenKind::RParen)) return args;
  while (true) {
    // Tested before each argument, so SETTINGS may come first or after a comma. It closes the
    // list: after the settings only the ")" can follow.
    if (p.dialect().supports_settings() && p.parse_keyword(Keyword::SETTINGS)) {
      args.settings = TRY(p.parse_comma_separated(parse_setting, p.options().trailing_commas));
      break;
    }
    args.args.push_back(TRY(parse_function_arg(p)));
    if (p.is_comma_separated_end(p.options().trailing_commas)) break;
  }
  TRY(p.expect_token(TokenKind::RParen));
  return args;
}

Result<std::vector<Ident>> parse_parenthesized_identifier_list(Parser& p) {
  TRY(p.expect_token(TokenKind::LParen));
  std::vector<Ident> names;
  const std::array<const Token*, 2> next = p.peek_tokens();
  // Both () and, where trailing commas are allowed, (,) count as empty; the list reader is
  // bypassed for them because it would look for a name.
  const bool empty = next[0]->kind == TokenKind::RParen ||
                     (p.options().trailing_commas && next[0]->kind == TokenKind::Comma &&
                      next[1]->kind == TokenKind::RParen);
  if (empty) {
    // Takes the comma of (,) and does nothing for ().
    p.consume_token(TokenKind::Comma);
  } else {
    names = TRY(p.parse_comma_separated(parse_identifier, p.options().trailing_commas));
  }
  TRY(p.expect_token(TokenKind::RParen));
  return names;
}

Result<TableFactor> parse_stage_table(Parser& p) {
  TableFactor::Table table{};  // value-initialised: the kind has no member initialisers
  table.name = TRY(parse_stage_name(p));
  // The arguments are optional; their reader starts after this "(" and takes the ")".
  if (p.consume_token(TokenKind::LParen)) table.args = TRY(parse_table_function_args(p));
  table.alias = TRY(parse_optional_table_alias(p));
  return TableFactor{std::move(table)};
}

}  // namespace qsql
