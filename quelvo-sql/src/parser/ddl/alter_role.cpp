// ALTER ROLE | GROUP name [IN DATABASE db] followed by RENAME TO, SET, RESET
// or role options; PostgreSQL's alone.

#include "ast/ast_statements.h"
#include "ast/roles.h"
#include "parser/common/common.h"
#include "parser/ddl/ddl.h"
#include "parser/ddl/password_value.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"

namespace qsql {

namespace {

// A name after IN DATABASE that cannot be read leaves the database unnamed;
// parsing goes on where the failed read stopped.
std::optional<ObjectName> parse_in_database(Parser& p) {
  // Both words must match or neither is taken, so a lone IN stays unread for the operation that
  // follows.
  if (!p.parse_keywords({Keyword::IN, Keyword::DATABASE})) return std::nullopt;
  Result<ObjectName> name = parse_object_name(p, false, false);
  if (!name.ok()) return std::nullopt;
  return std::move(name).value();
}

// Reads what follows the parameter name: FROM CURRENT, or "=" or TO with a value. FROM CURRENT
// goes first because it takes neither "=" nor TO.
Result<SetConfigValue> parse_set_config_value(Parser& p) {
  if (p.parse_keywords({Keyword::FROM, Keyword::CURRENT})) {
    return SetConfigValue{SetConfigValue::FromCurrent{}};
  }
  if (!p.consume_token(TokenKind::Eq) && !p.parse_keyword(Keyword::TO)) {
    return p.expected("'TO' or '=' or 'FROM CURRENT'", p.peek_token_ref());
  }
  // DEFAULT is tested ahead of the expression so that it gets its own variant and never reaches
  // parse_expr.
  if (p.parse_keyword(Keyword::DEFAULT)) return SetConfigValue{SetConfigValue::Default{}};
  Result<Expr> value = parse_expr(p);
  // The expression's own error is dropped for a plainer one, reported at the token where the
  // failed read left the parser.
  if (!value.ok()) return p.expected("config value", p.peek_token_ref());
  return SetConfigValue{std::move(value).value()};
}

Result<AlterRoleOperation> parse_set_operation(Parser& p, std::optional<ObjectName> in_database) {
  TRY_ASSIGN(ObjectName config_name, parse_object_name(p, false, false));
  TRY_ASSIGN(SetConfigValue value, parse_set_config_value(p));
  return AlterRoleOperation{
      AlterRoleOperation::Set{std::move(config_name), std::move(value), std::move(in_database)}};
}

Result<AlterRoleOperation> parse_reset_operation(Parser& p, std::optional<ObjectName> in_database) {
  // Starts out as ALL and is replaced only when a parameter name is read, so RESET ALL needs no
  // branch of its own.
  ResetConfig config{ResetConfig::ALL{}};
  if (!p.parse_keyword(Keyword::ALL)) {
    TRY_ASSIGN(ObjectName name, parse_object_name(p, false, false));
    config = ResetConfig{std::move(name)};
  }
  return AlterRoleOperation{AlterRoleOperation::Reset{std::move(config), std::move(in_database)}};
}

// Collects options until one cannot be read. LOGIN CREATEDB gives two entries; the third try
// fails, maybe_parse hands back an empty optional, and the loop ends with the parser after
// CREATEDB.
Result<AlterRoleOperation> parse_role_options(Parser& p) {
  // The result is ignored on purpose of the grammar: WITH may stand before the options and changes
  // nothing.
  p.parse_keyword(Keyword::WITH);
  std::vector<RoleOption> options;
  while (true) {
    // An option that breaks off halfway, such as CONNECTION without LIMIT, also counts as not
    // found. The parser goes back to its first word, and the options read before it are kept.
    TRY_ASSIGN(std::optional<RoleOption> option, p.maybe_parse(parse_role_option));
    if (!option) break;
    options.push_back(std::move(*option));
  }
  // A bare WITH, or a word that starts no option, ends here, so WithOptions holds at least one
  // entry.
  if (options.empty()) return p.expected("option", p.peek_token_ref());
  return AlterRoleOperation{AlterRoleOperation::WithOptions{std::move(options)}};
}

}  // namespace

Result<Password> parse_password_value(Parser& p) {
  // NULL is taken before parse_value sees it, which keeps PASSWORD NULL apart from a password
  // given as a value.
  if (p.parse_keyword(Keyword::NULL_)) return Password{Password::NullPassword{}};
  TRY_ASSIGN(ValueWithSpan value, parse_value(p));
  return Password{Expr{std::move(value)}};
}

// Works in two steps: the first switch decides whether the word starts an option and consumes it,
// the second builds the option from the saved keyword. An unknown word is reported without being
// consumed. A new keyword must be added to both switches.
Result<RoleOption> parse_role_option(Parser& p) {
  const std::optional<Word> word = p.peek_token_ref().token.word();
  // A token that is not a word becomes NoKeyword and so falls to the error in the first switch.
  const Keyword keyword = word ? word->keyword : Keyword::NoKeyword;
  switch (keyword) {
    case Keyword::BYPASSRLS: case Keyword::NOBYPASSRLS: case Keyword::CONNECTION:
    case Keyword::CREATEDB: case Keyword::NOCREATEDB: case Keyword::CREATEROLE:
    case Keyword::NOCREATEROLE: case Keyword::INHERIT: case Keyword::NOINHERIT:
    case Keyword::LOGIN: case Keyword::NOLOGIN: case Keyword::PASSWORD:
    case Keyword::REPLICATION: case Keyword::NOREPLICATION: case Keyword::SUPERUSER:
    case Keyword::NOSUPERUSER: case Keyword::VALID:
      p.next_token();
      break;
    default:
      return p.expected("option", p.peek_token_ref());
  }
  switch (keyword) {
    case Keyword::BYPASSRLS: case Keyword::NOBYPASSRLS:
      // The paired keywords share one variant with a flag that is true for the positive form:
      // BYPASSRLS gives true, NOBYPASSRLS false. The pairs below work the same way.
      return RoleOption{RoleOption::BypassRLS{keyword == Keyword::BYPASSRLS}};
    case Keyword::CREATEDB: case Keyword::NOCREATEDB:
      return RoleOption{RoleOption::CreateDB{keyword == Keyword::CREATEDB}};
    case Keyword::CREATEROLE: case Keyword::NOCREATEROLE:
      return RoleOption{RoleOption::CreateRole{keyword == Keyword::CREATEROLE}};
    case Keyword::INHERIT: case Keyword::NOINHERIT:
      return RoleOption{RoleOption::Inherit{keyword == Keyword::INHERIT}};
    case Keyword::LOGIN: case Keyword::NOLOGIN:
      return RoleOption{RoleOption::Login{keyword == Keyword::LOGIN}};
    case Keyword::REPLICATION: case Keyword::NOREPLICATION:
      return RoleOption{RoleOption::Replication{keyword == Keyword::REPLICATION}};
    case Keyword::SUPERUSER: case Keyword::NOSUPERUSER:
      return RoleOption{RoleOption::SuperUser{keyword == Keyword::SUPERUSER}};
    case Keyword::PASSWORD: {
      TRY_ASSIGN(Password password, parse_password_value(p));
      return RoleOption{std::move(password)};
    }
    case Keyword::CONNECTION: {
      TRY(p.expect_keyword_is(Keyword::LIMIT));
      TRY_ASSIGN(ValueWithSpan limit, parse_number_value(p));
      return RoleOption{RoleOption::ConnectionLimit{Expr{std::move(limit)}}};
    }
    // Only VALID can get here, as the first switch turned away every keyword without a case above.
    // A keyword added to the first switch alone would end up here and be asked for UNTIL.
    default: {
      TRY(p.expect_keyword_is(Keyword::UNTIL));
      TRY_ASSIGN(ValueWithSpan until, parse_value(p));
      return RoleOption{RoleOption::ValidUntil{Expr{std::move(until)}}};
    }
  }
}

Result<Statement> parse_alter_role(Parser& p) {
  // The dialect is checked before any token is read, so other dialects get this error whatever
  // follows.
  if (!p.is_dialect(DialectTypeId::PostgreSql)) {
    return ParserError::syntax("ALTER ROLE is only support for PostgreSqlDialect, MsSqlDialect");
  }
  AlterRole statement;
  statement.name = TRY(parse_identifier(p));
  // IN DATABASE stands between the role name and the operation, so it is read before the operation
  // is known and then moved into SET or RESET.
  std::optional<ObjectName> in_database = parse_in_database(p);
  if (p.parse_keyword(Keyword::RENAME)) {
    if (!p.parse_keyword(Keyword::TO)) return p.expected("TO after RENAME", p.peek_token_ref());
    TRY_ASSIGN(Ident new_name, parse_identifier(p));
    statement.operation = AlterRoleOperation{AlterRoleOperation::RenameRole{std::move(new_name)}};
  } else if (p.parse_keyword(Keyword::SET)) {
    statement.operation = TRY(parse_set_operation(p, std::move(in_database)));
  } else if (p.parse_keyword(Keyword::RESET)) {
    statement.operation = TRY(parse_reset_operation(p, std::move(in_database)));
  } else {
    // Anything that is not RENAME, SET or RESET is tried as a role option, and the error for an
    // unknown operation comes from there.
    statement.operation = TRY(parse_role_options(p));
  }
  return Statement{Box<AlterRole>(std::move(statement))};
}

}  // namespace qsql
