/*
 * Walks the chunks of a script in order and reports transactions that Quelvo would refuse. One
 * optional block carries the state from chunk to chunk: an opening statement fills it, DDL and DML
 * statements raise its counts, and a commit or rollback empties it. The counts are judged at
 * commit, so a block still open after the last chunk gets no finding for them.
 */
#include "transaction_analysis.h"

#include <fmt/format.h>

#include <optional>

#include "rules/parse_error.h"
#include "statement_preview.h"

namespace qlint {

namespace {

const FixResult UNFIXABLE{FixResult::Unfixable{}};

// The two checks are independent. Two DDL and one DML give both findings, the DDL count first; one
// DDL and one DML give just the mixed one.
void close_committed_block(const TransactionBlock& block, std::vector<Diagnostic>& diagnostics) {
  if (block.ddl_count > 1) {
    diagnostics.push_back(
        multi_ddl_transaction_diagnostic(block.begin_line, block.ddl_count, block.begin_text, UNFIXABLE));
  }
  if (block.ddl_count >= 1 && block.dml_count >= 1) {
    diagnostics.push_back(mixed_ddl_dml_transaction_diagnostic(block.begin_line, block.ddl_count, block.dml_count,
                                                               block.begin_text, UNFIXABLE));
  }
}

// A finding about a whole block, placed at its opening chunk.
Diagnostic block_finding(RuleId rule, std::uint64_t line, std::string message, std::string_view suggestion,
                         FixResult fix_result, std::string_view statement) {
  Diagnostic diagnostic = new_diagnostic_fmt(rule, line, std::move(message), suggestion, std::move(fix_result));
  diagnostic.preview = preview_statement(statement);
  return diagnostic;
}

}  // namespace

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

// Both counts have the same type, so swapping them at a call compiles and yields a wrong message.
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

// `outlines` is read by the index of `chunks`, so it must be at least as long and in the same
// order.
void analyse_transactions(const std::vector<ParsedChunk>& chunks, const std::vector<ChunkOutline>& outlines,
                          std::vector<Diagnostic>& diagnostics) {
  std::optional<TransactionBlock> block;
  for (std::size_t i = 0; i < chunks.size(); ++i) {
    const StatementChunk& chunk = chunks[i].chunk;
    const ChunkOutline& outline = outlines[i];
    if (outline.parse_error) {
      // A parse failure is reported here when it falls inside a block. The block stays open with
      // its counts as they were, so a later commit still judges the statements that did parse.
      if (block) diagnostics.push_back(lint_transaction_parse_failure(chunk.line, *outline.parse_error, chunk.text));
      continue;
    }
    for (StatementClass statement_class : outline.classes) {
      switch (statement_class) {
        case StatementClass::Open:
          // A second opening inside a block changes nothing: the first one's line, text and counts
          // stay.
          if (!block) block = TransactionBlock{chunk.line, chunk.text};
          break;
        case StatementClass::Commit:
          if (block) close_committed_block(*block, diagnostics);
          // Without this, statements after the commit would go on counting towards the finished
          // block.
          block.reset();
          break;
        case StatementClass::Rollback:
          // Dropped without judging the counts, as nothing in the block is committed.
          block.reset();
          break;
        case StatementClass::Ddl:
          // DDL outside a block is not counted.
          if (block) ++block->ddl_count;
          break;
        case StatementClass::Dml:
          if (block) ++block->dml_count;
          break;
        case StatementClass::Other:
          break;
      }
    }
  }
}

}  // namespace qlint
