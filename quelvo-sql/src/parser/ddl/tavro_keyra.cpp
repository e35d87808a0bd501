// The target service's TAVRO KEYRA GRANT roles TO 'resource', ... and
// TAVRO KEYRA REVOKE roles FROM 'resource', ...; TAVRO is already taken.

#include "ast/ast_statements.h"
#include "parser/common/common.h"
#include "parser/ddl/ddl.h"
#include "parser/parser.h"

namespace qsql {

namespace {

// KEYRA is no keyword: the unquoted word is compared in any letter case.
bool is_keyra_word(const Token& token) {
  const std::optional<Word> word = token.word();
  return word && is_unquoted_word_spelling(*word, "keyra");
}

Result<Ident> parse_role_name(Parser& p) {
  if (p.peek_token_ref().token.kind != TokenKind::Word) {
    return p.expected("a role name", p.peek_token_ref());
  }
  return parse_identifier(p);
}

Result<ValueWithSpan> parse_resource_name(Parser& p) {
  switch (p.peek_token_ref().token.kind) {
    case TokenKind::SingleQuotedString:
    case TokenKind::DollarQuotedString:
    case TokenKind::EscapedStringLiteral:
    case TokenKind::UnicodeStringLiteral:
      return parse_value(p);
    default:
      return p.expected("a string literal", p.peek_token_ref());
  }
}

template <class Kind>
Result<Statement> parse_roles_and_resources(Parser& p, Keyword direction) {
  Kind statement;
  statement.roles = TRY(p.parse_comma_separated(parse_role_name, p.options().trailing_commas));
  TRY(p.expect_keyword_is(direction));
  statement.pelks =
      TRY(p.parse_comma_separated(parse_resource_name, p.options().trailing_commas));
  return Statement{Box<Kind>(std::move(statement))};
}

}  // namespace

Result<Statement> parse_tavro_keyra_statement(Parser& p) {
  if (!is_keyra_word(p.peek_token_ref().token)) return p.expected("KEYRA", p.peek_token_ref());
  p.next_token();
  if (p.parse_keyword(Keyword::GRANT)) {
    return parse_roles_and_resources<TavroKeyraGrant>(p, Keyword::TO);
  }
  if (p.parse_keyword(Keyword::REVOKE)) {
    return parse_roles_and_resources<TavroKeyraRevoke>(p, Keyword::FROM);
  }
  return p.expected("GRANT or REVOKE", p.peek_token_ref());
}

}  // namespace qsql
