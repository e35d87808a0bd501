#pragma once

#include <vector>

#include "chunks/diagnostic.h"
#include "chunks/parsed_chunk.h"
#include "chunks/road.h"
#include "engine/transaction_split.h"

namespace qlint {

// Checks the chunks in order, each against the tables the chunks before it
// create, and hands each on with the classes of its statements, for the
// transaction pass that follows. On the lint road every chunk comes out as
// written; on the fix road a chunk comes out as its fixes leave it, and not
// at all when they emptied it. Findings come in the order they were made.
std::vector<OutputChunk> check_chunks(std::vector<ParsedChunk> chunks, Road road,
                                      std::vector<Diagnostic>& diagnostics);

// Runs the checks of `road` on a chunk's statements just before they are let
// go (a `BeforeRelease`), and keeps what they made in the chunk
// (`checked_ahead`) unless they asked about a table, whose answer depends on
// the chunks before it: the chunk loop on that road then needs no tree of it.
// The statements are left as the checks left them.
template <Road road>
void check_ahead(ParsedChunk& parsed);

}  // namespace qlint
