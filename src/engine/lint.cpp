#include "engine/lint.h"

#include "chunks/parse_postgres.h"
#include "chunks/parsed_chunk.h"
#include "engine/check_chunks.h"
#include "engine/fix_chunks.h"
#include "engine/split_statements.h"
#include "engine/transaction_analysis.h"
#include "rules/parse_error.h"
#include "rules/whole_file_passes.h"

namespace qlint {

namespace {

// Each chunk is parsed from the tokens the split read it from, as soon as it
// is cut, so the text is tokenized once and its tokens are never all held;
// the checks of `road` run on each tree the passes let go.
template <Road road>
std::variant<std::vector<ParsedChunk>, std::string> split_and_parse(std::string_view sql) {
  std::vector<ParsedChunk> chunks;
  chunks.reserve(chunk_count_bound(sql));
  std::optional<std::string> error = split_statements(
      sql, postgres_dialect(), ScriptClient::Psql, [&chunks](StatementChunk chunk, qsql::TokenRange tokens) {
        chunks.push_back(parse_chunk(std::move(chunk), tokens, read_by_whole_file_passes<road>, check_ahead<road>));
      });
  if (error) return std::move(*error);
  return chunks;
}

}  // namespace

std::vector<Diagnostic> lint_sql(std::string_view sql) {
  auto split = split_and_parse<Road::Lint>(sql);
  if (const auto* error = std::get_if<std::string>(&split)) return {tokenize_failure(*error)};
  std::vector<ParsedChunk> chunks = std::move(std::get<std::vector<ParsedChunk>>(split));
  std::vector<Diagnostic> diagnostics;
  run_whole_file_passes(chunks, Road::Lint, diagnostics);
  // The transactions are read as the checks hand the chunks on, so that no
  // list of them is built beside the parsed chunks; their findings follow all
  // of the checks'.
  TransactionAnalysis transactions;
  std::vector<Diagnostic> transaction_findings;
  check_chunks(
      std::move(chunks), Road::Lint, diagnostics,
      [&](OutputChunk chunk) { transactions.see(chunk, transaction_findings); }, transaction_findings);
  return diagnostics;
}

FixOutput fix_sql(std::string_view sql) {
  auto split = split_and_parse<Road::Fix>(sql);
  if (const auto* error = std::get_if<std::string>(&split)) {
    return FixOutput{FixedScript(std::string(sql)), {tokenize_failure(*error)}};
  }
  return fix_parsed_chunks(std::move(std::get<std::vector<ParsedChunk>>(split)));
}

}  // namespace qlint
