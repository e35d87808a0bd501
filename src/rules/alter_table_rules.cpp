/*
 * Holds an ALTER TABLE's operations against what the target database accepts, adding a finding for
 * what it refuses and, where a fix exists, changing the syntax tree in place. Three entry points
 * walk the operations: one takes added constraints, validation and the refused operations, one the
 * inline options of added columns, one ALTER COLUMN and added keys. An AddConstraint comes by both
 * the first and the last, but they answer to different constraint kinds, so neither repeats the
 * other's finding. Lines are found by searching the statement's text for a keyword or a name.
 */
#include "rules/cache_option.h"
#include "rules/alter_table_rules.h"

#include <fmt/format.h>

#include <algorithm>

#include "ast/alter_table.h"
#include "ast/sequence_options.h"
#include "rules/column_checks.h"
#include "rules/foreign_key_check.h"
#include "rules/rule_report.h"
#include "rules/sequence_checks.h"
#include "util/writer.h"

namespace qlint {

namespace {

using Operation = qsql::AlterTableOperation;

constexpr char NOT_VALID_SUGGESTION[] =
    "Add NOT VALID, then validate existing rows with `ALTER TABLE ASYNC ... VALIDATE CONSTRAINT`, capture the "
    "returned job_id, and wait with `CALL sys.wait_for_job(job_id)`.";

// Opens with a full stop and ends without one because it is glued straight onto a phrase such as
// "Added NOT VALID to the foreign key".
constexpr std::string_view NOT_VALID_DETAIL_TAIL =
    ". The constraint applies to new writes immediately, but existing rows are not validated until ALTER TABLE "
    "ASYNC ... VALIDATE CONSTRAINT completes";

template <class... Kinds>
bool holds_any(const Operation& operation) {
  // The fold joins the tests with ||, so it stops at the first kind that matches and is false for
  // an empty list.
  return (qsql::holds_alternative<Kinds>(operation.kind) || ...);
}

bool is_row_level_security(const Operation& operation) {
  return holds_any<Operation::DisableRowLevelSecurity, Operation::EnableRowLevelSecurity,
                   Operation::ForceRowLevelSecurity, Operation::NoForceRowLevelSecurity>(operation);
}

bool is_rewrite_rule(const Operation& operation) {
  return holds_any<Operation::DisableRule, Operation::EnableAlwaysRule, Operation::EnableReplicaRule,
                   Operation::EnableRule>(operation);
}

void check_added_constraint(Operation::AddConstraint& added, std::string_view statement_text,
                            std::vector<Diagnostic>& diagnostics) {
  if (auto* foreign_key = qsql::get_if<qsql::ForeignKeyConstraint>(&added.constraint.kind)) {
    // Runs before the NOT VALID test, so the key's other properties are checked even when it has
    // NOT VALID already.
    check_foreign_key(*foreign_key, statement_text, diagnostics);
    if (added.not_valid) return;
    // The fix is this flag; since the return above skips a constraint that has it, a second run
    // over the tree adds no further NOT VALID finding.
    added.not_valid = true;
    report(diagnostics, RuleId::ForeignKeyNotValid, line_of(statement_text, "foreign key"),
           "FOREIGN KEY constraints added with ALTER TABLE require NOT VALID in Quelvo.", NOT_VALID_SUGGESTION,
           fixed_with_warning(fmt::format("Added NOT VALID to the foreign key{}", NOT_VALID_DETAIL_TAIL)));
  } else if (qsql::holds_alternative<qsql::CheckConstraint>(added.constraint.kind)) {
    if (added.not_valid) return;
    added.not_valid = true;
    report(diagnostics, RuleId::CheckNotValid, line_of(statement_text, "check"),
           "CHECK constraints added with ALTER TABLE require NOT VALID in Quelvo.", NOT_VALID_SUGGESTION,
           fixed_with_warning(fmt::format("Added NOT VALID to the CHECK constraint{}", NOT_VALID_DETAIL_TAIL)));
  } else if (qsql::holds_alternative<qsql::TableConstraint::PrimaryKeyUsingIndex>(added.constraint.kind)) {
    report(diagnostics, RuleId::AtUnsupportedPrimaryKeyUsingIndex, line_of(statement_text, "using index"),
           "PRIMARY KEY USING INDEX is not supported in Quelvo.",
           "Create a PRIMARY KEY constraint directly instead of promoting an index.", unfixable());
  }
}

// Reports at most one finding. Operations of other kinds pass in silence here, among them ALTER
// COLUMN, which check_alter_columns_and_keys takes up.
void report_refused_operation(const Operation& operation, std::string_view statement_text,
                              std::vector<Diagnostic>& diagnostics) {
  if (is_row_level_security(operation)) {
    report(diagnostics, RuleId::AtUnsupportedRowLevelSecurity, line_of(statement_text, "row level security"),
           fmt::format("ALTER TABLE {} is not supported in Quelvo.", qsql::to_string(operation)),
           "Implement row-level access control in the application layer.", unfixable());
  } else if (is_rewrite_rule(operation)) {
    report(diagnostics, RuleId::AtUnsupportedRewriteRule, line_of(statement_text, "rule"),
           fmt::format("ALTER TABLE {} is not supported in Quelvo.", qsql::to_string(operation)),
           "Remove rewrite rules. Implement logic in the application layer.", unfixable());
  } else if (qsql::holds_alternative<Operation::ReplicaIdentity>(operation.kind)) {
    report(diagnostics, RuleId::AtUnsupportedReplicaIdentity, line_of(statement_text, "replica identity"),
           "ALTER TABLE REPLICA IDENTITY is not supported in Quelvo.",
           "Quelvo does not support logical replication. Remove this statement.", unfixable());
  }
}

// Reports one VALIDATE CONSTRAINT run without ASYNC; true when it was one.
bool report_synchronous_validation(const Operation& operation, bool was_async, std::string_view statement_text,
                                   std::vector<Diagnostic>& diagnostics) {
  const auto* validate = qsql::get_if<Operation::ValidateConstraint>(&operation.kind);
  // False sends the operation on to report_refused_operation, which has no branch for it, so a
  // VALIDATE already under ASYNC yields no finding.
  if (validate == nullptr || was_async) return false;
  // The finding announces the fix, but the caller makes it: returning true has it set alter.async
  // after its loop.
  report(diagnostics, RuleId::ValidateConstraintAsync, line_of(statement_text, "validate constraint"),
         fmt::format("VALIDATE CONSTRAINT '{}' requires the ASYNC keyword in Quelvo.", qsql::to_string(validate->name)),
         "Use `ALTER TABLE ASYNC ... VALIDATE CONSTRAINT` instead.",
         fixed_with_warning("Added ASYNC to ALTER TABLE — VALIDATE CONSTRAINT runs as a background DDL job and is NOT "
                            "complete when the statement returns; wait via sys.jobs before relying on it, and "
                            "validation can still fail later if existing rows violate the constraint"));
  return true;
}

// Hands is_kind the option inside its definition, so the callers' tests need not unwrap it; false
// for a column without options.
bool has_option(const qsql::ColumnDef& column, auto is_kind) {
  return std::any_of(column.options.begin(), column.options.end(),
                     [&](const qsql::ColumnOptionDef& option) { return is_kind(option.option); });
}

void check_alter_column(Operation::AlterColumn& alter_column, std::string_view statement_text,
                        std::vector<Diagnostic>& diagnostics) {
  const std::string column = qsql::to_string(alter_column.column_name);
  // A reference into the tree, because the identity branch below may change the sequence options
  // in place.
  auto& op = alter_column.op.kind;
  // This and the type change are reported and left as written; a kind with no branch here passes
  // without a finding.
  if (qsql::holds_alternative<qsql::AlterColumnOperation::SetNotNull>(op)) {
    report(diagnostics, RuleId::AtUnsupportedAlterColumnSetNotNull, line_of(statement_text, "not null"),
           fmt::format("ALTER COLUMN '{}' SET NOT NULL is not supported in Quelvo.", column),
           "Add NOT NULL at table creation time.", unfixable());
  } else if (qsql::holds_alternative<qsql::AlterColumnOperation::SetDataType>(op)) {
    report(diagnostics, RuleId::AtUnsupportedAlterColumnSetType, line_of(statement_text, "alter column"),
           fmt::format("ALTER COLUMN '{}' TYPE is not supported in Quelvo.", column),
           "Recreate the table with the desired column type.", unfixable());
  } else if (auto* generated = qsql::get_if<qsql::AlterColumnOperation::AddGenerated>(&op)) {
    // The options may be absent altogether. A CACHE that is written has its value checked; no
    // options, or options without CACHE, get one added.
    if (generated->sequence_options && has_cache_option(*generated->sequence_options)) {
      check_cache_value(RuleId::IdentityCache, *generated->sequence_options, statement_text, diagnostics);
    } else {
      // Passed as the optional itself, not its content, since there may be no list yet to add to.
      add_identity_cache(generated->sequence_options, alter_column.column_name, line_of(statement_text, "identity"),
                         diagnostics);
    }
  }
}

// Takes the constraint as const: neither finding has a fix, so the key stays in the statement.
void check_added_key(const Operation::AddConstraint& added, std::string_view statement_text,
                     std::vector<Diagnostic>& diagnostics) {
  if (qsql::holds_alternative<qsql::UniqueConstraint>(added.constraint.kind)) {
    report(diagnostics, RuleId::AtUnsupportedAddUnique, line_of(statement_text, "add constraint"),
           "ALTER TABLE ADD UNIQUE constraint is not supported in Quelvo.",
           "Add UNIQUE constraints at table creation time.", unfixable());
  } else if (qsql::holds_alternative<qsql::PrimaryKeyConstraint>(added.constraint.kind)) {
    report(diagnostics, RuleId::AtUnsupportedAddPrimaryKey, line_of(statement_text, "add constraint"),
           "ALTER TABLE ADD PRIMARY KEY constraint is not supported in Quelvo.",
           "Add PRIMARY KEY constraints at table creation time.", unfixable());
  }
}

}  // namespace

void check_alter_table_operations(qsql::AlterTable& alter, std::string_view statement_text,
                                  std::vector<Diagnostic>& diagnostics) {
  // Read before the loop, so two VALIDATE CONSTRAINT operations in a statement without ASYNC are
  // both judged by what was written and give two findings.
  const bool was_async = alter.async;
  bool needs_async = false;
  for (Operation& operation : alter.operations) {
    if (auto* added = qsql::get_if<Operation::AddConstraint>(&operation.kind)) {
      check_added_constraint(*added, statement_text, diagnostics);
    } else if (auto* column = qsql::get_if<Operation::AddColumn>(&operation.kind)) {
      check_column_defs(column->column_def, statement_text, diagnostics, /*in_alter_add_column=*/true,
                        std::nullopt);
    } else if (report_synchronous_validation(operation, was_async, statement_text, diagnostics)) {
      // The test above has already reported it; what is left is to note the fix.
      needs_async = true;
    } else {
      report_refused_operation(operation, statement_text, diagnostics);
    }
  }
  // ASYNC belongs to the whole statement, so the other operations in it come under it too. The
  // flag is raised here and not cleared, so a written ASYNC stays.
  if (needs_async) alter.async = true;
}

void check_added_column_constraints(const qsql::AlterTable& alter, std::string_view statement_text,
                                    std::vector<Diagnostic>& diagnostics) {
  for (const Operation& operation : alter.operations) {
    const auto* added = qsql::get_if<Operation::AddColumn>(&operation.kind);
    if (added == nullptr) continue;
    const qsql::ColumnDef& column = added->column_def;
    // Looked up once by the column's name and shared by both findings.
    const std::uint64_t line = line_of(statement_text, column.name.value);
    // NOT NULL and DEFAULT share one finding: a column with both is reported once.
    if (has_option(column, [](const qsql::ColumnOption& option) {
          return qsql::holds_alternative<qsql::ColumnOption::NotNull>(option.kind) ||
                 qsql::holds_alternative<qsql::ColumnOption::Default>(option.kind);
        })) {
      report(diagnostics, RuleId::AddColumnConstraint, line,
             fmt::format("ADD COLUMN '{}' with inline DEFAULT or NOT NULL constraint is not supported in Quelvo.",
                         column.name.value),
             "Split into steps: CREATE TABLE with the column, or ADD COLUMN without constraints then backfill.",
             unfixable());
    }
    // A separate test, not an else: a column with DEFAULT and REFERENCES gets two findings.
    if (has_option(column, [](const qsql::ColumnOption& option) {
          return qsql::holds_alternative<qsql::Box<qsql::ForeignKeyConstraint>>(option.kind);
        })) {
      report(diagnostics, RuleId::AddColumnConstraint, line,
             fmt::format("ADD COLUMN '{}' with an inline foreign key is not supported in Quelvo.", column.name.value),
             "Add the column first. Then add the foreign key with NOT VALID and validate it asynchronously.",
             unfixable());
    }
  }
}

// The tree is mutable for check_alter_column, which may add an identity's CACHE; added keys are
// just read.
void check_alter_columns_and_keys(qsql::AlterTable& alter, std::string_view statement_text,
                                  std::vector<Diagnostic>& diagnostics) {
  for (Operation& operation : alter.operations) {
    if (auto* alter_column = qsql::get_if<Operation::AlterColumn>(&operation.kind)) {
      check_alter_column(*alter_column, statement_text, diagnostics);
    } else if (const auto* added = qsql::get_if<Operation::AddConstraint>(&operation.kind)) {
      check_added_key(*added, statement_text, diagnostics);
    }
  }
}

}  // namespace qlint
