/*
 * Builds the two findings about an explicit transaction block. The caller brings the line, the
 * counts and the fix result ready made; nothing here counts statements or looks at a tree. Both
 * public functions choose a rule, a message and a suggestion, then go through one helper that adds
 * the preview of the block's opening statement.
 */
#include "rules/transaction_blocks.h"

#include <fmt/format.h>

#include "chunks/statement_preview.h"

namespace qlint {

namespace {

// A finding about a whole block, placed at its opening chunk.
Diagnostic block_finding(RuleId rule, std::uint64_t line, std::string message, std::string_view suggestion,
                         FixResult fix_result, std::string_view statement) {
  Diagnostic diagnostic = new_diagnostic(rule, line, std::move(message), suggestion, std::move(fix_result));
  diagnostic.preview = preview_statement(statement);
  return diagnostic;
}

}  // namespace

// The count is printed as given: 3 yields "Transaction contains 3 DDL statements." It is not
// compared with one here, so the caller decides when a block breaks the rule.
Diagnostic multi_ddl_transaction_diagnostic(std::uint64_t line, std::uint64_t ddl_count, std::string_view statement,
                                            FixResult fix_result) {
  return block_finding(
      RuleId::MultiDdlTransaction, line,
      fmt::format("Transaction contains {} DDL statements. Quelvo supports only one DDL statement per transaction.",
                  ddl_count),
      "Split into separate transactions: wrap each DDL statement in its own BEGIN/COMMIT block. Note: this changes "
      "semantics — the original transaction's atomicity guarantee is lost. If a later statement fails, earlier "
      "statements remain committed.",
      std::move(fix_result), statement);
}

// Both counts have the same type, so swapped arguments would still compile; 2 and 5 must read "(2
// DDL, 5 DML)".
Diagnostic mixed_ddl_dml_transaction_diagnostic(std::uint64_t line, std::uint64_t ddl_count, std::uint64_t dml_count,
                                                std::string_view statement, FixResult fix_result) {
  return block_finding(
      RuleId::MixedDdlDmlTransaction, line,
      fmt::format("Transaction mixes DDL and DML ({} DDL, {} DML). Quelvo does not allow DDL and DML in the same "
                  "transaction.",
                  ddl_count, dml_count),
      "Split into separate transactions so each BEGIN/COMMIT block contains either DDL or DML, not both. Note: this "
      "changes semantics — the original transaction's atomicity guarantee is lost. If a later statement fails, "
      "earlier statements remain committed.",
      std::move(fix_result), statement);
}

}  // namespace qlint
