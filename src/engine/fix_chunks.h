#pragma once

#include <vector>

#include "chunks/parsed_chunk.h"
#include "chunks/statement_chunk.h"
#include "engine/lint.h"

namespace qlint {

// The fix road over chunks cut or built already (the MySQL translation hands
// in its own): checks and fixes each chunk, splits refused transactions and
// hands on the fixed script. Findings come in the order they were made.
FixOutput fix_chunks(std::vector<StatementChunk> chunks);

// The same over chunks parsed already, released as the whole-file passes
// allow (`read_by_whole_file_passes`).
FixOutput fix_parsed_chunks(std::vector<ParsedChunk> chunks);

}  // namespace qlint
