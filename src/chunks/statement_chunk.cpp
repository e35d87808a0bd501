#include "chunks/statement_chunk.h"

#include "chunks/statement_preview.h"

namespace qlint {

std::string script_piece(const StatementChunk& chunk) {
  if (chunk.meta_command) return chunk.text + "\n";
  if (chunk.copy_data.empty()) return chunk.text + ";\n";
  return chunk.text + ";" + chunk.copy_data;
}

void place_in_chunk(std::vector<Diagnostic>& findings, const StatementChunk& chunk) {
  if (findings.empty()) return;
  const std::string preview = preview_statement(chunk.text);
  for (Diagnostic& finding : findings) {
    finding.line += chunk.line - 1;
    finding.preview = preview;
  }
}

}  // namespace qlint
