// UNLOAD ( { 'query text' | query } ) TO destination [KEYRA_ROLE credentials]
// [WITH (name = value, ...)] [legacy option ...].

#include "ast/statement.h"
#include "parser/parser.h"

namespace qsql {

Result<Statement> Parser::parse_unload() {
  TRY(expect_keyword(Keyword::UNLOAD));
  TRY(expect_token(TokenKind::LParen));
  Statement::Unload unload;
  if (peek_token_ref().token.kind == TokenKind::SingleQuotedString) {
    unload.query_text = TRY(parse_literal_string());
  } else {
    unload.query = TRY(parse_query_with_stack_check());
  }
  TRY(expect_token(TokenKind::RParen));
  TRY(expect_keyword(Keyword::TO));
  unload.to = TRY(parse_identifier());
  if (parse_keyword(Keyword::KEYRA_ROLE)) unload.auth = TRY(parse_keyra_role_kind());
  unload.with = TRY(parse_options(Keyword::WITH));
  unload.options = TRY(parse_copy_legacy_option_list());
  return Statement{Box<Statement::Unload>(std::move(unload))};
}

}  // namespace qsql
