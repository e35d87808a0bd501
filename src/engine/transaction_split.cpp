#include "engine/transaction_split.h"

#include <algorithm>
#include <optional>

#include "engine/transaction_analysis.h"
#include "rules/parse_error.h"
#include "rules/transaction_blocks.h"

namespace qlint {

namespace {

constexpr std::string_view MULTI_DDL_DETAIL =
    "Split multi-DDL transaction into individual BEGIN/COMMIT blocks; atomicity guarantee LOST — if a later statement "
    "fails after fix, earlier statements remain committed. Review carefully before applying.";
constexpr std::string_view MIXED_DETAIL =
    "Split mixed DDL+DML transaction; atomicity guarantee LOST — if a later statement fails after fix, earlier "
    "statements remain committed. Review carefully before applying.";

bool has(const ChunkOutline& outline, StatementClass statement_class) {
  return std::find(outline.classes.begin(), outline.classes.end(), statement_class) != outline.classes.end();
}

// The chunk's only class that counts: the first of close, open, DDL and DML.
std::optional<StatementClass> fix_class(const ChunkOutline& outline) {
  if (has(outline, StatementClass::Commit)) return StatementClass::Commit;
  if (has(outline, StatementClass::Rollback)) return StatementClass::Rollback;
  for (StatementClass statement_class : {StatementClass::Open, StatementClass::Ddl, StatementClass::Dml}) {
    if (has(outline, statement_class)) return statement_class;
  }
  return std::nullopt;
}

// Where the block opened at `begin` ends with COMMIT, with its counts filled
// in; nothing when it is never closed, rolled back, or holds a chunk that did
// not parse.
std::optional<std::size_t> committed_end(const std::vector<OutputChunk>& output, std::size_t begin,
                                         TransactionBlock& block, std::vector<Diagnostic>& diagnostics) {
  for (std::size_t q = begin + 1; q < output.size(); ++q) {
    const OutputChunk& at = output[q];
    if (at.outline.parse_error) {
      diagnostics.push_back(fix_transaction_parse_failure(at.chunk.line, *at.outline.parse_error, at.chunk.text));
      return std::nullopt;
    }
    const std::optional<StatementClass> statement_class = fix_class(at.outline);
    if (statement_class == StatementClass::Commit) return q;
    if (statement_class == StatementClass::Rollback) return std::nullopt;
    if (statement_class == StatementClass::Open) block.nested_begins.push_back(q);
    if (statement_class == StatementClass::Ddl) block.ddl_chunks.push_back(q);
    if (statement_class == StatementClass::Dml) ++block.dml_count;
  }
  return std::nullopt;
}

std::vector<OutputChunk> split_block(std::vector<OutputChunk>& output, std::size_t begin, std::size_t end,
                                     const TransactionBlock& block) {
  std::vector<OutputChunk> replacement;
  std::vector<OutputChunk> pending;
  auto wrap = [&](std::vector<OutputChunk>& group) {
    replacement.push_back(OutputChunk{StatementChunk{block.begin_line, block.begin_text}, {}});
    for (OutputChunk& chunk : group) replacement.push_back(std::move(chunk));
    replacement.push_back(OutputChunk{StatementChunk{block.begin_line, "COMMIT"}, {}});
    group.clear();
  };
  // Both position lists were recorded in ascending order.
  std::size_t next_nested = 0;
  std::size_t next_ddl = 0;
  auto at = [](const std::vector<std::size_t>& positions, std::size_t& next, std::size_t r) {
    const bool found = next < positions.size() && positions[next] == r;
    if (found) ++next;
    return found;
  };
  for (std::size_t r = begin + 1; r < end; ++r) {
    if (at(block.nested_begins, next_nested, r)) continue;
    if (!at(block.ddl_chunks, next_ddl, r)) {
      pending.push_back(std::move(output[r]));
      continue;
    }
    if (!pending.empty()) wrap(pending);
    std::vector<OutputChunk> alone;
    alone.push_back(std::move(output[r]));
    wrap(alone);
  }
  if (!pending.empty()) wrap(pending);
  return replacement;
}

void report_split(const TransactionBlock& block, std::vector<Diagnostic>& diagnostics) {
  if (block.ddl_count > 1) {
    diagnostics.push_back(multi_ddl_transaction_diagnostic(
        block.begin_line, block.ddl_count, block.begin_text,
        FixResult{FixResult::FixedWithWarning{std::string(MULTI_DDL_DETAIL)}}));
  }
  if (block.ddl_count >= 1 && block.dml_count > 0) {
    diagnostics.push_back(mixed_ddl_dml_transaction_diagnostic(
        block.begin_line, block.ddl_count, block.dml_count, block.begin_text,
        FixResult{FixResult::FixedWithWarning{std::string(MIXED_DETAIL)}}));
  }
}

}  // namespace

void split_transactions(std::vector<OutputChunk>& output, std::vector<Diagnostic>& diagnostics) {
  // Blocks are found on the list as it came; split ones are rebuilt into
  // `result`, so that each split costs its own length only.
  std::vector<OutputChunk> result;
  std::size_t copied = 0;
  std::size_t p = 0;
  while (p < output.size()) {
    if (output[p].outline.parse_error || !has(output[p].outline, StatementClass::Open)) {
      ++p;
      continue;
    }
    TransactionBlock block{output[p].chunk.line, output[p].chunk.text};
    const std::optional<std::size_t> end = committed_end(output, p, block, diagnostics);
    block.ddl_count = block.ddl_chunks.size();
    if (!end) {
      ++p;
      continue;
    }
    if (block.ddl_count <= 1 && (block.ddl_count == 0 || block.dml_count == 0)) {
      p = *end + 1;
      continue;
    }
    for (; copied < p; ++copied) result.push_back(std::move(output[copied]));
    for (OutputChunk& chunk : split_block(output, p, *end, block)) result.push_back(std::move(chunk));
    report_split(block, diagnostics);
    p = copied = *end + 1;
  }
  if (copied == 0) return;
  for (; copied < output.size(); ++copied) result.push_back(std::move(output[copied]));
  output = std::move(result);
}

}  // namespace qlint
