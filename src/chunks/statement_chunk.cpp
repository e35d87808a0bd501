#include "chunks/statement_chunk.h"

#include "chunks/statement_preview.h"

namespace qlint {

void append_script_piece(std::string& script, const StatementChunk& chunk) {
  script += chunk.text;
  if (chunk.meta_command) {
    script += '\n';
  } else if (chunk.copy_data.empty()) {
    script += ";\n";
  } else {
    script += ';';
    script += chunk.copy_data;
  }
}

std::size_t script_piece_size(const StatementChunk& chunk) {
  if (chunk.meta_command) return chunk.text.size() + 1;
  if (chunk.copy_data.empty()) return chunk.text.size() + 2;
  return chunk.text.size() + 1 + chunk.copy_data.size();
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
