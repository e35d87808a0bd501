/*
 * Applies the sequence and statistics rules to whole parsed statements, correcting them in place
 * and reporting what was found. CREATE SEQUENCE and the option-setting form of ALTER SEQUENCE
 * share one path, which hands the type and the CACHE values to the checks in sequence_checks.
 * Supplying an absent CACHE is a separate step worded for CREATE SEQUENCE; the ALTER path does not
 * call it. Statistics targets are handled on their own.
 */
#include "rules/cache_option.h"
#include "rules/sequence_rules.h"

#include <fmt/format.h>

#include "ast/ast_statements.h"
#include "rules/integer_literal.h"
#include "rules/rule_report.h"
#include "rules/sequence_checks.h"

namespace qlint {

namespace {

constexpr std::string_view STATISTICS_KEYWORD = "set statistics";

// The minus is an operator applied to the literal 1, not part of the number's text.
qsql::Expr minus_one() {
  return qsql::Expr{qsql::Expr::UnaryOp{
      qsql::UnaryOperator::Minus,
      qsql::Expr{qsql::ValueWithSpan{qsql::Value{qsql::Value::Number{"1", false}}, {}}}}};
}

}  // namespace

void check_sequence_definition(std::optional<qsql::DataType>& data_type, std::vector<qsql::SequenceOptions>& options,
                               std::string_view label, std::string_view statement_text,
                               std::vector<Diagnostic>& diagnostics) {
  // An unwritten type stays unwritten, since PostgreSQL makes a sequence created without AS a
  // bigint.
  if (data_type) check_sequence_type(*data_type, label, statement_text, diagnostics);
  check_cache_value(RuleId::SequenceCache, options, statement_text, diagnostics);
}

void check_alter_sequence(qsql::AlterSequence& sequence, std::string_view statement_text,
                          std::vector<Diagnostic>& diagnostics) {
  // Other operations, such as a change of owner, carry neither a type nor a CACHE.
  auto* options = qsql::get_if<qsql::AlterSequenceOperation::Options>(&sequence.operation.kind);
  if (options == nullptr) return;
  check_sequence_definition(options->data_type, options->sequence_options, "ALTER SEQUENCE", statement_text,
                            diagnostics);
}

void check_statistics_target(qsql::AlterStatistics& statistics, std::string_view statement_text,
                             std::vector<Diagnostic>& diagnostics) {
  auto* set = qsql::get_if<qsql::AlterStatisticsOperation::SetStatistics>(&statistics.operation.kind);
  if (set == nullptr) return;
  // An empty target stands for DEFAULT. The -1 put in its place is within the range tested below,
  // so this case is finished here.
  if (!set->target) {
    set->target = minus_one();
    report(diagnostics, RuleId::StatisticsTarget, line_of(statement_text, STATISTICS_KEYWORD),
           "SET STATISTICS DEFAULT is not supported in Quelvo.",
           "Use SET STATISTICS -1 to restore the default statistics target.",
           fixed("Changed SET STATISTICS DEFAULT to SET STATISTICS -1"));
    return;
  }
  const std::optional<std::int64_t> target = expr_as_i64(*set->target);
  // Both ends are inclusive: -1, 0 and 100 pass, while -2 and 101 are reported and kept as
  // written. A target that cannot be read as an integer passes without a finding.
  if (!target || (*target >= -1 && *target <= 100)) return;
  report(diagnostics, RuleId::StatisticsTarget, line_of(statement_text, STATISTICS_KEYWORD),
         fmt::format("The statistics target {} is outside Quelvo's range of -1 to 100.", *target),
         "Use a statistics target from 0 to 100, or -1 for the default target.", unfixable());
}

void add_missing_sequence_cache(std::vector<qsql::SequenceOptions>& options, std::string_view statement_text,
                                std::vector<Diagnostic>& diagnostics) {
  // Any CACHE at all ends the work here, even an unacceptable CACHE 20, which check_cache_value
  // reports under its own rule.
  if (has_cache_option(options)) return;
  options.push_back(cache_option(1));
  report(diagnostics, RuleId::SequenceCacheMissing, line_of(statement_text, "create sequence"),
         "CREATE SEQUENCE without explicit CACHE clause is not supported in Quelvo.",
         "Add an explicit CACHE 1 or CACHE 65536 clause.", fixed("Added CACHE 1 to CREATE SEQUENCE"));
}

}  // namespace qlint
