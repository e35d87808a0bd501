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
  qsql::Result<std::string> text = render_chunk_statements(statements, chunk.text.size());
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

// Leaves the chunk's findings in `found`, which it finds empty.
void check_chunk(ParsedChunk& parsed, Road road, KnownTables& tables, const OutputSink& output,
                 std::vector<Diagnostic>& found) {
  StatementChunk& chunk = parsed.chunk;
  if (chunk.meta_command) {
    record_tables(chunk, {}, tables);
    push_diagnostic(found, meta_command_kept(chunk.line, chunk.text));
    output(OutputChunk{std::move(chunk), {}});
    return;
  }
  if (is_blank(chunk.text)) {
    output(OutputChunk{std::move(chunk), {}});
    return;
  }
  if (!parsed.parse.ok()) {
    tables.add_unparsed(chunk.text);
    push_diagnostic(found, parse_failure(chunk.line, parsed.parse.error(), chunk.text));
    ChunkOutline outline = outline_of_chunk(chunk.text, parsed.parse);
    if (road == Road::Fix) chunk.text = without_trailing_semicolons(std::move(chunk.text));
    output(OutputChunk{std::move(chunk), std::move(outline)});
    return;
  }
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
}

// A chunk checked ahead comes out as the checks left it then; the findings
// they made stay with it until the file's list is gathered.
void hand_on_checked_ahead(ParsedChunk& parsed, Road road, const OutputSink& output) {
  StatementChunk& chunk = parsed.chunk;
  CheckedAhead& checked = parsed.checked_ahead;
  if (road == Road::Fix) {
    const bool fixed = checked.found && checked.found->fixed_text;
    chunk.text = fixed ? std::move(*checked.found->fixed_text) : without_trailing_semicolons(std::move(chunk.text));
  }
  output(OutputChunk{std::move(chunk), ChunkOutline{std::nullopt, checked.classes()}});
}

// The file's findings in order: those it held, each chunk's, then
// `following`. The list is sized once, after the chunks are let go, so that
// it takes the place they held: grown by doubling, its last growth held the
// old list beside the new one, at the file's peak.
void gather_findings(std::vector<Diagnostic>& diagnostics, std::vector<ParsedChunk> chunks,
                     std::vector<Diagnostic>& following) {
  std::size_t batch_count = 0;
  for (const ParsedChunk& parsed : chunks) batch_count += parsed.checked_ahead.found != nullptr;
  std::vector<std::unique_ptr<FoundAhead>> batches;
  batches.reserve(batch_count);
  for (ParsedChunk& parsed : chunks) {
    if (parsed.checked_ahead.found) batches.push_back(std::move(parsed.checked_ahead.found));
  }
  // Assigning `{}` would keep the list's buffer, the size of the chunks, to
  // the end of the run.
  std::vector<ParsedChunk>().swap(chunks);
  std::size_t total = diagnostics.size() + following.size();
  for (const std::unique_ptr<FoundAhead>& batch : batches) total += batch->findings.size();
  diagnostics.reserve(total);
  for (std::unique_ptr<FoundAhead>& batch : batches) {
    extend_diagnostics(diagnostics, std::move(batch->findings));
    batch.reset();
  }
  extend_diagnostics(diagnostics, std::move(following));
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
  std::optional<SharedText> fixed_text;
  if (road == Road::Fix) {
    if (std::optional<std::string> rendering = rendering_of_fixes(parsed.chunk, statements, found)) {
      fixed_text = SharedText(*rendering);
    }
  }
  parsed.checked_ahead.found = std::make_unique<FoundAhead>(FoundAhead{std::move(found), std::move(fixed_text)});
}

void check_chunks(std::vector<ParsedChunk> chunks, Road road, std::vector<Diagnostic>& diagnostics,
                  const OutputSink& output, std::vector<Diagnostic>& output_findings) {
  KnownTables tables;
  for (std::size_t n = 0; n < chunks.size(); ++n) {
    ParsedChunk& parsed = chunks[n];
    if (n == 0 || starts_database(parsed.chunk)) {
      tables.read_default_changes(chunks, n);
    }
    if (parsed.released && parsed.checked_ahead.ran()) {
      hand_on_checked_ahead(parsed, road, output);
      continue;
    }
    const bool released = parsed.released;
    restore_parse(parsed);
    std::vector<Diagnostic> found;
    check_chunk(parsed, road, tables, output, found);
    // The findings of a chunk the loop checks wait with it, as those found
    // ahead do; any found ahead of a chunk a pass restored are made again.
    parsed.checked_ahead.found =
        found.empty() ? nullptr : std::make_unique<FoundAhead>(FoundAhead{std::move(found), std::nullopt});
    // Its findings and its text are made. A tree the passes kept may hold a
    // table that `tables` points into; any other goes again.
    if (released) release_parse(parsed);
  }
  gather_findings(diagnostics, std::move(chunks), output_findings);
}

void check_chunks(std::vector<ParsedChunk> chunks, Road road, std::vector<Diagnostic>& diagnostics,
                  const OutputSink& output) {
  std::vector<Diagnostic> none;
  check_chunks(std::move(chunks), road, diagnostics, output, none);
}

template void check_ahead<Road::Lint>(ParsedChunk& parsed);
template void check_ahead<Road::Fix>(ParsedChunk& parsed);

}  // namespace qlint
