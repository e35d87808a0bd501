/*
 * Builds a diagnostic at the chunk's line, moving the texts in, and then sets its preview from the
 * chunk's text before returning it.
 */
#include "rules/chunk_finding.h"

#include "chunks/statement_preview.h"

namespace qlint {

Diagnostic chunk_finding(RuleId rule, const StatementChunk& chunk, SharedText message, SharedText suggestion,
                         FixResult fix_result) {
  Diagnostic finding = new_diagnostic(rule, chunk.line, std::move(message), std::move(suggestion), std::move(fix_result));
  finding.preview = preview_statement(chunk.text);
  return finding;
}

}  // namespace qlint
