// CREATE DOMAIN, CREATE USER and CREATE SECRET.

#include "ast/ast_statements.h"
#include "ast/constraint.h"
#include "ast/key_value_options.h"
#include "ast/stmt_user.h"
#include "ast/user_type.h"
#include "parser/common/common.h"
#include "parser/ddl/ddl.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"

namespace qsql {

namespace {

// The name or storage of a secret: a word that does not read leaves the
// field empty, with its token taken.
std::optional<Ident> parse_secret_identifier(Parser& p) {
  Result<Ident> ident = parse_identifier(p);
  // The error is dropped instead of passed on, so after this call an unreadable word and an absent
  // one look the same to parse_create_secret: an empty field.
  if (!ident.ok()) return std::nullopt;
  return std::move(ident).value();
}

// Key and value are two identifiers side by side with no "=" between them: `region eu` gives key
// region and value eu.
Result<SecretOption> parse_secret_option(Parser& p) {
  SecretOption option;
  option.key = TRY(parse_identifier(p));
  option.value = TRY(parse_identifier(p));
  return option;
}

}  // namespace

// Clauses are tried once each in a fixed order: AS type, COLLATE, DEFAULT, then constraints.
// COLLATE is therefore looked for only before DEFAULT.
Result<Statement> parse_create_domain(Parser& p) {
  CreateDomain domain;
  domain.name = TRY(parse_object_name(p, false, false));
  TRY(p.expect_keyword_is(Keyword::AS));
  domain.data_type = TRY(parse_data_type(p));
  if (p.parse_keyword(Keyword::COLLATE)) domain.collation = TRY(parse_identifier(p));
  if (p.parse_keyword(Keyword::DEFAULT)) domain.default_ = TRY(parse_expr(p));
  while (true) {
    TRY_ASSIGN(std::optional<TableConstraint> constraint, parse_table_constraint(p));
    // An empty optional means that no constraint starts here and ends the list; a constraint that
    // starts but fails to read has already returned its error through TRY_ASSIGN.
    if (!constraint) break;
    domain.constraints.push_back(std::move(*constraint));
  }
  return Statement{Box<CreateDomain>(std::move(domain))};
}

Result<Statement> parse_create_user(Parser& p, bool or_replace) {
  CreateUser user;
  user.or_replace = or_replace;
  user.if_not_exists = p.parse_keywords({Keyword::IF, Keyword::NOT, Keyword::EXISTS});
  user.name = TRY(parse_identifier(p));
  // WITH TAG is the tag list's; a WITH before anything else is the options'.
  const std::size_t before_with = p.index();
  // Both words are matched only to look ahead. In `CREATE USER u WITH TAG (...)` the position goes
  // back before WITH and with_keyword stays unset; in `CREATE USER u WITH a = 'b'` the else branch
  // takes WITH.
  if (p.parse_keywords({Keyword::WITH, Keyword::TAG})) {
    p.set_index(before_with);
  } else {
    user.with_keyword = p.parse_keyword(Keyword::WITH);
  }
  static constexpr Keyword kOptionsEnd[] = {Keyword::WITH, Keyword::TAG};
  // The end words keep the option list from taking the WITH or TAG that the tag clause below still
  // has to match.
  user.options = TRY(parse_key_value_options(p, false, kOptionsEnd));
  // Set after the assignment above, which replaces the whole options value and would overwrite an
  // earlier delimiter.
  user.options.delimiter = KeyValueOptionsDelimiter::Space;
  // WITH belongs to TAG: alone, the rendering would have no place for it.
  user.with_tags = p.parse_keywords({Keyword::WITH, Keyword::TAG});
  // TAG alone is tried only when WITH TAG did not match, so with_tags tells the two spellings
  // apart.
  if (user.with_tags || p.parse_keyword(Keyword::TAG)) {
    user.tags = TRY(parse_key_value_options(p, true, {}));
  }
  user.tags.delimiter = KeyValueOptionsDelimiter::Comma;
  return Statement{Box<CreateUser>(std::move(user))};
}

// Accepts `(...)`, `name (...)`, `IN storage (...)` and `name IN storage (...)`; the parenthesized
// part with TYPE first is required in all four.
Result<Statement> parse_create_secret(Parser& p, bool or_replace, bool temporary) {
  CreateSecret secret;
  secret.or_replace = or_replace;
  if (temporary) secret.temporary = true;
  secret.if_not_exists = p.parse_keywords({Keyword::IF, Keyword::NOT, Keyword::EXISTS});
  if (p.peek_token().token.kind != TokenKind::LParen) {
    if (p.parse_keyword(Keyword::IN)) {
      secret.storage_specifier = parse_secret_identifier(p);
    } else {
      secret.name = parse_secret_identifier(p);
    }
    // Reads the storage after a name, as in `s IN disk (`. Once the branch above has filled the
    // storage, a second IN is not taken, and the "(" check below refuses it.
    if (!secret.storage_specifier && p.peek_token().token.kind != TokenKind::LParen &&
        p.parse_keyword(Keyword::IN)) {
      secret.storage_specifier = parse_secret_identifier(p);
    }
  }
  TRY(p.expect_token(TokenKind::LParen));
  TRY(p.expect_keyword_is(Keyword::TYPE));
  secret.secret_type = TRY(parse_identifier(p));
  // The comma after the type opens the option list: `(TYPE t)` leaves options at their default,
  // `(TYPE t, k v)` gives one option.
  if (p.consume_token(TokenKind::Comma)) {
    secret.options = TRY(p.parse_comma_separated(parse_secret_option, p.options().trailing_commas));
  }
  TRY(p.expect_token(TokenKind::RParen));
  return Statement{Box<CreateSecret>(std::move(secret))};
}

}  // namespace qsql
