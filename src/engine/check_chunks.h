#pragma once

#include <functional>
#include <vector>

#include "chunks/diagnostic.h"
#include "chunks/parsed_chunk.h"
#include "chunks/road.h"
#include "engine/transaction_split.h"

namespace qlint {

// Takes each chunk the checks hand on, in order.
using OutputSink = std::function<void(OutputChunk chunk)>;

// Checks the chunks in order, each against the tables the chunks before it
// create, and hands each on to `output` with the classes of its statements,
// for the transaction pass. On the lint road every chunk comes out as
// written; on the fix road a chunk comes out as its fixes leave it, and not
// at all when they emptied it. Findings come in the order they were made.
void check_chunks(std::vector<ParsedChunk> chunks, Road road, std::vector<Diagnostic>& diagnostics,
                  const OutputSink& output);

// The same, for an output that makes findings of its own as it reads the
// chunks: they join `diagnostics` after all of the checks', consumed.
void check_chunks(std::vector<ParsedChunk> chunks, Road road, std::vector<Diagnostic>& diagnostics,
                  const OutputSink& output, std::vector<Diagnostic>& output_findings);

// Runs the checks of `road` on a chunk's statements just before they are let
// go (a `BeforeRelease`), and keeps what they made in the chunk
// (`checked_ahead`) unless they asked about a table, whose answer depends on
// the chunks before it: the chunk loop on that road then needs no tree of it.
// The statements are left as the checks left them.
template <Road road>
void check_ahead(ParsedChunk& parsed);

}  // namespace qlint
