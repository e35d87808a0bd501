/*
 * Follows one transaction at a time through the chunks, counting DDL and DML statements from the
 * opening one until a commit or rollback. The open block is kept between calls, so one object has
 * to see a script's chunks in order. A block still open after the last chunk yields no finding
 * about its counts.
 */
#include "engine/transaction_analysis.h"

#include "rules/parse_error.h"
#include "rules/transaction_blocks.h"

namespace qlint {

namespace {

const FixResult UNFIXABLE{FixResult::Unfixable{}};

// The two tests are independent: 2 DDL and 1 DML give both findings, 1 DDL and 1 DML only the
// mixed one.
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

}  // namespace

void TransactionAnalysis::see(const OutputChunk& output, std::vector<Diagnostic>& diagnostics) {
  const auto& [chunk, outline] = output;
  if (outline.parse_error) {
    // The block stays open with its counts, so a later COMMIT still judges the statements around
    // the failed chunk.
    if (block_) diagnostics.push_back(lint_transaction_parse_failure(chunk.line, *outline.parse_error, chunk.text));
    return;
  }
  for (StatementClass statement_class : outline.classes) {
    switch (statement_class) {
      case StatementClass::Open:
        // An opening inside an open block changes nothing: line, text and counts stay those of the
        // first.
        if (!block_) block_ = TransactionBlock{.begin_line = chunk.line, .begin_text = chunk.text};
        break;
      case StatementClass::Commit:
        if (block_) close_committed_block(*block_, diagnostics);
        block_.reset();
        break;
      case StatementClass::Rollback:
        block_.reset();
        break;
      case StatementClass::Ddl:
        if (block_) ++block_->ddl_count;
        break;
      case StatementClass::Dml:
        if (block_) ++block_->dml_count;
        break;
      case StatementClass::Other:
        break;
    }
  }
}

}  // namespace qlint
