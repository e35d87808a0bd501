#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "chunks/diagnostic.h"
#include "chunks/statement_chunk.h"
#include "engine/fixed_script.h"
#include "engine/statement_class.h"

namespace qlint {

// One chunk as the checks hand it on, with the classes of the statements it
// holds.
struct OutputChunk {
  StatementChunk chunk;
  ChunkOutline outline;
};

// What the transaction split reads of one chunk of the fixed script. Kept
// beside the script, not in it, and let go once the split has read it: each
// chunk's whole outline, its class list on the heap, cost as much memory
// again as the chunk itself, to the end of the road.
struct TransactionMark {
  // The parser error's text when the chunk did not parse.
  std::unique_ptr<std::string> parse_error;
  // The one class that counts in a block: the first of close, open, DDL and
  // DML the chunk holds; Other when it holds none.
  StatementClass counted = StatementClass::Other;
  // Whether any of its statements opens a transaction.
  bool opens = false;
};

// Beside the script's chunks, held in blocks as they are.
using TransactionMarks = std::deque<TransactionMark>;

TransactionMark transaction_mark(ChunkOutline outline);

// Splits every committed block that holds more than one DDL chunk, or DDL
// beside DML, into one BEGIN/COMMIT pair per DDL chunk and per run of the
// chunks between them; reports each split block. `marks` hold one mark per
// chunk of `script`, in order.
void split_transactions(ScriptChunks& script, TransactionMarks marks, std::vector<Diagnostic>& diagnostics);

}  // namespace qlint
