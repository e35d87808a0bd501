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
  if (!text.ok()) {
    // The source text's parse replaces the edited statements.
    replace_chunk_text(parsed, parsed.chunk.text);
    return false;
  }
  replace_chunk_text_by_rendering(parsed, std::move(text).value());
  return true;
}

}  // namespace qlint
