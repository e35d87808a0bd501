// SEMANTIC_VIEW ( name {DIMENSIONS ... | METRICS ... | FACTS ... | WHERE ...} ),
// each clause at most once, in any order.

#include <fmt/core.h>

#include "ast/ast_statements.h"
#include "ast/table_ref.h"
#include "parser/common/common.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"
#include "parser/queries/queries.h"

namespace qsql {

namespace {

// One clause's list, read unless the clause was given before.
Result<void> parse_once_only_list(Parser& p, std::vector<Expr>& list, std::string_view clause) {
  // A filled list is the mark that the clause was read before, so no separate flag is kept. The
  // caller has already consumed the clause's keyword.
  if (!list.empty()) return ParserError::syntax(fmt::format("{} clause can only be specified once", clause));
  list = TRY(parse_wildcard_expr_list(p, p.options().trailing_commas));
  return {};
}

}  // namespace

// Covers the whole table factor from its keyword to the alias behind the closing parenthesis. No
// clause is mandatory: SEMANTIC_VIEW(v) is accepted with all lists empty.
Result<TableFactor> parse_semantic_view(Parser& p) {
  TRY(p.expect_keyword_is(Keyword::SEMANTIC_VIEW));
  TRY(p.expect_token(TokenKind::LParen));
  TableFactor::SemanticView view;
  view.name = TRY(parse_object_name(p, true, false));
  // Only a closing parenthesis ends the loop normally. Each round otherwise reads a clause or
  // returns an error, so input that stops early ends in the last branch instead of looping.
  while (!p.consume_token(TokenKind::RParen)) {
    if (p.parse_keyword(Keyword::DIMENSIONS)) {
      TRY(parse_once_only_list(p, view.dimensions, "DIMENSIONS"));
    } else if (p.parse_keyword(Keyword::METRICS)) {
      TRY(parse_once_only_list(p, view.metrics, "METRICS"));
    } else if (p.parse_keyword(Keyword::FACTS)) {
      TRY(parse_once_only_list(p, view.facts, "FACTS"));
    } else if (p.parse_keyword(Keyword::WHERE)) {
      // The optional itself tells whether WHERE was given, as an expression has no empty state to
      // test.
      if (view.where_clause) return ParserError::syntax("WHERE clause can only be specified once");
      view.where_clause = TRY(parse_expr(p));
    } else {
      // Only peeked, so the message names the offending token and where it starts.
      const TokenWithSpan& token = p.peek_token_ref();
      return ParserError::syntax(
          fmt::format("Expected one of DIMENSIONS, METRICS, FACTS or WHERE, got {}{}",
                      to_string(token), to_string(token.span.start)));
    }
  }
  view.alias = TRY(parse_optional_table_alias(p));
  return TableFactor{std::move(view)};
}

}  // namespace qsql
