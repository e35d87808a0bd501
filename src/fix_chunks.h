#pragma once

#include <vector>

#include "lint.h"
#include "statement_chunk.h"

namespace qlint {

// The fix road over chunks cut or built already (the MySQL translation hands
// in its own): checks and fixes each chunk, splits refused transactions and
// joins the fixed script. Findings come in the order they were made.
FixOutput fix_chunks(std::vector<StatementChunk> chunks);

}  // namespace qlint
