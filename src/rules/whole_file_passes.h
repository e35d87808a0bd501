#pragma once

// The passes that read the whole script at once, in the one order both roads
// keep: the serial idiom first, the primary-key removal check last. A
// pg_dumpall script holds several databases, each after a \connect line;
// names in one never mean objects of another, so every pass reads one
// database at a time.

#include <vector>

#include "chunks/diagnostic.h"
#include "chunks/parsed_chunk.h"
#include "chunks/road.h"

namespace qsql {
struct Statement;
}  // namespace qsql

namespace qlint {

// Whether a pass of `road` reads the statement's tree, by the rows of the pass
// table, each of which names what its pass reads: the trees of every other
// statement are let go after the parse. A chunk that holds none of them is
// only read again by the chunk loop, and by the sequence renames of a serial
// fold, which restore it (`rewrite_statements`).
template <Road road>
bool read_by_whole_file_passes(const qsql::Statement& statement);

// Runs the passes in their order over each database. On the lint road each
// reports what the fix road would fold or strip, and the chunks come back as
// they were; on the fix road each folds and strips, and sees the chunks as the
// passes before it left them.
void run_whole_file_passes(std::vector<ParsedChunk>& chunks, Road road, std::vector<Diagnostic>& diagnostics);

}  // namespace qlint
