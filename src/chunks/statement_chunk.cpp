#include "chunks/statement_chunk.h"

#include <string_view>

#include "chunks/statement_preview.h"

namespace qlint {

namespace {

// What follows the statement's text in a script: a meta-command ends at its
// line's end; a COPY statement's ";" is followed by its data, which carries
// its own line ends; any other statement ends with ";" and a line feed. One
// reading for both the appending and the sizing, so they cannot disagree.
std::string_view piece_ending(const StatementChunk& chunk) {
  if (chunk.meta_command) return "\n";
  return chunk.copy_data.empty() ? ";\n" : ";";
}

std::string_view piece_data(const StatementChunk& chunk) {
  return chunk.meta_command ? std::string_view{} : chunk.copy_data.view();
}

}  // namespace

void append_script_piece(std::string& script, const StatementChunk& chunk) {
  script += chunk.text;
  script += piece_ending(chunk);
  script += piece_data(chunk);
}

std::size_t script_piece_size(const StatementChunk& chunk) {
  return chunk.text.size() + piece_ending(chunk).size() + piece_data(chunk).size();
}

void place_in_chunk(std::vector<Diagnostic>& findings, const StatementChunk& chunk) {
  if (findings.empty()) return;
  const SharedText preview = preview_statement(chunk.text);
  for (Diagnostic& finding : findings) {
    finding.line += chunk.line - 1;
    finding.preview = preview;
  }
}

}  // namespace qlint
