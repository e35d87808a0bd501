#include "rules/rendered_chunk.h"

#include "ast/ast_statements.h"
#include "util/writer.h"

namespace qlint {

qsql::Result<std::string> render_chunk_statements(const std::vector<qsql::Statement>& statements,
                                                  std::size_t source_size) {
  if (statements.empty()) return std::string();
  // The first rendering becomes the text itself. A plain rendering drops the
  // source's layout and seldom outgrows it; a fix that adds words gets a
  // little room.
  std::string text = TRY(qsql::render(statements.front(), qsql::RenderMode::Plain, qsql::StringBackslashes::Plain,
                                      source_size + source_size / 4));
  for (std::size_t i = 1; i < statements.size(); ++i) {
    text += ";\n";
    text += TRY(qsql::render(statements[i]));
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
  qsql::Result<std::string> text = render_chunk_statements(parsed.parse.value(), parsed.chunk.text.size());
  if (!text.ok()) {
    // The source text's parse replaces the edited statements.
    replace_chunk_text(parsed, parsed.chunk.text);
    return false;
  }
  replace_chunk_text_by_rendering(parsed, std::move(text).value());
  return true;
}

qsql::Result<std::vector<std::string>> statements_to_strings(const std::vector<qsql::Statement>& statements) {
  std::vector<std::string> texts;
  for (const qsql::Statement& statement : statements) texts.push_back(TRY(qsql::render(statement)));
  return texts;
}

}  // namespace qlint
