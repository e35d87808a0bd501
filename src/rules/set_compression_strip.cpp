/*
 * Finds ALTER TABLE statements that set a column's compression, working on each chunk's text
 * rather than on a parsed statement. The finder returns chunk positions in ascending order, and
 * the caller hands that list to either the reporting or the stripping function. The positions are
 * plain indexes, so the chunk list must not change between finding and using them.
 */
#include "rules/set_compression_strip.h"

#include "rules/alter_column_scan.h"
#include "rules/chunk_finding.h"
#include "rules/chunk_list.h"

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
  // White space inside double quotes belongs to the name: in "my col" set compression lz4, the
  // scan stops after the closing quote, not after my. A doubled quote inside a name flips the flag
  // twice and so leaves it as it was.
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
  // The pattern ends in a space, so text that stops right after the keyword does not match.
  return lower.substr(skip_white_space(lower, pos)).starts_with("set compression ");
}

std::vector<std::size_t> find_set_compressions(const std::vector<ParsedChunk>& chunks) {
  std::vector<std::size_t> found;
  for (std::size_t n = 0; n < chunks.size(); ++n) {
    if (scan_set_compression(chunks[n].chunk.text)) found.push_back(n);
  }
  return found;
}

void report_set_compressions(const std::vector<std::size_t>& found, const std::vector<ParsedChunk>& chunks,
                             std::vector<Diagnostic>& diagnostics) {
  for (std::size_t n : found) diagnostics.push_back(set_compression_finding(chunks[n].chunk, false));
}

void strip_set_compressions(const std::vector<std::size_t>& found, std::vector<ParsedChunk>& chunks,
                            std::vector<Diagnostic>& diagnostics) {
  // The findings read the chunks by position, so they must be built before the removal shifts
  // them.
  for (std::size_t n : found) diagnostics.push_back(set_compression_finding(chunks[n].chunk, true));
  remove_chunks(chunks, found);
}

}  // namespace qlint
