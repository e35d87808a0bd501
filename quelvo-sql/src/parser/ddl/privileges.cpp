// The privilege part of GRANT, REVOKE, DENY and ALTER DEFAULT PRIVILEGES:
// ALL [PRIVILEGES] or a list of privilege actions.

#include "ast/ast_statements.h"
#include "ast/privileges.h"
#include "parser/common/common.h"
#include "parser/common/keyword_phrases.h"
#include "parser/ddl/ddl.h"
#include "parser/parser.h"

namespace qsql {

namespace {

using ActionReader = Result<Action> (*)(Parser&);

// Reader for actions that are complete once their words have matched: it reads no further token
// and returns an empty Kind. The unused Parser& keeps the signature equal to ActionReader, so that
// each instance can stand in kActions beside the readers that parse more.
template <class Kind>
Result<Action> plain_action(Parser&) {
  return Action{Kind{}};
}

// The types that may follow APPLY. No phrase here is the beginning of another, so their order has
// no effect on what is matched.
constexpr std::array kApplyTypes{
    phrase(ActionApplyType::AggregationPolicy, Keyword::AGGREGATION, Keyword::POLICY),
    phrase(ActionApplyType::AuthenticationPolicy, Keyword::AUTHENTICATION, Keyword::POLICY),
    phrase(ActionApplyType::JoinPolicy, Keyword::JOIN, Keyword::POLICY),
    phrase(ActionApplyType::MaskingPolicy, Keyword::MASKING, Keyword::POLICY),
    phrase(ActionApplyType::PackagesPolicy, Keyword::PACKAGES, Keyword::POLICY),
    phrase(ActionApplyType::PasswordPolicy, Keyword::PASSWORD, Keyword::POLICY),
    phrase(ActionApplyType::ProjectionPolicy, Keyword::PROJECTION, Keyword::POLICY),
    phrase(ActionApplyType::RowAccessPolicy, Keyword::ROW, Keyword::ACCESS, Keyword::POLICY),
    phrase(ActionApplyType::SessionPolicy, Keyword::SESSION, Keyword::POLICY),
    phrase(ActionApplyType::Tag, Keyword::TAG),
};

// The types that may follow MANAGE. VERSIONS and RELEASES are absent because kActions matches
// MANAGE VERSIONS and MANAGE RELEASES as actions of their own, before the plain MANAGE entry that
// leads to this table.
constexpr std::array kManageTypes{
    phrase(ActionManageType::AccountSupportCases, Keyword::ACCOUNT, Keyword::SUPPORT,
           Keyword::CASES),
    phrase(ActionManageType::EventSharing, Keyword::EVENT, Keyword::SHARING),
    phrase(ActionManageType::ListingAutoFulfillment, Keyword::LISTING, Keyword::AUTO,
           Keyword::FULFILLMENT),
    phrase(ActionManageType::OrganizationSupportCases, Keyword::ORGANIZATION, Keyword::SUPPORT,
           Keyword::CASES),
    phrase(ActionManageType::UserSupportCases, Keyword::USER, Keyword::SUPPORT, Keyword::CASES),
    phrase(ActionManageType::Grants, Keyword::GRANTS),
    phrase(ActionManageType::Warehouses, Keyword::WAREHOUSES),
};

// The two SESSION phrases share their first word and are told apart by the second, so the table
// relies on a phrase matching whole or not at all.
constexpr std::array kModifyTypes{
    phrase(ActionModifyType::LogLevel, Keyword::LOG, Keyword::LEVEL),
    phrase(ActionModifyType::TraceLevel, Keyword::TRACE, Keyword::LEVEL),
    phrase(ActionModifyType::SessionLogLevel, Keyword::SESSION, Keyword::LOG, Keyword::LEVEL),
    phrase(ActionModifyType::SessionTraceLevel, Keyword::SESSION, Keyword::TRACE, Keyword::LEVEL),
};

constexpr std::array kMonitorTypes{
    phrase(ActionMonitorType::Execution, Keyword::EXECUTION),
    phrase(ActionMonitorType::Security, Keyword::SECURITY),
    phrase(ActionMonitorType::Usage, Keyword::USAGE),
};

// One table for both EXEC and EXECUTE. MANAGED ALERT and ALERT start with different words, so
// neither can hide the other.
constexpr std::array kExecuteObjectTypes{
    phrase(ActionExecuteObjectType::DataMetricFunction, Keyword::DATA, Keyword::METRIC,
           Keyword::FUNCTION),
    phrase(ActionExecuteObjectType::ManagedAlert, Keyword::MANAGED, Keyword::ALERT),
    phrase(ActionExecuteObjectType::ManagedTask, Keyword::MANAGED, Keyword::TASK),
    phrase(ActionExecuteObjectType::Alert, Keyword::ALERT),
    phrase(ActionExecuteObjectType::Task, Keyword::TASK),
};

// The two-word kinds come first, so that APPLICATION PACKAGE is read whole.
constexpr std::array kCreateObjectTypes{
    phrase(ActionCreateObjectType::ApplicationPackage, Keyword::APPLICATION, Keyword::PACKAGE),
    phrase(ActionCreateObjectType::ComputePool, Keyword::COMPUTE, Keyword::POOL),
    phrase(ActionCreateObjectType::DataExchangeListing, Keyword::DATA, Keyword::EXCHANGE,
           Keyword::LISTING),
    phrase(ActionCreateObjectType::ExternalVolume, Keyword::EXTERNAL, Keyword::VOLUME),
    phrase(ActionCreateObjectType::FailoverGroup, Keyword::FAILOVER, Keyword::GROUP),
    phrase(ActionCreateObjectType::NetworkPolicy, Keyword::NETWORK, Keyword::POLICY),
    phrase(ActionCreateObjectType::OrganizationListing, Keyword::ORGANIZATION, Keyword::LISTING),
    phrase(ActionCreateObjectType::ReplicationGroup, Keyword::REPLICATION, Keyword::GROUP),
    phrase(ActionCreateObjectType::Account, Keyword::ACCOUNT),
    phrase(ActionCreateObjectType::Application, Keyword::APPLICATION),
    phrase(ActionCreateObjectType::Database, Keyword::DATABASE),
    phrase(ActionCreateObjectType::Integration, Keyword::INTEGRATION),
    phrase(ActionCreateObjectType::Role, Keyword::ROLE),
    phrase(ActionCreateObjectType::Schema, Keyword::SCHEMA),
    phrase(ActionCreateObjectType::Share, Keyword::SHARE),
    phrase(ActionCreateObjectType::User, Keyword::USER),
    phrase(ActionCreateObjectType::Warehouse, Keyword::WAREHOUSE),
};

// APPLY has no bare form. When no phrase matches, the error points at the token after APPLY, since
// the keyword itself was consumed by the match in kActions.
Result<Action> apply_action(Parser& p) {
  const std::optional<ActionApplyType> type = parse_keyword_phrase(p, kApplyTypes);
  if (!type) return p.expected("GRANT APPLY type", p.peek_token_ref());
  return Action{Action::Apply{*type}};
}

// Like APPLY, MANAGE must be followed by a known type. An unknown word after it ends here as an
// error, because the longer MANAGE actions have already been tried by then.
Result<Action> manage_action(Parser& p) {
  const std::optional<ActionManageType> type = parse_keyword_phrase(p, kManageTypes);
  if (!type) return p.expected("GRANT MANAGE type", p.peek_token_ref());
  return Action{Action::Manage{*type}};
}

// The object type is optional here, unlike in apply_action and manage_action: the result of the
// phrase match goes into the action as it is. For CREATE ON ... no phrase matches, the type stays
// empty and ON is left for the caller. An unknown word after CREATE is therefore not reported here
// but by whatever reads the next token.
Result<Action> create_action(Parser& p) {
  return Action{Action::Create{parse_keyword_phrase(p, kCreateObjectTypes)}};
}

// Uses the same types as EXECUTE but builds its own action kind, so the tree keeps which of the
// two words was written.
Result<Action> exec_action(Parser& p) {
  return Action{Action::Exec{parse_keyword_phrase(p, kExecuteObjectTypes)}};
}

Result<Action> execute_action(Parser& p) {
  return Action{Action::Execute{parse_keyword_phrase(p, kExecuteObjectTypes)}};
}

// A bare MODIFY is valid and leaves the type empty, as in create_action.
Result<Action> modify_action(Parser& p) {
  return Action{Action::Modify{parse_keyword_phrase(p, kModifyTypes)}};
}

// MONITOR may also stand alone. USAGE directly after it is taken as the monitor type, while USAGE
// after a comma is a separate action: MONITOR USAGE is one action and MONITOR, USAGE is two.
Result<Action> monitor_action(Parser& p) {
  return Action{Action::Monitor{parse_keyword_phrase(p, kMonitorTypes)}};
}

// An optional column list: absent without "(", never empty with it.
Result<std::optional<std::vector<Ident>>> parse_action_column_list(Parser& p) {
  // Only a peek: the "(" must stay unread because parse_parenthesized_column_list reads the
  // parentheses itself.
  if (p.peek_token_ref().token.kind != TokenKind::LParen) {
    return std::optional<std::vector<Ident>>();
  }
  TRY_ASSIGN(std::vector<Ident> columns, parse_parenthesized_column_list(p, false, false));
  return std::optional<std::vector<Ident>>(std::move(columns));
}

// Reader for actions that can be limited to columns. SELECT (a, b) keeps a list of two, and SELECT
// alone keeps an empty optional, so the two can be told apart later.
template <class Kind>
Result<Action> action_with_columns(Parser& p) {
  TRY_ASSIGN(std::optional<std::vector<Ident>> columns, parse_action_column_list(p));
  return Action{Kind{std::move(columns)}};
}

// Reader for ROLE and DATABASE ROLE. The name is required, so a failure in parse_object_name fails
// the action.
template <class Kind>
Result<Action> action_with_role(Parser& p) {
  TRY_ASSIGN(ObjectName role, parse_object_name(p, false, false));
  return Action{Kind{std::move(role)}};
}

// Tried in this order: the multi-word actions win over the one-word ones that
// begin them (MANAGE VERSIONS over MANAGE, READ SESSION over READ).
constexpr std::array kActions{
    phrase<ActionReader>(plain_action<Action::ImportedPrivileges>, Keyword::IMPORTED,
                         Keyword::PRIVILEGES),
    phrase<ActionReader>(plain_action<Action::AddSearchOptimization>, Keyword::ADD,
                         Keyword::SEARCH, Keyword::OPTIMIZATION),
    phrase<ActionReader>(plain_action<Action::AttachListing>, Keyword::ATTACH, Keyword::LISTING),
    phrase<ActionReader>(plain_action<Action::AttachPolicy>, Keyword::ATTACH, Keyword::POLICY),
    phrase<ActionReader>(plain_action<Action::BindServiceEndpoint>, Keyword::BIND,
                         Keyword::SERVICE, Keyword::ENDPOINT),
    phrase<ActionReader>(action_with_role<Action::DatabaseRole>, Keyword::DATABASE, Keyword::ROLE),
    phrase<ActionReader>(plain_action<Action::EvolveSchema>, Keyword::EVOLVE, Keyword::SCHEMA),
    phrase<ActionReader>(plain_action<Action::ImportShare>, Keyword::IMPORT, Keyword::SHARE),
    phrase<ActionReader>(plain_action<Action::ManageVersions>, Keyword::MANAGE, Keyword::VERSIONS),
    phrase<ActionReader>(plain_action<Action::ManageReleases>, Keyword::MANAGE, Keyword::RELEASES),
    phrase<ActionReader>(plain_action<Action::OverrideShareRestrictions>, Keyword::OVERRIDE,
                         Keyword::SHARE, Keyword::RESTRICTIONS),
    phrase<ActionReader>(plain_action<Action::PurchaseDataExchangeListing>, Keyword::PURCHASE,
                         Keyword::DATA, Keyword::EXCHANGE, Keyword::LISTING),
    phrase<ActionReader>(plain_action<Action::ResolveAll>, Keyword::RESOLVE, Keyword::ALL),
    phrase<ActionReader>(plain_action<Action::ReadSession>, Keyword::READ, Keyword::SESSION),
    phrase<ActionReader>(apply_action, Keyword::APPLY),
    phrase<ActionReader>(plain_action<Action::ApplyBudget>, Keyword::APPLYBUDGET),
    phrase<ActionReader>(plain_action<Action::Audit>, Keyword::AUDIT),
    phrase<ActionReader>(plain_action<Action::Connect>, Keyword::CONNECT),
    phrase<ActionReader>(create_action, Keyword::CREATE),
    phrase<ActionReader>(plain_action<Action::Delete>, Keyword::DELETE),
    phrase<ActionReader>(exec_action, Keyword::EXEC),
    phrase<ActionReader>(execute_action, Keyword::EXECUTE),
    phrase<ActionReader>(plain_action<Action::Failover>, Keyword::FAILOVER),
    phrase<ActionReader>(action_with_columns<Action::Insert>, Keyword::INSERT),
    phrase<ActionReader>(manage_action, Keyword::MANAGE),
    phrase<ActionReader>(modify_action, Keyword::MODIFY),
    phrase<ActionReader>(monitor_action, Keyword::MONITOR),
    phrase<ActionReader>(plain_action<Action::Operate>, Keyword::OPERATE),
    phrase<ActionReader>(action_with_columns<Action::References>, Keyword::REFERENCES),
    phrase<ActionReader>(plain_action<Action::Read>, Keyword::READ),
    phrase<ActionReader>(plain_action<Action::Replicate>, Keyword::REPLICATE),
    phrase<ActionReader>(action_with_role<Action::Role>, Keyword::ROLE),
    phrase<ActionReader>(action_with_columns<Action::Select>, Keyword::SELECT),
    phrase<ActionReader>(plain_action<Action::Temporary>, Keyword::TEMPORARY),
    phrase<ActionReader>(plain_action<Action::Trigger>, Keyword::TRIGGER),
    phrase<ActionReader>(plain_action<Action::Truncate>, Keyword::TRUNCATE),
    phrase<ActionReader>(action_with_columns<Action::Update>, Keyword::UPDATE),
    phrase<ActionReader>(plain_action<Action::Usage>, Keyword::USAGE),
    phrase<ActionReader>(plain_action<Action::Ownership>, Keyword::OWNERSHIP),
    phrase<ActionReader>(plain_action<Action::Drop>, Keyword::DROP),
};

// Tells whether a comma just read was the last thing in the action list. ON is tested by name
// because it introduces the object of the grant, and it starts no entry in kActions.
bool ends_actions_after_trailing_comma(const Token& token) {
  return Parser::closes_list(token.kind) || token.is_keyword(Keyword::ON);
}

}  // namespace

// Works in two steps: matching a phrase in kActions consumes the action's words, then the reader
// stored with it takes over at the next token. For UPDATE (a) the phrase is UPDATE and
// action_with_columns reads "(a)". A new action therefore needs an entry in that table, placed
// before any shorter phrase that begins it.
Result<Action> parse_action(Parser& p) {
  const std::optional<ActionReader> reader = parse_keyword_phrase(p, kActions);
  if (!reader) return p.expected("a privilege keyword", p.peek_token_ref());
  return (*reader)(p);
}

// The first action is read before any comma is looked for, so the list is never empty on success.
// Actions keep their source order, and repeated ones are kept too.
Result<std::vector<Action>> parse_actions_list(Parser& p) {
  std::vector<Action> actions;
  while (true) {
    TRY_ASSIGN(Action action, parse_action(p));
    actions.push_back(std::move(action));
    if (!p.consume_token(TokenKind::Comma)) return actions;
    // With trailing commas allowed, SELECT, INSERT, ON t gives two actions and leaves ON unread.
    // Without the option the loop goes round again, and parse_action fails on ON.
    if (p.options().trailing_commas && ends_actions_after_trailing_comma(p.peek_token_ref().token)) {
      return actions;
    }
  }
}

Result<Privileges> parse_privileges(Parser& p) {
  // ALL is tested only here, ahead of the list. It does not begin any entry in kActions, so
  // SELECT, ALL fails in parse_action instead of mixing the two forms.
  if (p.parse_keyword(Keyword::ALL)) {
    // The flag records whether the optional word PRIVILEGES was written; ALL and ALL PRIVILEGES
    // are otherwise the same.
    return Privileges{Privileges::All{p.parse_keyword(Keyword::PRIVILEGES)}};
  }
  TRY_ASSIGN(std::vector<Action> actions, parse_actions_list(p));
  return Privileges{Privileges::Actions{std::move(actions)}};
}

}  // namespace qsql
