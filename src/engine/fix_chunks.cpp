/*
 * Runs the whole-file passes over the complete chunk list, then the checks chunk by chunk, and
 * last the transaction split, all sharing one findings list.
 */
#include "engine/fix_chunks.h"

#include "ast/ast_statements.h"
#include "engine/check_chunks.h"
#include "engine/transaction_split.h"
#include "rules/whole_file_passes.h"

namespace qlint {

FixOutput fix_chunks(std::vector<StatementChunk> source_chunks) {
  return fix_parsed_chunks(
      parse_chunks(std::move(source_chunks), read_by_whole_file_passes<Road::Fix>, check_ahead<Road::Fix>));
}

FixOutput fix_parsed_chunks(std::vector<ParsedChunk> chunks) {
  std::vector<Diagnostic> diagnostics;
  run_whole_file_passes(chunks, Road::Fix, diagnostics);
  ScriptChunks script;
  TransactionMarks marks;
  check_chunks(std::move(chunks), Road::Fix, diagnostics, [&](OutputChunk chunk) {
    // Each call adds one chunk and one mark, so both lists keep equal length and order; a chunk
    // the checks drop adds to neither.
    script.push_back(std::move(chunk.chunk));
    marks.push_back(transaction_mark(std::move(chunk.outline)));
  });
  split_transactions(script, std::move(marks), diagnostics);
  return FixOutput{FixedScript(std::move(script)), std::move(diagnostics)};
}

}  // namespace qlint
