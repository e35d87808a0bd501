#pragma once

#include <string>

#include "chunks/diagnostic.h"
#include "chunks/statement_chunk.h"

namespace qlint {

// A whole-file finding: at the chunk's line, carrying the chunk's text.
Diagnostic chunk_finding(RuleId rule, const StatementChunk& chunk, SharedText message, SharedText suggestion,
                         FixResult fix_result);

}  // namespace qlint
