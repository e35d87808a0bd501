/*
 * Enforces the BIGINT type and the permitted CACHE values on sequence options that are already
 * parsed. The checks edit the syntax tree they are given in place and append a diagnostic for what
 * they changed or could not judge; a value that already conforms leaves no trace. The statement's
 * text serves only to find the line to report, while the identity case gets its line from the
 * caller. Messages quote the old value, so it is read before the tree is overwritten.
 */
#include "rules/cache_option.h"
#include "rules/sequence_checks.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "ast/ast_statements.h"
#include "rules/integer_literal.h"
#include "rules/rule_report.h"
#include "util/writer.h"

namespace qlint {

namespace {

constexpr std::string_view CACHE_SUGGESTION =
    "Use CACHE 1 for sequential behavior or CACHE 65536+ for high-throughput.";

// The range between the two permitted settings is refused along with zero and negatives: 1 and
// 65536 pass, while 0, 2 and 65535 do not.
bool is_accepted_cache(std::int64_t value) { return value == 1 || value >= 65536; }

void check_one_cache(RuleId rule, qsql::SequenceOptions& option, std::string_view statement_text,
                     std::vector<Diagnostic>& diagnostics) {
  auto* cache = qsql::get_if<qsql::SequenceOptions::Cache>(&option.kind);
  if (cache == nullptr) return;
  // Without a readable integer there is nothing to compare, so the option stays as written and the
  // finding is marked unfixable.
  const std::optional<std::int64_t> value = expr_as_i64(cache->value);
  if (!value) {
    report(diagnostics, rule, line_of(statement_text, "cache"),
           fmt::format("CACHE value '{}' could not be validated for Quelvo. Only CACHE 1 or CACHE >= 65536 are "
                       "allowed.",
                       qsql::to_string(cache->value)),
           CACHE_SUGGESTION, unfixable());
    return;
  }
  if (is_accepted_cache(*value)) return;
  // This overwrites the option that `cache` points into, so `cache` must not be read for the old
  // value from here on; the messages below use the number copied out earlier.
  option = cache_option(1);
  report(diagnostics, rule, line_of(statement_text, "cache"),
         fmt::format("CACHE value {} is invalid in Quelvo. Only CACHE 1 or CACHE >= 65536 are allowed.", *value),
         CACHE_SUGGESTION,
         fixed_with_warning(
             fmt::format("Changed CACHE {} to CACHE 1 — consider CACHE 65536 for high-throughput workloads", *value)));
}

}  // namespace

bool is_bigint(const qsql::DataType& data_type) {
  return qsql::holds_alternative<qsql::DataType::Int8>(data_type.kind) ||
         qsql::holds_alternative<qsql::DataType::BigInt>(data_type.kind);
}

// Tests presence only: CACHE 20 counts as present, and its value is left to check_cache_value. An
// empty list gives false.
bool has_cache_option(const std::vector<qsql::SequenceOptions>& options) {
  return std::any_of(options.begin(), options.end(), [](const qsql::SequenceOptions& option) {
    return qsql::holds_alternative<qsql::SequenceOptions::Cache>(option.kind);
  });
}

void check_sequence_type(qsql::DataType& data_type, std::string_view label, std::string_view statement_text,
                         std::vector<Diagnostic>& diagnostics) {
  if (is_bigint(data_type)) return;
  // Both messages name the old type, so its text is taken before the assignment below replaces it.
  const std::string type_text = qsql::to_string(data_type);
  data_type = qsql::DataType{qsql::DataType::BigInt{}};
  report(diagnostics, RuleId::SequenceType, line_of(statement_text, label),
         fmt::format("{} with type {} is not supported in Quelvo. Only BIGINT is supported.", label, type_text),
         "Use AS BIGINT or omit the type clause (defaults to BIGINT).",
         fixed_with_warning(fmt::format("Changed sequence type from {} to BIGINT — verify application code "
                                        "consuming this sequence handles the wider 8-byte range",
                                        type_text)));
}

void check_cache_value(RuleId rule, std::vector<qsql::SequenceOptions>& options, std::string_view statement_text,
                       std::vector<Diagnostic>& diagnostics) {
  // Options are visited by reference so that a replacement lands in the caller's list at the same
  // position; a repeated CACHE is checked each time.
  for (qsql::SequenceOptions& option : options) check_one_cache(rule, option, statement_text, diagnostics);
}

void add_identity_cache(std::optional<std::vector<qsql::SequenceOptions>>& options, const qsql::Ident& column,
                        std::uint64_t line, std::vector<Diagnostic>& diagnostics) {
  if (!options) options.emplace();
  // The option is appended without looking for an existing one, so the caller must first make sure
  // that the identity has no CACHE.
  options->push_back(cache_option(1));
  const std::string name = qsql::to_string(column);
  report(diagnostics, RuleId::IdentityCacheMissing, line,
         fmt::format("Identity column `{}` without explicit CACHE clause is not supported in Quelvo.", name),
         "Add an explicit CACHE 1 or CACHE 65536 clause to the identity definition.",
         fixed(fmt::format("Added CACHE 1 to identity column `{}`", name)));
}

}  // namespace qlint
