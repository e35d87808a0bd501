// CREATE DOMAIN, CREATE USER and CREATE SECRET.

#include "ast/constraint.h"
#include "ast/key_value_options.h"
#include "ast/statement.h"
#include "ast/stmt_user.h"
#include "ast/user_type.h"
#include "parser/parser.h"

namespace qsql {

namespace {

// The name or storage of a secret: a word that does not read leaves the
// field empty, with its token taken.
std::optional<Ident> parse_secret_identifier(Parser& p) {
  Result<Ident> ident = p.parse_identifier();
  if (!ident.ok()) return std::nullopt;
  return std::move(ident).value();
}

Result<SecretOption> parse_secret_option(Parser& p) {
  SecretOption option;
  option.key = TRY(p.parse_identifier());
  option.value = TRY(p.parse_identifier());
  return option;
}

}  // namespace

Result<Statement> Parser::parse_create_domain() {
  CreateDomain domain;
  domain.name = TRY(parse_object_name(false, false));
  TRY(expect_keyword_is(Keyword::AS));
  domain.data_type = TRY(parse_data_type());
  if (parse_keyword(Keyword::COLLATE)) domain.collation = TRY(parse_identifier());
  if (parse_keyword(Keyword::DEFAULT)) domain.default_ = TRY(parse_expr());
  while (true) {
    TRY_ASSIGN(std::optional<TableConstraint> constraint, parse_table_constraint());
    if (!constraint) break;
    domain.constraints.push_back(std::move(*constraint));
  }
  return Statement{Box<CreateDomain>(std::move(domain))};
}

Result<Statement> Parser::parse_create_user(bool or_replace) {
  CreateUser user;
  user.or_replace = or_replace;
  user.if_not_exists = parse_keywords({Keyword::IF, Keyword::NOT, Keyword::EXISTS});
  user.name = TRY(parse_identifier());
  static constexpr Keyword kOptionsEnd[] = {Keyword::WITH, Keyword::TAG};
  user.options = TRY(parse_key_value_options(false, kOptionsEnd));
  user.options.delimiter = KeyValueOptionsDelimiter::Space;
  // WITH belongs to TAG: alone, the rendering would have no place for it.
  user.with_tags = parse_keywords({Keyword::WITH, Keyword::TAG});
  if (user.with_tags || parse_keyword(Keyword::TAG)) {
    user.tags = TRY(parse_key_value_options(true, {}));
  }
  user.tags.delimiter = KeyValueOptionsDelimiter::Comma;
  return Statement{Box<CreateUser>(std::move(user))};
}

Result<Statement> Parser::parse_create_secret(bool or_replace, bool temporary) {
  Statement::CreateSecret secret;
  secret.or_replace = or_replace;
  if (temporary) secret.temporary = true;
  secret.if_not_exists = parse_keywords({Keyword::IF, Keyword::NOT, Keyword::EXISTS});
  if (peek_token().token.kind != TokenKind::LParen) {
    if (parse_keyword(Keyword::IN)) {
      secret.storage_specifier = parse_secret_identifier(*this);
    } else {
      secret.name = parse_secret_identifier(*this);
    }
    if (!secret.storage_specifier && peek_token().token.kind != TokenKind::LParen &&
        parse_keyword(Keyword::IN)) {
      secret.storage_specifier = parse_secret_identifier(*this);
    }
  }
  TRY(expect_token(TokenKind::LParen));
  TRY(expect_keyword_is(Keyword::TYPE));
  secret.secret_type = TRY(parse_identifier());
  if (consume_token(TokenKind::Comma)) {
    secret.options = TRY(parse_comma_separated(parse_secret_option, options_.trailing_commas));
  }
  TRY(expect_token(TokenKind::RParen));
  return Statement{Box<Statement::CreateSecret>(std::move(secret))};
}

}  // namespace qsql
