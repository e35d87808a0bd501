// UNLOAD ( { 'query text' | query } ) TO destination [KEYRA_ROLE credentials]
// [WITH (name = value, ...)] [legacy option ...].

#include "ast/statement.h"
#include "parser/dml/dml.h"
#include "parser/parser.h"

namespace qsql {

Result<Statement> parse_unload(Parser& p) {
  TRY(p.expect_keyword(Keyword::UNLOAD));
  TRY(p.expect_token(TokenKind::LParen));
  Statement::Unload unload;
  if (p.peek_token_ref().token.kind == TokenKind::SingleQuotedString) {
    unload.query_text = TRY(p.parse_literal_string());
  } else {
    unload.query = TRY(p.parse_query_with_stack_check());
  }
  TRY(p.expect_token(TokenKind::RParen));
  TRY(p.expect_keyword(Keyword::TO));
  unload.to = TRY(p.parse_identifier());
  if (p.parse_keyword(Keyword::KEYRA_ROLE)) unload.auth = TRY(parse_keyra_role_kind(p));
  unload.with = TRY(p.parse_options(Keyword::WITH));
  unload.options = TRY(parse_copy_legacy_option_list(p));
  return Statement{Box<Statement::Unload>(std::move(unload))};
}

}  // namespace qsql
