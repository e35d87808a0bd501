/*
 * Finds committed transactions that need splitting and rebuilds them as several shorter ones. Each
 * chunk is first reduced to a mark; the walk then reads script and marks by the same index, scans
 * ahead from each opening chunk for its COMMIT, and records on the way the positions the rebuild
 * needs. Chunks are moved into a new list that replaces the script at the end, so recorded
 * positions refer to the list as it came. Counts here are of chunks, not of statements.
 */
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
StatementClass counted_class(const ChunkOutline& outline) {
  // The order of this list is the precedence: a chunk with the classes Ddl and Commit counts as
  // Commit, so it ends a block and its DDL is not counted.
  for (StatementClass statement_class : {StatementClass::Commit, StatementClass::Rollback, StatementClass::Open,
                                         StatementClass::Ddl, StatementClass::Dml}) {
    if (has(outline, statement_class)) return statement_class;
  }
  return StatementClass::Other;
}

// Where the block opened at `begin` ends with COMMIT, with its counts filled
// in; nothing when it is never closed, rolled back, or holds a chunk that did
// not parse.
std::optional<std::size_t> committed_end(const ScriptChunks& script, const TransactionMarks& marks, std::size_t begin,
                                         TransactionBlock& block, std::vector<Diagnostic>& diagnostics) {
  for (std::size_t q = begin + 1; q < script.size(); ++q) {
    // A chunk that did not parse has no classes to go by, so the block is given up and left as
    // written.
    if (marks[q].parse_error) {
      diagnostics.push_back(fix_transaction_parse_failure(script[q].line, *marks[q].parse_error, script[q].text));
      return std::nullopt;
    }
    const StatementClass statement_class = marks[q].counted;
    if (statement_class == StatementClass::Commit) return q;
    if (statement_class == StatementClass::Rollback) return std::nullopt;
    // A nested opening does not start a block of its own here; the first COMMIT ends the outer
    // one. Its position is kept so that the rebuild can leave it out, as each group gets an
    // opening anyway.
    if (statement_class == StatementClass::Open) block.nested_begins.push_back(q);
    if (statement_class == StatementClass::Ddl) block.ddl_chunks.push_back(q);
    if (statement_class == StatementClass::Dml) ++block.dml_count;
  }
  return std::nullopt;
}

// Moves the chunks strictly between `begin` and `end` into groups, each with its own opening and
// COMMIT. For BEGIN, INSERT a, INSERT b, CREATE c, CREATE d, INSERT e, COMMIT the groups are {a,
// b}, {c}, {d} and {e}, 13 chunks in all. The moved slots of `script` must not be read again; the
// caller goes on after `end`.
std::vector<StatementChunk> split_block(ScriptChunks& script, std::size_t begin, std::size_t end,
                                        const TransactionBlock& block) {
  std::vector<StatementChunk> replacement;
  std::vector<StatementChunk> pending;
  auto wrap = [&](std::vector<StatementChunk>& group) {
    // The opening repeats the block's own text, with whatever options it carries, and both added
    // chunks take the line of the original opening.
    replacement.push_back(StatementChunk{block.begin_line, block.begin_text, {}, false});
    for (StatementChunk& chunk : group) replacement.push_back(std::move(chunk));
    replacement.push_back(StatementChunk{block.begin_line, "COMMIT", {}, false});
    // Clearing makes `pending` ready for the next run; its chunks were just moved from.
    group.clear();
  };
  // Both position lists were recorded in ascending order.
  std::size_t next_nested = 0;
  std::size_t next_ddl = 0;
  // `r` only rises and the lists ascend, so one cursor per list is enough: a position is compared
  // until it is met, then passed for good.
  auto at = [](const std::vector<std::size_t>& positions, std::size_t& next, std::size_t r) {
    const bool found = next < positions.size() && positions[next] == r;
    if (found) ++next;
    return found;
  };
  for (std::size_t r = begin + 1; r < end; ++r) {
    if (at(block.nested_begins, next_nested, r)) continue;
    if (!at(block.ddl_chunks, next_ddl, r)) {
      pending.push_back(std::move(script[r]));
      continue;
    }
    // The run before a DDL chunk has to go out first, or the statements would change order.
    if (!pending.empty()) wrap(pending);
    std::vector<StatementChunk> alone;
    alone.push_back(std::move(script[r]));
    wrap(alone);
  }
  // The chunks after the last DDL chunk have no later one to flush them.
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

TransactionMark transaction_mark(ChunkOutline outline) {
  TransactionMark mark;
  // Only the error string is moved out of the outline; the class list is still whole for the two
  // reads below.
  if (outline.parse_error) mark.parse_error = std::make_unique<std::string>(std::move(*outline.parse_error));
  mark.counted = counted_class(outline);
  mark.opens = has(outline, StatementClass::Open);
  return mark;
}

void split_transactions(ScriptChunks& script, TransactionMarks marks, std::vector<Diagnostic>& diagnostics) {
  // Blocks are found on the list as it came; split ones are rebuilt into
  // `result`, so that each split costs its own length only.
  ScriptChunks result;
  std::size_t copied = 0;
  std::size_t p = 0;
  while (p < script.size()) {
    if (marks[p].parse_error || !marks[p].opens) {
      ++p;
      continue;
    }
    TransactionBlock block{.begin_line = script[p].line, .begin_text = script[p].text};
    const std::optional<std::size_t> end = committed_end(script, marks, p, block, diagnostics);
    block.ddl_count = block.ddl_chunks.size();
    if (!end) {
      // Steps on by one chunk, not past the scanned ones, so that an opening further along gets a
      // search of its own.
      ++p;
      continue;
    }
    // Left whole: 1 DDL with no DML, or any number of DML with no DDL. Split: 2 DDL, or 1 DDL with
    // 1 DML.
    if (block.ddl_count <= 1 && (block.ddl_count == 0 || block.dml_count == 0)) {
      p = *end + 1;
      continue;
    }
    // `copied` is the first chunk not yet handed over; this moves the untouched stretch between
    // the last split block and this one.
    for (; copied < p; ++copied) result.push_back(std::move(script[copied]));
    for (StatementChunk& chunk : split_block(script, p, *end, block)) result.push_back(std::move(chunk));
    report_split(block, diagnostics);
    p = copied = *end + 1;
  }
  // A split sets `copied` past its COMMIT, so zero means that nothing was split or moved and the
  // script stands as it is.
  if (copied == 0) return;
  for (; copied < script.size(); ++copied) result.push_back(std::move(script[copied]));
  script = std::move(result);
}

}  // namespace qlint
