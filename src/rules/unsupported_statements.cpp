/*
 * Decides whether a statement is one the service refuses, and turns a refusal into one diagnostic.
 * The entry point visits the statement's payload and calls the `judge_kind` overload for its type,
 * which accepts it or names a rule, sometimes with a detail such as the object's name. The rule
 * leads to its row in one constant table, which holds the texts and the keywords used to find the
 * line. Compile-time checks tie the rules to the table and the overloads to the statement policy,
 * so a new refused kind needs its policy, its overload and its row together.
 */
#include "rules/unsupported_statements.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <string>
#include <type_traits>

#include "ast/ast_statements.h"
#include "chunks/statement_policy.h"
#include "rules/name_match.h"
#include "rules/rule_report.h"
#include "text/secret_masking.h"
#include "util/ascii.h"
#include "util/writer.h"

namespace qlint {

namespace {

// How one refused statement is reported. `message` holds at most one "{}",
// filled with the statement's detail.
struct Refusal {
  // Key of the row: the search stops at the first match, so a second row for the same rule would
  // never be used.
  RuleId rule;
  std::array<std::string_view, 2> keywords;  // tried in order; an empty one ends the list
  std::string_view message;
  std::string_view suggestion;
};

// Shared by the rows for SAVEPOINT, RELEASE SAVEPOINT and ROLLBACK TO SAVEPOINT.
constexpr std::string_view SAVEPOINT_SUGGESTION =
    "Restructure logic to use separate transactions instead of partial rollbacks.";
constexpr std::string_view LISTEN_NOTIFY_SUGGESTION =
    "Quelvo does not support the LISTEN/NOTIFY subsystem; use an external message bus.";

// Rows are found by rule, so their order carries no meaning. In messages such as "DROP TYPE{} is
// not supported" no space stands before the placeholder, because the detail brings its own; an
// empty detail then still leaves a well-formed sentence.
constexpr Refusal REFUSALS[] = {
    {RuleId::Truncate, {"truncate"}, "TRUNCATE is not supported in Quelvo.",
     "Use DELETE FROM table_name instead. Note: DELETE does not reset identity/sequence counters or skip triggers the "
     "way TRUNCATE does, and Quelvo caps a transaction at 3,000 rows — delete large tables in batches."},
    {RuleId::UnsupportedLoad, {"load"}, "LOAD is not supported in Quelvo.",
     "Quelvo does not allow loading extensions; remove LOAD statements."},
    {RuleId::UnsupportedCopyFromFile, {"copy"},
     "COPY with {} is not supported in Quelvo. Only STDIN/STDOUT are allowed.",
     "Use COPY ... FROM STDIN / COPY ... TO STDOUT, or load data from the application layer."},
    {RuleId::UnsupportedTempView, {"temporary view", "temp view"}, "CREATE TEMPORARY VIEW is not supported in Quelvo.",
     "Use a regular CREATE VIEW instead."},
    {RuleId::UnsupportedMaterializedView, {"materialized view"},
     "CREATE MATERIALIZED VIEW is not supported in Quelvo.", "Use a regular CREATE VIEW instead."},
    {RuleId::UnsupportedCreateServer, {"create server"}, "CREATE SERVER is not supported in Quelvo.",
     "Access external data sources from the application layer."},
    {RuleId::UnsupportedCreatePolicy, {"create policy"},
     "CREATE POLICY (Row-Level Security) is not supported in Quelvo.",
     "Implement row-level access control in the application layer."},
    {RuleId::UnsupportedAlterIndex, {"alter index"}, "ALTER INDEX is not supported in Quelvo.",
     "Drop and recreate the index with the desired properties."},
    {RuleId::UnsupportedAlterViewAsQuery, {"alter view"}, "ALTER VIEW ... AS is not supported in Quelvo.",
     "Use CREATE OR REPLACE VIEW to change the view's query."},
    {RuleId::UnsupportedAlterFunctionProperty, {"alter function"},
     "ALTER FUNCTION property changes (IMMUTABLE/STRICT/COST/SET/...) are not supported in Quelvo.",
     "Drop and recreate the function with the desired properties."},
    {RuleId::UnsupportedAlterAggregate, {"alter aggregate"}, "ALTER AGGREGATE is not supported in Quelvo.",
     "Drop and recreate the aggregate, or manage it from the application layer."},
    {RuleId::UnsupportedAlterType, {"alter type"}, "ALTER TYPE is not supported in Quelvo.",
     "Quelvo does not support user-defined types. Use CHECK constraints or application-layer validation."},
    {RuleId::UnsupportedAlterRoleProperty, {"alter role"}, "ALTER ROLE with {} is not supported in Quelvo.",
     "Quelvo does not honor these role attributes; remove them. Use KEYRA (tavro_keyra_authorize) for "
     "authentication and GRANT for privileges."},
    {RuleId::UnsupportedAlterRoleSet, {"alter role"}, "ALTER ROLE ... SET <config> is not supported in Quelvo.",
     "Set session parameters via SET at connection time instead."},
    {RuleId::UnsupportedAlterPolicy, {"alter policy"}, "ALTER POLICY is not supported in Quelvo.",
     "Row-Level Security is not supported. Implement access control in the application layer."},
    {RuleId::UnsupportedDropMaterializedView, {"drop materialized view", "materialized view"},
     "DROP MATERIALIZED VIEW{} is not supported in Quelvo.",
     "Materialized views are not supported; use a regular VIEW instead."},
    {RuleId::UnsupportedDropType, {"drop type"}, "DROP TYPE{} is not supported in Quelvo.",
     "User-defined types are not supported in Quelvo."},
    {RuleId::UnsupportedDropPolicy, {"drop policy"}, "DROP POLICY{} is not supported in Quelvo.",
     "Row-Level Security policies are not supported; remove policy management from migrations."},
    {RuleId::UnsupportedDeclareCursor, {"cursor"}, "DECLARE CURSOR is not supported in Quelvo.",
     "Use LIMIT/OFFSET pagination or application-side cursoring."},
    {RuleId::UnsupportedCreateExtension, {"create extension"}, "CREATE EXTENSION is not supported in Quelvo.",
     "Extensions not available in Quelvo."},
    {RuleId::UnsupportedDiscard, {"discard"}, "DISCARD is not supported in Quelvo.",
     "Open a fresh connection if you need a clean session state."},
    {RuleId::UnsupportedRollbackToSavepoint, {"savepoint"}, "ROLLBACK TO SAVEPOINT is not supported in Quelvo.",
     SAVEPOINT_SUGGESTION},
    {RuleId::UnsupportedCreateDatabase, {"create database"},
     "CREATE DATABASE is not supported in Quelvo. Each cluster provides a single 'postgres' database.",
     "Use separate Quelvo clusters for logical separation, or use schemas within a single cluster."},
    {RuleId::UnsupportedCreateFunctionNonSql, {"create function"},
     "CREATE FUNCTION{} is not supported in Quelvo. Only LANGUAGE SQL is allowed.",
     "Use LANGUAGE SQL or implement in application layer."},
    {RuleId::UnsupportedCreateTrigger, {"create trigger"}, "CREATE TRIGGER is not supported in Quelvo.",
     "Implement trigger logic in application layer."},
    {RuleId::UnsupportedDropTrigger, {"drop trigger"}, "DROP TRIGGER{} is not supported in Quelvo.",
     "Use DROP TRIGGER IF EXISTS name ON table."},
    {RuleId::UnsupportedCreateProcedure, {"create procedure"}, "CREATE PROCEDURE is not supported in Quelvo.",
     "Implement in application layer."},
    {RuleId::UnsupportedDeallocate, {"deallocate"},
     "DEALLOCATE '{}' is not supported in Quelvo. Only DEALLOCATE ALL is allowed.",
     "Use DEALLOCATE ALL, or rely on driver-level prepared statement management."},
    {RuleId::UnsupportedPrepare, {"prepare"}, "PREPARE is not supported in Quelvo.",
     "Use driver-level prepared statements instead of SQL-level PREPARE/EXECUTE."},
    {RuleId::UnsupportedSavepoint, {"savepoint"}, "SAVEPOINT is not supported in Quelvo.", SAVEPOINT_SUGGESTION},
    {RuleId::UnsupportedReleaseSavepoint, {"release savepoint"}, "RELEASE SAVEPOINT is not supported in Quelvo.",
     SAVEPOINT_SUGGESTION},
    {RuleId::UnsupportedCreateType, {"create type"}, "CREATE TYPE is not supported in Quelvo.",
     "Use CHECK constraints for enum-like validation, or TEXT with application-layer validation."},
    {RuleId::UnsupportedLockTable, {"lock"}, "LOCK TABLE is not supported in Quelvo.",
     "Remove LOCK TABLE statements. Quelvo uses optimistic concurrency control."},
    {RuleId::UnsupportedListen, {"listen"}, "LISTEN is not supported in Quelvo.", LISTEN_NOTIFY_SUGGESTION},
    {RuleId::UnsupportedUnlisten, {"unlisten"}, "UNLISTEN is not supported in Quelvo.", LISTEN_NOTIFY_SUGGESTION},
    {RuleId::UnsupportedNotify, {"notify"}, "NOTIFY is not supported in Quelvo.", LISTEN_NOTIFY_SUGGESTION},
    {RuleId::UnsupportedAlterUser, {"alter user"}, "ALTER USER is not supported in Quelvo.",
     "Recreate the role with the desired attributes, or set session parameters via SET at connection time."},
    {RuleId::UnsupportedVacuum, {"vacuum"}, "VACUUM is not supported in Quelvo.",
     "Remove VACUUM commands. Quelvo manages maintenance automatically."},
};

// The row of a rule in REFUSALS; past the end when it has none.
constexpr std::size_t refusal_index(RuleId rule) {
  // A plain linear search is enough, since `refused` runs it at compile time. A rule without a row
  // gives the table's size, which the assertion there turns into a compile error.
  std::size_t index = 0;
  while (index < std::size(REFUSALS) && REFUSALS[index].rule != rule) ++index;
  return index;
}

// The row a statement breaks, with the detail its message names.
struct Refused {
  // Points into REFUSALS, which lives as long as the program, so nothing has to own or free it.
  const Refusal* refusal;
  // Stays empty for rows whose message has no placeholder.
  std::string detail;
};

// The keywords of ALTER ROLE ... WITH options, in the order of the option kinds.
constexpr std::array<std::string_view, 10> ROLE_OPTION_KEYWORDS = {
    "BYPASSRLS", "CONNECTION LIMIT", "CREATEDB", "CREATEROLE", "INHERIT",
    "LOGIN",     "PASSWORD",         "REPLICATION", "SUPERUSER", "VALID UNTIL"};
// `judge_alter_role` indexes this list with the variant's index. The assertion catches an option
// kind added or removed, but not two kinds that change places, so the order must be kept by hand.
static_assert(ROLE_OPTION_KEYWORDS.size() == qsql::variant_size_v<decltype(qsql::RoleOption::kind)>);

// The leading space belongs to the detail: mood becomes " 'mood'", giving "DROP TYPE 'mood' is not
// supported in Quelvo."
std::string name_suffix(const std::string& name) { return fmt::format(" '{}'", name); }

// Only the first name is reported, so DROP TYPE a, b mentions 'a' alone. The empty check comes
// first because `front()` on an empty vector is undefined.
std::string first_name_suffix(const std::vector<qsql::ObjectName>& names) {
  return names.empty() ? std::string() : name_suffix(qsql::to_string(names.front()));
}

// True when RENAME TO is present and every other clause tested here is absent. A clause newly
// added to `AlterUser` has to be tested here too, or a rename that carries it would pass as a pure
// one.
bool is_pure_rename(const qsql::AlterUser& alter) {
  return alter.rename_to && !alter.reset_password && !alter.abort_all_queries && !alter.enroll_mfa &&
         !alter.add_role_delegation && !alter.remove_role_delegation && !alter.set_default_mfa_method &&
         !alter.remove_mfa_method && !alter.modify_mfa_method && !alter.add_mfa_method_otp && !alter.set_policy &&
         !alter.unset_policy && !alter.password && alter.set_tag.options.empty() && alter.unset_tag.empty() &&
         alter.set_props.options.empty() && alter.unset_props.empty();
}

using Verdict = std::optional<Refused>;

// The rule is a template argument so that a judge naming a rule without its
// row in REFUSALS does not compile.
template <RuleId rule>
Verdict refused(std::string detail = {}) {
  // Being constexpr, the index can be checked by the assertion below, and no search is left for
  // run time.
  constexpr std::size_t index = refusal_index(rule);
  static_assert(index < std::size(REFUSALS), "every rule an unsupported statement breaks has its row in REFUSALS");
  return Refused{&REFUSALS[index], std::move(detail)};
}

// Only a file or a program as the target is refused; a COPY with another target, such as STDIN or
// STDOUT, passes.
Verdict judge_copy(const qsql::Copy& copy) {
  const bool file = qsql::holds_alternative<qsql::CopyTarget::File>(copy.target.kind) ||
                    qsql::holds_alternative<qsql::CopyTarget::Program>(copy.target.kind);
  if (!file) return std::nullopt;
  // A program's command line may carry a password or a connection URI, and
  // may be long.
  return refused<RuleId::UnsupportedCopyFromFile>(mask_quotation(qsql::to_string(copy.target)));
}

// An aggregate is refused whatever the operation, while a function is refused only for property
// actions. Other operations on a function, and the remaining kinds, pass.
Verdict judge_alter_function(const qsql::AlterFunction& alter) {
  if (alter.kind == qsql::AlterFunctionKind::Aggregate) return refused<RuleId::UnsupportedAlterAggregate>();
  if (alter.kind == qsql::AlterFunctionKind::Function &&
      qsql::holds_alternative<qsql::AlterFunctionOperation::Actions>(alter.operation.kind)) {
    return refused<RuleId::UnsupportedAlterFunctionProperty>();
  }
  return std::nullopt;
}

// Refuses the SET form and the WITH options form under separate rules, each with its own advice;
// any other operation passes.
Verdict judge_alter_role(const qsql::AlterRole& alter) {
  if (qsql::holds_alternative<qsql::AlterRoleOperation::Set>(alter.operation.kind)) {
    return refused<RuleId::UnsupportedAlterRoleSet>();
  }
  const auto* with = qsql::get_if<qsql::AlterRoleOperation::WithOptions>(&alter.operation.kind);
  if (with == nullptr) return std::nullopt;
  std::string names;
  // Only keywords are collected, never the options' values, so a password set by the statement
  // does not reach the message. LOGIN and PASSWORD together give "ALTER ROLE with LOGIN, PASSWORD
  // is not supported in Quelvo."
  for (const qsql::RoleOption& option : with->options) {
    if (!names.empty()) names += ", ";
    names += ROLE_OPTION_KEYWORDS[option.kind.index()];
  }
  // With no options listed, the word "options" fills the placeholder, so the message does not read
  // "ALTER ROLE with  is".
  return refused<RuleId::UnsupportedAlterRoleProperty>(names.empty() ? std::string("options") : names);
}

// One kind of node covers DROP of many object types; just these two are refused here, and the rest
// pass this rule.
Verdict judge_drop(const qsql::Drop& drop) {
  if (drop.object_type == qsql::ObjectType::MaterializedView) {
    return refused<RuleId::UnsupportedDropMaterializedView>(first_name_suffix(drop.names));
  }
  if (drop.object_type == qsql::ObjectType::Type) {
    return refused<RuleId::UnsupportedDropType>(first_name_suffix(drop.names));
  }
  return std::nullopt;
}

// One cursor among the declared items refuses the whole statement, and several cursors still give
// a single finding.
Verdict judge_declare(const qsql::DeclareStatement& declare) {
  const bool cursor = std::any_of(declare.stmts.begin(), declare.stmts.end(), [](const qsql::Declare& item) {
    return item.declare_type == qsql::DeclareType::Cursor;
  });
  return cursor ? refused<RuleId::UnsupportedDeclareCursor>() : std::nullopt;
}

Verdict judge_create_function(const qsql::CreateFunction& function) {
  // A function without a LANGUAGE clause passes here, so the language is read only after it is
  // known to be present.
  if (!function.language || is_sql_language(function.language->value)) return std::nullopt;
  // LANGUAGE plpgsql gives "CREATE FUNCTION (LANGUAGE plpgsql) is not supported in Quelvo."; the
  // detail carries the leading space, as `name_suffix` does.
  return refused<RuleId::UnsupportedCreateFunctionNonSql>(
      fmt::format(" (LANGUAGE {})", qsql::to_string(*function.language)));
}

Verdict judge_deallocate(const qsql::Deallocate& deallocate) {
  const std::string_view name = deallocate.name.value;
  // ALL reaches this code as the statement's name, so it is recognised by comparing that name in
  // any letter case.
  if (qsql::ascii_eq_ignore_case(name, "all")) return std::nullopt;
  // No quotes are added here because this row's message already has them around the placeholder.
  return refused<RuleId::UnsupportedDeallocate>(qsql::to_string(deallocate.name));
}

// Clears TEMPORARY, the one fix of this family.
Verdict judge_create_view(qsql::CreateView& view) {
  // TEMPORARY is tested before MATERIALIZED, so a view marked with both gets only the finding
  // about TEMPORARY; a verdict holds one rule.
  if (view.temporary) {
    // The tree is changed while judging, and `check_unsupported_statement` later reports this rule
    // as fixed. The two belong together: without this line the finding would claim a change that
    // was not made.
    view.temporary = false;
    return refused<RuleId::UnsupportedTempView>();
  }
  return view.materialized ? refused<RuleId::UnsupportedMaterializedView>() : std::nullopt;
}

// The judges of the kinds the rule reads, one for each kind whose policy
// says Judged (chunks/statement_policy.h).
Verdict judge_kind(const qsql::Truncate&) { return refused<RuleId::Truncate>(); }
Verdict judge_kind(const qsql::Load&) { return refused<RuleId::UnsupportedLoad>(); }
Verdict judge_kind(const qsql::Copy& copy) { return judge_copy(copy); }
// The one overload that takes its payload by non-const reference, because its judge edits the
// view.
Verdict judge_kind(qsql::CreateView& view) { return judge_create_view(view); }
Verdict judge_kind(const qsql::CreateServerStatement&) { return refused<RuleId::UnsupportedCreateServer>(); }
Verdict judge_kind(const qsql::CreatePolicy&) { return refused<RuleId::UnsupportedCreatePolicy>(); }
Verdict judge_kind(const qsql::AlterIndex&) { return refused<RuleId::UnsupportedAlterIndex>(); }
Verdict judge_kind(const qsql::AlterView&) { return refused<RuleId::UnsupportedAlterViewAsQuery>(); }
Verdict judge_kind(const qsql::AlterFunction& alter) { return judge_alter_function(alter); }
Verdict judge_kind(const qsql::AlterType&) { return refused<RuleId::UnsupportedAlterType>(); }
Verdict judge_kind(const qsql::AlterRole& alter) { return judge_alter_role(alter); }
Verdict judge_kind(const qsql::AlterPolicy&) { return refused<RuleId::UnsupportedAlterPolicy>(); }
Verdict judge_kind(const qsql::Drop& drop) { return judge_drop(drop); }
// DROP POLICY has its own node with a single name, so it does not go through `judge_drop`.
Verdict judge_kind(const qsql::DropPolicy& drop) {
  return refused<RuleId::UnsupportedDropPolicy>(name_suffix(qsql::to_string(drop.name)));
}
Verdict judge_kind(const qsql::DeclareStatement& declare) { return judge_declare(declare); }
Verdict judge_kind(const qsql::CreateExtension&) { return refused<RuleId::UnsupportedCreateExtension>(); }
Verdict judge_kind(const qsql::Discard&) { return refused<RuleId::UnsupportedDiscard>(); }
// A ROLLBACK of the whole transaction passes; only one that names a savepoint is refused.
Verdict judge_kind(const qsql::Rollback& rollback) {
  return rollback.savepoint ? refused<RuleId::UnsupportedRollbackToSavepoint>() : std::nullopt;
}
Verdict judge_kind(const qsql::CreateDatabase&) { return refused<RuleId::UnsupportedCreateDatabase>(); }
Verdict judge_kind(const qsql::CreateFunction& function) { return judge_create_function(function); }
Verdict judge_kind(const qsql::CreateTrigger&) { return refused<RuleId::UnsupportedCreateTrigger>(); }
Verdict judge_kind(const qsql::DropTrigger& drop) {
  // Both IF EXISTS and ON table must be present for the statement to pass. DROP TRIGGER t ON x
  // lacks the first, so it is refused with the detail " 't'".
  if (drop.if_exists && drop.table_name) return Verdict{};
  return refused<RuleId::UnsupportedDropTrigger>(name_suffix(qsql::to_string(drop.trigger_name)));
}
Verdict judge_kind(const qsql::CreateProcedure&) { return refused<RuleId::UnsupportedCreateProcedure>(); }
Verdict judge_kind(const qsql::Deallocate& deallocate) { return judge_deallocate(deallocate); }
Verdict judge_kind(const qsql::Prepare&) { return refused<RuleId::UnsupportedPrepare>(); }
Verdict judge_kind(const qsql::Savepoint&) { return refused<RuleId::UnsupportedSavepoint>(); }
Verdict judge_kind(const qsql::ReleaseSavepoint&) { return refused<RuleId::UnsupportedReleaseSavepoint>(); }
Verdict judge_kind(const qsql::CreateType&) { return refused<RuleId::UnsupportedCreateType>(); }
Verdict judge_kind(const qsql::Lock&) { return refused<RuleId::UnsupportedLockTable>(); }
Verdict judge_kind(const qsql::LISTEN&) { return refused<RuleId::UnsupportedListen>(); }
Verdict judge_kind(const qsql::UNLISTEN&) { return refused<RuleId::UnsupportedUnlisten>(); }
Verdict judge_kind(const qsql::NOTIFY&) { return refused<RuleId::UnsupportedNotify>(); }
// A lone RENAME TO passes; an ALTER USER with anything else, even beside a rename, is refused.
Verdict judge_kind(const qsql::AlterUser& alter) {
  return is_pure_rename(alter) ? Verdict{} : refused<RuleId::UnsupportedAlterUser>();
}
Verdict judge_kind(const qsql::VacuumStatement&) { return refused<RuleId::UnsupportedVacuum>(); }

// Asks whether some `judge_kind` accepts a non-const lvalue of the payload; a const one would miss
// the overload for views. The payload types live in another namespace, so overloads are looked up
// from this point: a new one must be declared above, or it is not seen.
template <class Payload>
constexpr bool has_judge = requires(Payload& payload) { judge_kind(payload); };

// Each alternative of the statement's variant is a box around its payload, hence the dereference.
// The lambda is instantiated for every alternative, so the assertion inside checks all statement
// kinds at compile time, whichever one a script holds.
Verdict judge(qsql::Statement& statement) {
  return qsql::visit(
      [](auto& held) {
        using Held = std::remove_cvref_t<decltype(held)>;
        using Payload = std::remove_cvref_t<decltype(*held)>;
        constexpr bool judged = POLICY_OF<Held>.refusal == KindRefusal::Judged;
        // The check works both ways: a kind marked Judged without an overload fails to compile,
        // and so does an overload for a kind not marked Judged, which would otherwise never be
        // called.
        static_assert(judged == has_judge<Payload>,
                      "a kind is Judged in statement_policy.h exactly when this rule has its judge_kind");
        // Has to be `if constexpr`: for a kind without an overload the call in the discarded
        // branch is not instantiated, where a plain `if` would not compile.
        if constexpr (judged) {
          return judge_kind(*held);
        } else {
          // Kinds that are not Judged give an empty verdict here, of the same type as the other
          // branch, as visiting requires one return type.
          return Verdict{};
        }
      },
      statement.kind);
}

// Rows with a single keyword leave the second one empty and need just one lookup. For CREATE TEMP
// VIEW the row tries "temporary view" first, then "temp view", so either spelling can be located.
std::uint64_t refusal_line(const Refusal& refusal, std::string_view statement_text) {
  if (refusal.keywords[1].empty()) return line_of(statement_text, refusal.keywords[0]);
  return line_of_first(statement_text, {refusal.keywords[0], refusal.keywords[1]});
}

}  // namespace

// Adds at most one finding for each call, since a verdict names a single rule. The statement is
// not const because judging a temporary view edits it.
void check_unsupported_statement(qsql::Statement& statement, std::string_view statement_text,
                                 std::vector<Diagnostic>& diagnostics) {
  // Any change to the tree has been made once this returns; what follows only writes the report.
  const Verdict verdict = judge(statement);
  if (!verdict) return;
  const Refusal& refusal = *verdict->refusal;
  // The fix result is chosen by rule and must match what the judges do: only the temporary view
  // was changed, so every other refusal is unfixable.
  FixResult fix_result = refusal.rule == RuleId::UnsupportedTempView
                             ? fixed_with_warning("Removed TEMPORARY keyword from view")
                             : unfixable();
  // The table's texts are string literals that outlive the diagnostics, which is why they can be
  // passed as lasting text.
  SharedText message = SharedText::lasting(refusal.message);
  // Only a message with a placeholder is formatted; the others go out as the table has them. The
  // pattern comes from a table row rather than a literal at the call, so `fmt::runtime` is needed,
  // and a malformed pattern would show up only as an exception at run time. Braces inside the
  // detail do no harm, as it is an argument and not part of the pattern.
  if (refusal.message.find("{}") != std::string_view::npos) {
    message = fmt::format(fmt::runtime(refusal.message), verdict->detail);
  }
  report(diagnostics, refusal.rule, refusal_line(refusal, statement_text), std::move(message),
         SharedText::lasting(refusal.suggestion), std::move(fix_result));
}

}  // namespace qlint
