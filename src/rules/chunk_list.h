#pragma once

// The script's list of chunks as the whole-file passes share it: every
// statement with the position of its chunk, and the removal of chunks in one
// compaction.

#include <cstddef>
#include <vector>

#include "chunks/parsed_chunk.h"

namespace qsql {
struct Statement;
}  // namespace qsql

namespace qlint {

// Every statement of every chunk that parsed, with the position of its chunk.
// The statements stay in their chunks: the list is valid while the chunks are
// neither rewritten nor removed.
struct ChunkStatements {
  std::vector<const qsql::Statement*> statements;
  std::vector<std::size_t> chunk_indices;
};
ChunkStatements statements_of_chunks(const std::vector<ParsedChunk>& chunks);

// Removes the chunks at the given positions (of the list as it is now; each
// once, however often it is given) in one compaction; the others keep their
// order.
void remove_chunks(std::vector<ParsedChunk>& chunks, std::vector<std::size_t> positions);

}  // namespace qlint
