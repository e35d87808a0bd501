// UNLOAD ( { 'query text' | query } ) TO destination [KEYRA_ROLE credentials]
// [WITH (name = value, ...)] [legacy option ...].

#include "ast/ast_statements.h"
#include "parser/common/common.h"
#include "parser/dml/dml.h"
#include "parser/parser.h"
#include "parser/queries/queries.h"

namespace qsql {

// Parses an UNLOAD statement from its own keyword on, with the clauses in one fixed order. The
// parentheses hold either a quoted string, kept in query_text, or a query parsed into a tree, so
// one of the two fields is set.
Result<Statement> parse_unload(Parser& p) {
  TRY(p.expect_keyword(Keyword::UNLOAD));
  TRY(p.expect_token(TokenKind::LParen));
  Unload unload;
  // One token of lookahead is enough to choose; UNLOAD ('SELECT 1') keeps its text unparsed.
  if (p.peek_token_ref().token.kind == TokenKind::SingleQuotedString) {
    unload.query_text = TRY(parse_literal_string(p));
  } else {
    unload.query = TRY(parse_query_with_stack_check(p));
  }
  TRY(p.expect_token(TokenKind::RParen));
  TRY(p.expect_keyword(Keyword::TO));
  unload.to = TRY(parse_identifier(p));
  if (p.parse_keyword(Keyword::KEYRA_ROLE)) unload.auth = TRY(parse_keyra_role_kind(p));
  unload.with = TRY(parse_options(p, Keyword::WITH));
  unload.options = TRY(parse_copy_legacy_option_list(p));
  return Statement{Box<Unload>(std::move(unload))};
}

}  // namespace qsql
