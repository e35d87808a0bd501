/*
 * Checks how a statement sets the transaction isolation level, and either rewrites the level in
 * the statement's tree or only reports it. The entry point sends BEGIN / START TRANSACTION
 * straight to the rewrite, and SET to a check that tells the session-wide form, the
 * single-transaction form and the plain parameter assignment apart. Findings are appended to the
 * caller's list, with lines looked up in the statement's text.
 */
#include "rules/transaction_settings.h"

#include <fmt/format.h>

#include "ast/ast_statements.h"
#include "rules/rule_report.h"
#include "util/ascii.h"

namespace qlint {

namespace {

// Compared with the whole name, without regard to case.
constexpr std::string_view ISOLATION_PARAMETERS[] = {"transaction_isolation", "default_transaction_isolation"};

void fix_isolation_levels(std::vector<qsql::TransactionMode>& modes, std::string_view statement_text,
                          std::vector<Diagnostic>& diagnostics) {
  for (qsql::TransactionMode& mode : modes) {
    auto* level = qsql::get_if<qsql::TransactionIsolationLevel>(&mode.kind);
    // Modes of other kinds, and levels already at REPEATABLE READ, are left without a finding, so
    // a second run over the changed tree adds nothing.
    if (level == nullptr || *level == qsql::TransactionIsolationLevel::RepeatableRead) continue;
    // `level` points into the mode itself, so the old level's name must be taken before the
    // assignment below; the message and the warning both quote it.
    const std::string_view old_level = qsql::to_sql(*level);
    *level = qsql::TransactionIsolationLevel::RepeatableRead;
    push_diagnostic(
        diagnostics,
        new_diagnostic(
            RuleId::TransactionIsolation, line_of(statement_text, "isolation"),
            fmt::format("Transaction isolation level {} is not supported in Quelvo. Only REPEATABLE READ is supported.",
                        old_level),
            "Remove the isolation level clause, or use ISOLATION LEVEL REPEATABLE READ.",
            FixResult{FixResult::FixedWithWarning{fmt::format(
                "Changed isolation level from {} to REPEATABLE READ — this changes the transaction's concurrency "
                "semantics (e.g. SERIALIZABLE no longer prevents the anomalies it guarded against; READ COMMITTED "
                "now sees a frozen snapshot and may hit more OCC aborts); verify the application's correctness "
                "assumptions still hold",
                old_level)}}));
  }
}

// The parameter's name as written when SET names one of the isolation
// parameters by a one-part name.
const qsql::Ident* isolation_parameter(const qsql::Set::SingleAssignment& assignment) {
  // A name with a schema or other prefix has two parts or more and is not taken for one of the
  // parameters.
  if (assignment.variable.parts.size() != 1) return nullptr;
  const auto* ident = qsql::get_if<qsql::Ident>(&assignment.variable.parts.front().kind);
  if (ident == nullptr) return nullptr;
  for (std::string_view parameter : ISOLATION_PARAMETERS) {
    if (qsql::ascii_eq_ignore_case(ident->value, parameter)) return ident;
  }
  return nullptr;
}

void check_set(qsql::Set& set, std::string_view statement_text, std::vector<Diagnostic>& diagnostics) {
  if (auto* transaction = qsql::get_if<qsql::Set::SetTransaction>(&set.kind)) {
    // With `session` set this is SET SESSION CHARACTERISTICS, whose levels can be rewritten in
    // place as those of BEGIN are.
    if (transaction->session) {
      fix_isolation_levels(transaction->modes, statement_text, diagnostics);
      return;
    }
    // The form without SESSION is reported whatever its modes say, even when it asks for
    // REPEATABLE READ.
    push_diagnostic(diagnostics, new_diagnostic(RuleId::SetTransaction, line_of(statement_text, "set transaction"),
                                                "SET TRANSACTION is not supported in Quelvo.",
                                                "Use `BEGIN ISOLATION LEVEL REPEATABLE READ` instead.",
                                                FixResult{FixResult::Unfixable{}}));
    return;
  }
  const auto* assignment = qsql::get_if<qsql::Set::SingleAssignment>(&set.kind);
  const qsql::Ident* parameter = assignment == nullptr ? nullptr : isolation_parameter(*assignment);
  // SET of another parameter, or in another form, ends here without a finding.
  if (parameter == nullptr) return;
  // The line is searched by the name as the script spells it, and the message quotes that same
  // spelling.
  push_diagnostic(
      diagnostics,
      new_diagnostic(RuleId::SetTransaction, line_of(statement_text, parameter->value),
                     fmt::format("Setting configuration parameter '{}' is not supported in Quelvo.",
                                 parameter->value),
                     "Specify isolation with `BEGIN ISOLATION LEVEL REPEATABLE READ` or `SET SESSION "
                     "CHARACTERISTICS AS TRANSACTION ISOLATION LEVEL REPEATABLE READ` instead.",
                     FixResult{FixResult::Unfixable{}}));
}

}  // namespace

void check_transaction_settings(qsql::Statement& statement, std::string_view statement_text,
                                std::vector<Diagnostic>& diagnostics) {
  if (auto* start = qsql::get_if<qsql::Box<qsql::StartTransaction>>(&statement.kind)) {
    fix_isolation_levels((*start)->modes, statement_text, diagnostics);
  } else if (auto* set = qsql::get_if<qsql::Box<qsql::Set>>(&statement.kind)) {
    check_set(**set, statement_text, diagnostics);
  }
}

}  // namespace qlint
