#include "rules/chunk_finding.h"

#include "chunks/statement_preview.h"

namespace qlint {

Diagnostic chunk_finding(RuleId rule, const StatementChunk& chunk, SharedText message, SharedText suggestion,
                         FixResult fix_result) {
  return Diagnostic{rule,
                    chunk.line,
                    std::move(message),
                    std::move(suggestion),
                    std::move(fix_result),
                    preview_statement(chunk.text)};
}

}  // namespace qlint
