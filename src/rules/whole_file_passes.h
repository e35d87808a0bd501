#pragma once

// The passes that read the whole script at once, in the one order both roads
// keep: the serial idiom first, the primary-key removal check last. A
// pg_dumpall script holds several databases, each after a \connect line;
// names in one never mean objects of another, so every pass reads one
// database at a time.

#include <vector>

#include "diagnostic.h"
#include "parsed_chunk.h"

namespace qlint {

// Reports what the fix road would fold or strip; the chunks come back as they
// were.
void lint_whole_file(std::vector<ParsedChunk>& chunks, std::vector<Diagnostic>& diagnostics);

// Folds and strips; each pass sees the chunks as the passes before it left
// them.
void fix_whole_file(std::vector<ParsedChunk>& chunks, std::vector<Diagnostic>& diagnostics);

}  // namespace qlint
