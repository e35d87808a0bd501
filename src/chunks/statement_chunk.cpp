#include "chunks/statement_chunk.h"

#include <string_view>

#include "chunks/statement_preview.h"
#include "text/psql_script.h"

namespace qlint {

// What follows the statement's text: a meta-command ends at its line's end,
// and a \copy's rows follow with that line end; a COPY statement's ";" is
// followed by its data, which carries its own line ends; any other statement
// ends with ";" and a line feed.
std::array<std::string_view, 3> script_piece(const StatementChunk& chunk) {
  if (chunk.meta_command) {
    if (chunk.copy_data.empty()) return {chunk.text.view(), "\n", {}};
    return {chunk.text.view(), {}, chunk.copy_data.view()};
  }
  if (chunk.copy_data.empty()) return {chunk.text.view(), ";\n", {}};
  return {chunk.text.view(), ";", chunk.copy_data.view()};
}

bool starts_database(const StatementChunk& chunk) {
  return chunk.meta_command && is_connect_command(chunk.text);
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
