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
  std::vector<OutputChunk> output;
  output.reserve(chunks.size());
  check_chunks(std::move(chunks), Road::Fix, diagnostics,
               [&output](OutputChunk chunk) { output.push_back(std::move(chunk)); });
  split_transactions(output, diagnostics);
  std::size_t fixed_size = 0;
  for (const OutputChunk& piece : output) fixed_size += script_piece_size(piece.chunk) + 1;
  std::string fixed_sql;
  fixed_sql.reserve(fixed_size);
  for (const OutputChunk& piece : output) {
    if (!fixed_sql.empty()) fixed_sql += '\n';
    append_script_piece(fixed_sql, piece.chunk);
  }
  return FixOutput{std::move(fixed_sql), std::move(diagnostics)};
}

}  // namespace qlint
