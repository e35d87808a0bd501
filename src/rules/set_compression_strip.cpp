#include "rules/set_compression_strip.h"

#include "rules/alter_column_scan.h"
#include "rules/chunk_finding.h"
#include "rules/name_match.h"

namespace qlint {

namespace {

std::size_t skip_white_space(std::string_view text, std::size_t pos) {
  std::size_t length = 1;
  while (pos < text.size() && white_space_at(text, pos, length)) pos += length;
  return pos;
}

Diagnostic set_compression_finding(const StatementChunk& chunk, bool done) {
  return chunk_finding(RuleId::AlterColumnSetCompressionStrip, chunk,
                       "ALTER TABLE ... ALTER COLUMN ... SET COMPRESSION is not supported in Quelvo. Column "
                       "compression is managed automatically.",
                       done ? "Removed the SET COMPRESSION statement; Quelvo manages compression."
                            : "Remove the SET COMPRESSION statement; Quelvo manages compression.",
                       FixResult{FixResult::Fixed{"Removed unsupported SET COMPRESSION statement."}});
}

}  // namespace

bool scan_set_compression(std::string_view text) {
  const std::optional<AlterColumnScan> scan = scan_alter_column(text);
  if (!scan) return false;
  const std::string_view lower = scan->lower;
  // The column: up to white space outside double quotes.
  std::size_t pos = skip_white_space(lower, scan->column_start);
  bool quoted = false;
  while (true) {
    if (pos >= lower.size()) return false;
    std::size_t length = 1;
    if (lower[pos] == '"') {
      quoted = !quoted;
    } else if (!quoted && white_space_at(lower, pos, length)) {
      break;
    }
    pos += length;
  }
  return lower.substr(skip_white_space(lower, pos)).starts_with("set compression ");
}

void lint_set_compression(const std::vector<ParsedChunk>& chunks, std::vector<Diagnostic>& diagnostics) {
  for (const ParsedChunk& parsed : chunks) {
    if (scan_set_compression(parsed.chunk.text)) diagnostics.push_back(set_compression_finding(parsed.chunk, false));
  }
}

void strip_set_compression(std::vector<ParsedChunk>& chunks, std::vector<Diagnostic>& diagnostics) {
  std::vector<std::size_t> removed;
  for (std::size_t n = 0; n < chunks.size(); ++n) {
    if (!scan_set_compression(chunks[n].chunk.text)) continue;
    diagnostics.push_back(set_compression_finding(chunks[n].chunk, true));
    removed.push_back(n);
  }
  remove_chunks(chunks, std::move(removed));
}

}  // namespace qlint
