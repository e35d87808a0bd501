/*
 * Entry points for linting and for fixing a Postgres script. Both split the text first and stop
 * with a single finding when it cannot be tokenized. Linting then parses the chunks, runs the
 * whole-file checks, checks each chunk in order and ends with the transaction analysis over the
 * collected outlines; fixing passes its chunks on to the fix road.
 */
#include "lint.h"

#include "ast/ast_statements.h"
#include "engine_findings.h"
#include "fix_chunks.h"
#include "parse_postgres.h"
#include "parsed_chunk.h"
#include "rules/known_tables.h"
#include "rules/mod.h"
#include "rules/whole_file_passes.h"
#include "split_statements.h"
#include "statement_class.h"
#include "transaction_analysis.h"
#include "utf8.h"

namespace qlint {

namespace {

// Reports one chunk; returns what the transaction analysis needs of it.
ChunkOutline lint_chunk(const StatementChunk& chunk, ChunkParse& parsed, KnownTables& tables,
                        std::vector<Diagnostic>& diagnostics) {
  // Decided before the parse is looked at, as a meta-command is not SQL; its empty outline adds
  // nothing to a transaction.
  if (chunk.meta_command) {
    record_tables(chunk, {}, tables);
    push_diagnostic(diagnostics, meta_command_kept(chunk.line, chunk.text));
    return {};
  }
  if (is_blank(chunk.text)) return {};
  if (!parsed.ok()) {
    push_diagnostic(diagnostics, parse_failure(chunk.line, parsed.error(), chunk.text));
    // The outline keeps the parse error, so the transaction analysis can tell a failed chunk from
    // an empty one.
    return outline_of_chunk(chunk.text, parsed);
  }
  std::vector<Diagnostic> found;
  // The checks work on the parsed statements in place, but nothing is rendered from them here.
  for (qsql::Statement& statement : parsed.value()) check_statement(statement, chunk.text, found, &tables);
  record_tables(chunk, parsed.value(), tables);
  place_in_chunk(found, chunk);
  extend_diagnostics(diagnostics, std::move(found));
  // The checks' edits leave every statement's kind as it was.
  return outline_of_chunk(chunk.text, parsed);
}

}  // namespace

std::vector<Diagnostic> lint_sql(std::string_view sql) {
  auto split = split_statements(sql, postgres_dialect());
  if (const auto* error = std::get_if<std::string>(&split)) return {tokenize_failure(*error)};
  std::vector<ParsedChunk> chunks = parse_chunks(std::move(std::get<std::vector<StatementChunk>>(split)));
  std::vector<Diagnostic> diagnostics;
  lint_whole_file(chunks, diagnostics);
  std::vector<ChunkOutline> outlines;
  outlines.reserve(chunks.size());
  KnownTables tables;
  // Every chunk adds an outline, blank ones and meta-commands too, so that outlines and chunks
  // agree index by index.
  for (ParsedChunk& parsed : chunks) outlines.push_back(lint_chunk(parsed.chunk, parsed.parse, tables, diagnostics));
  analyse_transactions(chunks, outlines, diagnostics);
  return diagnostics;
}

FixOutput fix_sql(std::string_view sql) {
  auto split = split_statements(sql, postgres_dialect());
  // Without chunks there is nothing to fix, so the script comes back unchanged beside the finding.
  if (const auto* error = std::get_if<std::string>(&split)) return FixOutput{std::string(sql), {tokenize_failure(*error)}};
  return fix_chunks(std::move(std::get<std::vector<StatementChunk>>(split)));
}

}  // namespace qlint
