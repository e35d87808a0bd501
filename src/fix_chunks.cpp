/*
 * Turns a list of chunks into the fixed script and its findings. The chunks are parsed, go through
 * the whole-file pass, and are then checked one by one in order, sharing a record of known tables
 * that grows as they pass. Each kept chunk goes to the output with its outline, which the
 * transaction split needs before the pieces are joined.
 */
#include "fix_chunks.h"

#include <algorithm>

#include "ast/ast_statements.h"
#include "engine_findings.h"
#include "rules/known_tables.h"
#include "rules/mod.h"
#include "rules/name_match.h"
#include "rules/rendered_chunk.h"
#include "rules/whole_file_passes.h"
#include "statement_class.h"
#include "transaction_split.h"
#include "utf8.h"

namespace qlint {

namespace {

// Stops at the first other byte from the end: "a;;" becomes "a", but "a; " with its trailing space
// stays as it is.
std::string without_trailing_semicolons(std::string text) {
  while (!text.empty() && text.back() == ';') text.pop_back();
  return text;
}

// A chunk is dropped when it holds no statement, or when the checks removed
// every operation of its leading ALTER TABLE.
bool is_dropped(const std::vector<qsql::Statement>& statements) {
  // Tested first because `front()` below needs a statement to look at.
  if (statements.empty()) return true;
  const auto* alter = qsql::get_if<qsql::Box<qsql::AlterTable>>(&statements.front().kind);
  return alter != nullptr && (*alter)->operations.empty();
}

bool any_applied(const std::vector<Diagnostic>& findings) {
  return std::any_of(findings.begin(), findings.end(),
                     [](const Diagnostic& finding) { return !finding.fix_result.is_unfixable(); });
}

// The chunk as it goes into the fixed script: its source text unless one of
// its findings was fixed, then the rendering of its edited statements.
OutputChunk fixed_chunk(const StatementChunk& chunk, const qsql::Result<std::vector<qsql::Statement>>& parsed,
                        std::vector<Diagnostic>& found) {
  // Outlined before the text is replaced, because the outline has to match the text that `parsed`
  // came from.
  OutputChunk out{chunk, outline_of_chunk(chunk.text, parsed)};
  if (any_applied(found)) {
    qsql::Result<std::string> text = render_chunk_statements(parsed.value());
    if (text.ok()) {
      out.chunk.text = std::move(text).value();
      return out;
    }
    // When rendering fails the source text is kept, and the failure joins the chunk's findings;
    // that is why `found` is taken by mutable reference.
    found.push_back(render_failure(chunk.line, text.error(), chunk.text));
  }
  out.chunk.text = without_trailing_semicolons(std::move(out.chunk.text));
  return out;
}

void fix_chunk(StatementChunk chunk, ChunkParse& parsed, KnownTables& tables, std::vector<OutputChunk>& output,
               std::vector<Diagnostic>& diagnostics) {
  if (chunk.meta_command) {
    record_tables(chunk, {}, tables);
    push_diagnostic(diagnostics, meta_command_kept(chunk.line, chunk.text));
    // The empty outline carries neither a class nor an error, so inside a transaction the chunk
    // neither counts nor stops a split.
    output.push_back(OutputChunk{std::move(chunk), {}});
    return;
  }
  if (is_blank(chunk.text)) {
    output.push_back(OutputChunk{std::move(chunk), {}});
    return;
  }
  if (!parsed.ok()) {
    push_diagnostic(diagnostics, parse_failure(chunk.line, parsed.error(), chunk.text));
    // Built before the text is moved from and stripped. It carries the parse error, which keeps a
    // transaction around this chunk from being split.
    ChunkOutline outline = outline_of_chunk(chunk.text, parsed);
    chunk.text = without_trailing_semicolons(std::move(chunk.text));
    output.push_back(OutputChunk{std::move(chunk), std::move(outline)});
    return;
  }
  std::vector<Diagnostic> found;
  for (qsql::Statement& statement : parsed.value()) check_statement(statement, chunk.text, found, &tables);
  // Recorded after the checks, so that they run before the chunk's own tables are added.
  record_tables(chunk, parsed.value(), tables);
  place_in_chunk(found, chunk);
  // Has to precede the hand-over of `found`, to which it may add a rendering failure.
  if (!is_dropped(parsed.value())) output.push_back(fixed_chunk(chunk, parsed, found));
  extend_diagnostics(diagnostics, std::move(found));
}

}  // namespace

FixOutput fix_chunks(std::vector<StatementChunk> source_chunks) {
  std::vector<ParsedChunk> chunks = parse_chunks(std::move(source_chunks));
  std::vector<Diagnostic> diagnostics;
  fix_whole_file(chunks, diagnostics);
  std::vector<OutputChunk> output;
  output.reserve(chunks.size());
  KnownTables tables;
  for (ParsedChunk& parsed : chunks) fix_chunk(std::move(parsed.chunk), parsed.parse, tables, output, diagnostics);
  split_transactions(output, diagnostics);
  std::string fixed_sql;
  for (const OutputChunk& piece : output) {
    // The newline goes between pieces, none after the last; empty pieces at the start add none
    // either.
    if (!fixed_sql.empty()) fixed_sql += '\n';
    fixed_sql += script_piece(piece.chunk);
  }
  return FixOutput{std::move(fixed_sql), std::move(diagnostics)};
}

qsql::Result<void> render_statements(std::vector<qsql::Statement> statements, std::uint64_t line,
                                     std::vector<StatementChunk>& chunks) {
  // TRY returns the error before the loop begins, so on failure `chunks` is unchanged. On success
  // every new chunk gets the same `line`.
  for (std::string& text : TRY(statements_to_strings(statements))) {
    chunks.push_back(StatementChunk{line, std::move(text), {}, false});
  }
  return {};
}

}  // namespace qlint
