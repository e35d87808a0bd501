#include "engine/transaction_analysis.h"

#include <optional>

#include "rules/parse_error.h"
#include "rules/transaction_blocks.h"

namespace qlint {

namespace {

const FixResult UNFIXABLE{FixResult::Unfixable{}};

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

void analyse_transactions(const std::vector<OutputChunk>& chunks, std::vector<Diagnostic>& diagnostics) {
  std::optional<TransactionBlock> block;
  for (const auto& [chunk, outline] : chunks) {
    if (outline.parse_error) {
      if (block) diagnostics.push_back(lint_transaction_parse_failure(chunk.line, *outline.parse_error, chunk.text));
      continue;
    }
    for (StatementClass statement_class : outline.classes) {
      switch (statement_class) {
        case StatementClass::Open:
          if (!block) block = TransactionBlock{chunk.line, chunk.text};
          break;
        case StatementClass::Commit:
          if (block) close_committed_block(*block, diagnostics);
          block.reset();
          break;
        case StatementClass::Rollback:
          block.reset();
          break;
        case StatementClass::Ddl:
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
