/*
 * Applies two checks to one foreign key: one only reports, the other edits the constraint in place
 * and reports what it removed. Both append to the same diagnostics, and a key can draw a finding
 * from each.
 */
#include "rules/foreign_key_check.h"

#include <fmt/format.h>

#include "ast/constraint.h"
#include "rules/rule_report.h"

namespace qlint {

namespace {

void check_match_partial(const qsql::ForeignKeyConstraint& foreign_key, std::string_view statement_text,
                         std::vector<Diagnostic>& diagnostics) {
  if (foreign_key.match_kind != qsql::ConstraintReferenceMatchKind::Partial) return;
  report(diagnostics, RuleId::ForeignKeyMatchPartial, line_of(statement_text, "match partial"),
         "PostgreSQL does not implement foreign key MATCH PARTIAL; Solvane Quelvo inherits this behavior.",
         "Use MATCH SIMPLE or MATCH FULL.", unfixable());
}

void remove_enforcement(qsql::ForeignKeyConstraint& foreign_key, std::string_view statement_text,
                        std::vector<Diagnostic>& diagnostics) {
  std::optional<qsql::ConstraintCharacteristics>& characteristics = foreign_key.characteristics;
  // Deferrability may be given without an enforcement clause; such a key is left as it is.
  if (!characteristics || !characteristics->enforced) return;
  // Copied before the reset, since the message and the kind of fix below depend on it.
  const bool enforced = *characteristics->enforced;
  characteristics->enforced.reset();
  // Characteristics left with nothing set are dropped whole; DEFERRABLE NOT ENFORCED keeps its
  // DEFERRABLE.
  if (!characteristics->deferrable && !characteristics->initially) characteristics.reset();
  const std::string_view clause = enforced ? "ENFORCED" : "NOT ENFORCED";
  // Dropping ENFORCED changes nothing, whereas dropping NOT ENFORCED means the key will be
  // enforced after all, hence the warning.
  report(diagnostics, RuleId::ForeignKeyEnforced, line_of(statement_text, "enforced"),
         fmt::format("Foreign key {} is not supported in Quelvo.", clause),
         "Remove the enforcement clause. Solvane Quelvo foreign keys are always enforced.",
         enforced ? fixed("Removed redundant ENFORCED clause")
                  : fixed_with_warning("Removed NOT ENFORCED clause; Solvane Quelvo will enforce the foreign key"));
}

}  // namespace

void check_foreign_key(qsql::ForeignKeyConstraint& foreign_key, std::string_view statement_text,
                       std::vector<Diagnostic>& diagnostics) {
  check_match_partial(foreign_key, statement_text, diagnostics);
  remove_enforcement(foreign_key, statement_text, diagnostics);
}

}  // namespace qlint
