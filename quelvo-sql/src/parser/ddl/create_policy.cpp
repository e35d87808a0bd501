// CREATE POLICY name ON table [AS kind] [FOR command] [TO roles]
// [USING (expr)] [WITH CHECK (expr)]: each clause optional, read only in
// this order.

#include <algorithm>
#include <array>

#include "ast/ast_statements.h"
#include "ast/policy.h"
#include "parser/common/common.h"
#include "parser/ddl/ddl.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"

namespace qsql {

namespace {

// The parentheses belong to the clause and are not kept: `(a > 1)` returns just the expression a >
// 1. USING and WITH CHECK both read their condition here.
Result<Expr> parse_parenthesized_condition(Parser& p) {
  TRY(p.expect_token(TokenKind::LParen));
  TRY_ASSIGN(Expr condition, parse_expr(p));
  TRY(p.expect_token(TokenKind::RParen));
  return condition;
}

Result<void> parse_policy_kind_and_command(Parser& p, CreatePolicy& policy) {
  if (p.parse_keyword(Keyword::AS)) {
    // After AS one of the two kinds must follow; without AS policy_type keeps its constructed
    // value.
    TRY_ASSIGN(Keyword kind, p.expect_one_of_keywords({Keyword::PERMISSIVE, Keyword::RESTRICTIVE}));
    policy.policy_type =
        kind == Keyword::PERMISSIVE ? CreatePolicyType::Permissive : CreatePolicyType::Restrictive;
  }
  if (p.parse_keyword(Keyword::FOR)) {
    // The order matters: a command's position here is cast straight to CreatePolicyCommand, so the
    // array must list the commands in the order of the enumerators.
    static constexpr std::array kCommands{Keyword::ALL, Keyword::SELECT, Keyword::INSERT,
                                          Keyword::UPDATE, Keyword::DELETE};
    TRY_ASSIGN(Keyword command, p.expect_one_of_keywords(kCommands));
    // UPDATE, for instance, is found at position 3 and becomes enumerator value 3. The search
    // cannot miss, as the keyword was just accepted from this same array.
    const auto at = std::find(kCommands.begin(), kCommands.end(), command) - kCommands.begin();
    policy.command = static_cast<CreatePolicyCommand>(at);
  }
  return {};
}

}  // namespace

Result<Statement> parse_create_policy(Parser& p) {
  CreatePolicy policy;
  policy.name = TRY(parse_identifier(p));
  TRY(p.expect_keyword_is(Keyword::ON));
  policy.table_name = TRY(parse_object_name(p, false, false));
  TRY(parse_policy_kind_and_command(p, policy));
  if (p.parse_keyword(Keyword::TO)) {
    policy.to = TRY(p.parse_comma_separated(parse_owner, p.options().trailing_commas));
  }
  if (p.parse_keyword(Keyword::USING)) policy.using_ = TRY(parse_parenthesized_condition(p));
  // Matches only the two words together; WITH before anything else does not start this clause.
  if (p.parse_keywords({Keyword::WITH, Keyword::CHECK})) {
    policy.with_check = TRY(parse_parenthesized_condition(p));
  }
  return Statement{Box<CreatePolicy>(std::move(policy))};
}

}  // namespace qsql
