// GRANT, REVOKE and DENY: the privileges and objects, the grantees, and each
// statement's own trailing clauses, tried once each in their fixed order.

#include "ast/ast_statements.h"
#include "ast/roles.h"
#include "parser/common/common.h"
#include "parser/ddl/ddl.h"
#include "parser/parser.h"

namespace qsql {

namespace {

// Builds the GRANT, REVOKE and DENY nodes around the shared privileges-and-objects parser, then
// reads TO or FROM and the grantees. Optional trailing clauses follow in an order that differs by
// statement, and a clause written out of order is left unread. In this helper, absent words give
// an empty success, but words without a name after them are an error.
Result<std::optional<Ident>> parse_grantor_after(Parser& p, std::initializer_list<Keyword> words) {
  if (!p.parse_keywords(words)) return std::optional<Ident>();
  TRY_ASSIGN(Ident grantor, parse_identifier(p));
  return std::optional<Ident>(std::move(grantor));
}

std::optional<CurrentGrantsKind> parse_current_grants(Parser& p) {
  if (p.parse_keywords({Keyword::COPY, Keyword::CURRENT, Keyword::GRANTS})) {
    return CurrentGrantsKind::CopyCurrentGrants;
  }
  if (p.parse_keywords({Keyword::REVOKE, Keyword::CURRENT, Keyword::GRANTS})) {
    return CurrentGrantsKind::RevokeCurrentGrants;
  }
  return std::nullopt;
}

}  // namespace

// Takes at most one of the two words; a second one stays unread for the caller.
std::optional<CascadeOption> parse_cascade_option(Parser& p) {
  if (p.parse_keyword(Keyword::CASCADE)) return CascadeOption::Cascade;
  if (p.parse_keyword(Keyword::RESTRICT)) return CascadeOption::Restrict;
  return std::nullopt;
}

// Starts at the privileges, so GRANT itself must already be consumed. parse_revoke has the same
// precondition, while parse_deny reads its own keyword.
Result<Grant> parse_grant(Parser& p) {
  Grant grant;
  TRY_ASSIGN(auto privileges_and_objects, parse_privileges_and_objects(p));
  std::tie(grant.privileges, grant.objects) = std::move(privileges_and_objects);
  TRY(p.expect_keyword_is(Keyword::TO));
  grant.grantees = TRY(parse_grantees(p));
  grant.with_grant_option = p.parse_keywords({Keyword::WITH, Keyword::GRANT, Keyword::OPTION});
  grant.current_grants = parse_current_grants(p);
  grant.as_grantor = TRY(parse_grantor_after(p, {Keyword::AS}));
  grant.granted_by = TRY(parse_grantor_after(p, {Keyword::GRANTED, Keyword::BY}));
  return grant;
}

Result<Revoke> parse_revoke(Parser& p) {
  Revoke revoke;
  TRY_ASSIGN(auto privileges_and_objects, parse_privileges_and_objects(p));
  std::tie(revoke.privileges, revoke.objects) = std::move(privileges_and_objects);
  TRY(p.expect_keyword_is(Keyword::FROM));
  revoke.grantees = TRY(parse_grantees(p));
  // Comes before the cascade word, as in FROM u GRANTED BY a CASCADE.
  revoke.granted_by = TRY(parse_grantor_after(p, {Keyword::GRANTED, Keyword::BY}));
  revoke.cascade = parse_cascade_option(p);
  return revoke;
}

Result<Statement> parse_deny(Parser& p) {
  TRY(p.expect_keyword(Keyword::DENY));
  DenyStatement deny;
  TRY_ASSIGN(auto privileges_and_objects, parse_privileges_and_objects(p));
  // Must precede the moves below, which dereference the optional. Checking before TO is read also
  // places the error where the ON clause was due.
  if (!privileges_and_objects.second) {
    return p.error_before_next_token("DENY statements must specify an object");
  }
  deny.privileges = std::move(privileges_and_objects.first);
  deny.objects = std::move(*privileges_and_objects.second);
  TRY(p.expect_keyword_is(Keyword::TO));
  deny.grantees = TRY(parse_grantees(p));
  deny.cascade = parse_cascade_option(p);
  // DENY introduces the grantor with AS, after the cascade word, yet stores it in granted_by.
  deny.granted_by = TRY(parse_grantor_after(p, {Keyword::AS}));
  return Statement{Box<DenyStatement>(std::move(deny))};
}

}  // namespace qsql
