#include "rules/rendered_chunk.h"

#include "ast/ast_statements.h"
#include "rules/name_match.h"

namespace qlint {

qsql::Result<std::string> render_chunk_statements(const std::vector<qsql::Statement>& statements) {
  const std::vector<std::string> pieces = TRY(statements_to_strings(statements));
  std::string text;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) text += ";\n";
    text += pieces[i];
  }
  return text;
}

bool rewrite_statements(ParsedChunk& parsed, const std::function<bool(std::vector<qsql::Statement>&)>& edit) {
  const bool released = parsed.released;
  restore_parse(parsed);
  if (!parsed.parse.ok() || !edit(parsed.parse.value())) {
    if (released) release_parse(parsed);
    return false;
  }
  qsql::Result<std::string> text = render_chunk_statements(parsed.parse.value());
  // The new text's own parse replaces the edited statements; a failed
  // rendering puts the source text's parse back.
  replace_chunk_text(parsed, text.ok() ? ChunkText(std::move(text).value()) : parsed.chunk.text);
  return text.ok();
}

}  // namespace qlint
