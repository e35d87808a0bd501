#include "engine/check_chunks.h"

#include <algorithm>

#include "ast/ast_statements.h"
#include "engine/statement_class.h"
#include "rules/known_tables.h"
#include "rules/mod.h"
#include "rules/parse_error.h"
#include "rules/rendered_chunk.h"
#include "text/utf8.h"

namespace qlint {

namespace {

SharedText without_trailing_semicolons(SharedText text) {
  while (!text.empty() && text.view().back() == ';') text.remove_suffix(1);
  return text;
}

// A chunk is dropped when it holds no statement, or when the checks removed
// every operation of its leading ALTER TABLE.
bool is_dropped(const std::vector<qsql::Statement>& statements) {
  if (statements.empty()) return true;
  const auto* alter = qsql::get_if<qsql::Box<qsql::AlterTable>>(&statements.front().kind);
  return alter != nullptr && (*alter)->operations.empty();
}

bool any_applied(const std::vector<Diagnostic>& findings) {
  return std::any_of(findings.begin(), findings.end(),
                     [](const Diagnostic& finding) { return !finding.fix_result.is_unfixable(); });
}

// The rendering of a chunk's statements as its fixes left them, when one of
// its findings was fixed; nothing when none was, or when the statements cannot
// be written, which a finding then says.
std::optional<std::string> rendering_of_fixes(const StatementChunk& chunk,
                                              const std::vector<qsql::Statement>& statements,
                                              std::vector<Diagnostic>& found) {
  if (!any_applied(found)) return std::nullopt;
  qsql::Result<std::string> text = render_chunk_statements(statements);
  if (text.ok()) return std::move(text).value();
  found.push_back(render_failure(chunk.line, text.error(), chunk.text));
  return std::nullopt;
}

// The chunk as it goes into the fixed script: its source text unless one of
// its findings was fixed, then the rendering of its edited statements.
OutputChunk fixed_chunk(StatementChunk& chunk, const ChunkParse& parsed, std::vector<Diagnostic>& found) {
  ChunkOutline outline = outline_of_chunk(chunk.text, parsed);
  std::optional<std::string> text = rendering_of_fixes(chunk, parsed.value(), found);
  chunk.text = text ? SharedText(std::move(*text)) : without_trailing_semicolons(std::move(chunk.text));
  return OutputChunk{std::move(chunk), std::move(outline)};
}

void check_chunk(ParsedChunk& parsed, Road road, KnownTables& tables, const OutputSink& output,
                 std::vector<Diagnostic>& diagnostics) {
  StatementChunk& chunk = parsed.chunk;
  if (chunk.meta_command) {
    record_tables(chunk, {}, tables);
    push_diagnostic(diagnostics, meta_command_kept(chunk.line, chunk.text));
    output(OutputChunk{std::move(chunk), {}});
    return;
  }
  if (is_blank(chunk.text)) {
    output(OutputChunk{std::move(chunk), {}});
    return;
  }
  if (!parsed.parse.ok()) {
    push_diagnostic(diagnostics, parse_failure(chunk.line, parsed.parse.error(), chunk.text));
    ChunkOutline outline = outline_of_chunk(chunk.text, parsed.parse);
    if (road == Road::Fix) chunk.text = without_trailing_semicolons(std::move(chunk.text));
    output(OutputChunk{std::move(chunk), std::move(outline)});
    return;
  }
  std::vector<Diagnostic> found;
  for (qsql::Statement& statement : parsed.parse.value()) check_statement(statement, chunk.text, found, &tables);
  record_tables(chunk, parsed.parse.value(), tables);
  place_in_chunk(found, chunk);
  if (road == Road::Lint) {
    // The checks' edits leave every statement's kind as it was.
    ChunkOutline outline = outline_of_chunk(chunk.text, parsed.parse);
    output(OutputChunk{std::move(chunk), std::move(outline)});
  } else if (!is_dropped(parsed.parse.value())) {
    output(fixed_chunk(chunk, parsed.parse, found));
  }
  extend_diagnostics(diagnostics, std::move(found));
}

// A chunk checked ahead comes out as the checks left it then, with the
// findings they made.
void hand_on_checked_ahead(ParsedChunk& parsed, Road road, const OutputSink& output,
                           std::vector<Diagnostic>& diagnostics) {
  StatementChunk& chunk = parsed.chunk;
  CheckedAhead& checked = parsed.checked_ahead;
  if (road == Road::Fix) {
    const bool fixed = checked.found && checked.found->fixed_text;
    chunk.text =
        fixed ? SharedText(std::move(*checked.found->fixed_text)) : without_trailing_semicolons(std::move(chunk.text));
  }
  output(OutputChunk{std::move(chunk), ChunkOutline{std::nullopt, checked.classes()}});
  if (checked.found) extend_diagnostics(diagnostics, std::move(checked.found->findings));
}

}  // namespace

template <Road road>
void check_ahead(ParsedChunk& parsed) {
  if (parsed.chunk.meta_command || !parsed.parse.ok() || is_blank(parsed.chunk.text)) return;
  std::vector<qsql::Statement>& statements = parsed.parse.value();
  KnownTables none;
  std::vector<Diagnostic> found;
  for (qsql::Statement& statement : statements) check_statement(statement, parsed.chunk.text, found, &none);
  if (none.asked() || (road == Road::Fix && is_dropped(statements))) return;
  ChunkOutline outline = outline_of_chunk(parsed.chunk.text, parsed.parse);
  if (outline.parse_error) return;
  parsed.checked_ahead.keep_classes(outline.classes);
  if (found.empty()) return;
  place_in_chunk(found, parsed.chunk);
  std::optional<std::string> fixed_text;
  if (road == Road::Fix) fixed_text = rendering_of_fixes(parsed.chunk, statements, found);
  parsed.checked_ahead.found = std::make_unique<FoundAhead>(FoundAhead{std::move(found), std::move(fixed_text)});
}

void check_chunks(std::vector<ParsedChunk> chunks, Road road, std::vector<Diagnostic>& diagnostics,
                  const OutputSink& output) {
  KnownTables tables;
  for (ParsedChunk& parsed : chunks) {
    if (parsed.released && parsed.checked_ahead.ran()) {
      hand_on_checked_ahead(parsed, road, output, diagnostics);
      continue;
    }
    const bool released = parsed.released;
    restore_parse(parsed);
    check_chunk(parsed, road, tables, output, diagnostics);
    // Its findings and its text are made. A tree the passes kept may hold a
    // table that `tables` points into; any other goes again.
    if (released) release_parse(parsed);
  }
}

template void check_ahead<Road::Lint>(ParsedChunk& parsed);
template void check_ahead<Road::Fix>(ParsedChunk& parsed);

}  // namespace qlint
