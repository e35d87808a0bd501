// ALTER DEFAULT PRIVILEGES [FOR ROLE|USER names] [IN SCHEMA names] followed by
// one GRANT or REVOKE whose objects are always ON TABLES.

#include "ast/roles.h"
#include "ast/statement.h"
#include "parser/parser.h"

namespace qsql {

namespace {

Result<std::vector<ObjectName>> parse_plain_names(Parser& p) {
  return p.parse_comma_separated([](Parser& q) { return q.parse_object_name(false, false); },
                                 p.options().trailing_commas);
}

Result<void> expect_on_tables_then(Parser& p, Keyword direction) {
  TRY(p.expect_keyword_is(Keyword::ON));
  TRY(p.expect_keyword_is(Keyword::TABLES));
  return p.expect_keyword_is(direction);
}

Result<AlterDefaultPrivilegesOperation> parse_default_grant(Parser& p) {
  AlterDefaultPrivilegesOperation::Grant grant{};
  grant.privileges = TRY(p.parse_privileges());
  TRY(expect_on_tables_then(p, Keyword::TO));
  grant.grantees = TRY(p.parse_grantees());
  grant.with_grant_option = p.parse_keywords({Keyword::WITH, Keyword::GRANT, Keyword::OPTION});
  return AlterDefaultPrivilegesOperation{std::move(grant)};
}

Result<AlterDefaultPrivilegesOperation> parse_default_revoke(Parser& p) {
  AlterDefaultPrivilegesOperation::Revoke revoke;
  revoke.grant_option_for = p.parse_keywords({Keyword::GRANT, Keyword::OPTION, Keyword::FOR});
  revoke.privileges = TRY(p.parse_privileges());
  TRY(expect_on_tables_then(p, Keyword::FROM));
  revoke.grantees = TRY(p.parse_grantees());
  revoke.cascade = p.parse_cascade_option();
  return AlterDefaultPrivilegesOperation{std::move(revoke)};
}

}  // namespace

Result<Statement> Parser::parse_alter_default_privileges() {
  TRY(expect_keyword(Keyword::PRIVILEGES));
  Statement::AlterDefaultPrivileges statement;
  if (parse_keyword(Keyword::FOR)) {
    TRY(expect_one_of_keywords({Keyword::ROLE, Keyword::USER}));
    statement.target_roles = TRY(parse_plain_names(*this));
  }
  if (parse_keywords({Keyword::IN, Keyword::SCHEMA})) {
    statement.schemas = TRY(parse_plain_names(*this));
  }
  if (parse_keyword(Keyword::GRANT)) {
    statement.operation = TRY(parse_default_grant(*this));
  } else if (parse_keyword(Keyword::REVOKE)) {
    statement.operation = TRY(parse_default_revoke(*this));
  } else {
    return expected("GRANT or REVOKE", peek_token_ref());
  }
  return Statement{Box<Statement::AlterDefaultPrivileges>(std::move(statement))};
}

}  // namespace qsql
