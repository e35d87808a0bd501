// ALTER DEFAULT PRIVILEGES [FOR ROLE|USER names] [IN SCHEMA names] followed by
// one GRANT or REVOKE whose objects are always ON TABLES.

#include "ast/ast_statements.h"
#include "ast/roles.h"
#include "parser/common/common.h"
#include "parser/ddl/ddl.h"
#include "parser/parser.h"

namespace qsql {

namespace {

// The lambda fixes the two flags of parse_object_name, as the list parser calls its item with the
// parser alone. Wildcards are off, so "*" is not accepted as a name.
Result<std::vector<ObjectName>> parse_plain_names(Parser& p) {
  return p.parse_comma_separated([](Parser& q) { return parse_object_name(q, false, false); },
                                 p.options().trailing_commas);
}

// Reads the words between privileges and grantees. The direction is TO for a grant and FROM for a
// revoke, so "GRANT SELECT ON TABLES FROM r" fails on its last keyword.
Result<void> expect_on_tables_then(Parser& p, Keyword direction) {
  TRY(p.expect_keyword_is(Keyword::ON));
  TRY(p.expect_keyword_is(Keyword::TABLES));
  return p.expect_keyword_is(direction);
}

Result<AlterDefaultPrivilegesOperation> parse_default_grant(Parser& p) {
  AlterDefaultPrivilegesOperation::Grant grant{};
  grant.privileges = TRY(parse_privileges(p));
  TRY(expect_on_tables_then(p, Keyword::TO));
  grant.grantees = TRY(parse_grantees(p));
  grant.with_grant_option = p.parse_keywords({Keyword::WITH, Keyword::GRANT, Keyword::OPTION});
  return AlterDefaultPrivilegesOperation{std::move(grant)};
}

Result<AlterDefaultPrivilegesOperation> parse_default_revoke(Parser& p) {
  AlterDefaultPrivilegesOperation::Revoke revoke;
  // These words come before the privileges, unlike WITH GRANT OPTION, which ends a grant; they
  // must be taken first or the privilege parser would meet them.
  revoke.grant_option_for = p.parse_keywords({Keyword::GRANT, Keyword::OPTION, Keyword::FOR});
  revoke.privileges = TRY(parse_privileges(p));
  TRY(expect_on_tables_then(p, Keyword::FROM));
  revoke.grantees = TRY(parse_grantees(p));
  revoke.cascade = parse_cascade_option(p);
  return AlterDefaultPrivilegesOperation{std::move(revoke)};
}

}  // namespace

// Starts after DEFAULT, which parse_alter has consumed. Both filters may be left out, but their
// order is fixed: after "IN SCHEMA s" a FOR is no longer looked for and fails the GRANT or REVOKE
// test.
Result<Statement> parse_alter_default_privileges(Parser& p) {
  TRY(p.expect_keyword(Keyword::PRIVILEGES));
  AlterDefaultPrivileges statement;
  if (p.parse_keyword(Keyword::FOR)) {
    // Which of the two words was written is not kept; both fill target_roles.
    TRY(p.expect_one_of_keywords({Keyword::ROLE, Keyword::USER}));
    statement.target_roles = TRY(parse_plain_names(p));
  }
  if (p.parse_keywords({Keyword::IN, Keyword::SCHEMA})) {
    statement.schemas = TRY(parse_plain_names(p));
  }
  if (p.parse_keyword(Keyword::GRANT)) {
    statement.operation = TRY(parse_default_grant(p));
  } else if (p.parse_keyword(Keyword::REVOKE)) {
    statement.operation = TRY(parse_default_revoke(p));
  } else {
    return p.expected("GRANT or REVOKE", p.peek_token_ref());
  }
  return Statement{Box<AlterDefaultPrivileges>(std::move(statement))};
}

}  // namespace qsql
