// ALTER POLICY (rename, or new roles and conditions) and ALTER CONNECTOR ...
// SET (properties, URL, owner).

#include "ast/ast_statements.h"
#include "ast/connector.h"
#include "ast/policy.h"
#include "parser/common/common.h"
#include "parser/ddl/ddl.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"

namespace qsql {

namespace {

// ( condition ) after USING or WITH CHECK.
Result<Expr> parse_policy_condition(Parser& p) {
  TRY(p.expect_token(TokenKind::LParen));
  TRY_ASSIGN(Expr condition, parse_expr(p));
  TRY(p.expect_token(TokenKind::RParen));
  return condition;
}

// TO, USING and WITH CHECK are each optional but come in this fixed order, so a USING written
// after WITH CHECK stays unread for the caller. With none of the three the Apply comes back empty
// and no error is raised.
Result<AlterPolicyOperation::Apply> parse_policy_apply(Parser& p) {
  AlterPolicyOperation::Apply apply;
  if (p.parse_keyword(Keyword::TO)) {
    std::vector<Owner> roles;
    do {
      // The body runs before the first comma test, so TO must be followed by at least one role.
      roles.push_back(TRY(parse_owner(p)));
    } while (!p.is_comma_separated_end(p.options().trailing_commas));
    apply.to = std::move(roles);
  }
  if (p.parse_keyword(Keyword::USING)) apply.using_ = TRY(parse_policy_condition(p));
  if (p.parse_keywords({Keyword::WITH, Keyword::CHECK})) {
    apply.with_check = TRY(parse_policy_condition(p));
  }
  return apply;
}

// An empty optional in a good Result means no OWNER clause was found; a name that fails to parse
// after OWNER USER or OWNER ROLE is an error instead.
Result<std::optional<AlterConnectorOwner>> parse_connector_owner(Parser& p) {
  using Found = std::optional<AlterConnectorOwner>;
  if (p.parse_keywords({Keyword::OWNER, Keyword::USER})) {
    return Found(AlterConnectorOwner{AlterConnectorOwner::User{TRY(parse_identifier(p))}});
  }
  // For OWNER ROLE r the USER phrase above fails as a whole and leaves OWNER unread, so it can be
  // matched again here.
  if (p.parse_keywords({Keyword::OWNER, Keyword::ROLE})) {
    return Found(AlterConnectorOwner{AlterConnectorOwner::Role{TRY(parse_identifier(p))}});
  }
  return Found();
}

}  // namespace

Result<AlterPolicy> parse_alter_policy(Parser& p) {
  AlterPolicy alter;
  alter.name = TRY(parse_identifier(p));
  TRY(p.expect_keyword_is(Keyword::ON));
  alter.table_name = TRY(parse_object_name(p, false, false));
  if (p.parse_keyword(Keyword::RENAME)) {
    TRY(p.expect_keyword_is(Keyword::TO));
    alter.operation = AlterPolicyOperation{AlterPolicyOperation::Rename{TRY(parse_identifier(p))}};
  } else {
    alter.operation = AlterPolicyOperation{TRY(parse_policy_apply(p))};
  }
  return alter;
}

// Expects the parser to stand on the connector name. After SET the parts are read in the order
// properties, URL, owner, and a part that is absent leaves its field unset.
Result<Statement> parse_alter_connector(Parser& p) {
  AlterConnector alter;
  alter.name = TRY(parse_identifier(p));
  TRY(p.expect_keyword_is(Keyword::SET));
  const Keyword properties[] = {Keyword::DCPROPERTIES};
  TRY_ASSIGN(std::vector<SqlOption> options, parse_options_with_keywords(p, properties));
  // An empty list is not stored, so properties is either unset or holds at least one option.
  if (!options.empty()) alter.properties = std::move(options);
  if (p.parse_keyword(Keyword::URL)) alter.url = TRY(parse_literal_string(p));
  alter.owner = TRY(parse_connector_owner(p));
  return Statement{Box<AlterConnector>(std::move(alter))};
}

}  // namespace qsql
