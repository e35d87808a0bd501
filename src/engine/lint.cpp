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

std::vector<Diagnostic> lint_sql(std::string_view sql) {
  auto split = split_statements(sql, postgres_dialect());
  if (const auto* error = std::get_if<std::string>(&split)) return {tokenize_failure(*error)};
  std::vector<ParsedChunk> chunks =
      parse_chunks(std::move(std::get<std::vector<StatementChunk>>(split)), read_by_whole_file_passes);
  std::vector<Diagnostic> diagnostics;
  run_whole_file_passes(chunks, Road::Lint, diagnostics);
  analyse_transactions(check_chunks(std::move(chunks), Road::Lint, diagnostics), diagnostics);
  return diagnostics;
}

FixOutput fix_sql(std::string_view sql) {
  auto split = split_statements(sql, postgres_dialect());
  if (const auto* error = std::get_if<std::string>(&split)) return FixOutput{std::string(sql), {tokenize_failure(*error)}};
  return fix_chunks(std::move(std::get<std::vector<StatementChunk>>(split)));
}

}  // namespace qlint
