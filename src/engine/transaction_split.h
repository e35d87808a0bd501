#pragma once

#include <vector>

#include "chunks/diagnostic.h"
#include "chunks/statement_chunk.h"
#include "engine/statement_class.h"

namespace qlint {

// One chunk of the fixed script, with the classes of the statements it holds.
struct OutputChunk {
  StatementChunk chunk;
  ChunkOutline outline;
};

// Splits every committed block that holds more than one DDL chunk, or DDL
// beside DML, into one BEGIN/COMMIT pair per DDL chunk and per run of the
// chunks between them; reports each split block.
void split_transactions(std::vector<OutputChunk>& output, std::vector<Diagnostic>& diagnostics);

}  // namespace qlint
