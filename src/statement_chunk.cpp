#include "statement_chunk.h"

namespace qlint {

std::string script_piece(const StatementChunk& chunk) {
  if (chunk.meta_command) return chunk.text + "\n";
  if (chunk.copy_data.empty()) return chunk.text + ";\n";
  return chunk.text + ";" + chunk.copy_data;
}

void place_in_chunk(std::vector<Diagnostic>& findings, const StatementChunk& chunk) {
  for (Diagnostic& finding : findings) {
    finding.line += chunk.line - 1;
    finding.statement = chunk.text;
  }
}

}  // namespace qlint
