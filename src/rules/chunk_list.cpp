/*
 * Flattens parsed chunks into two parallel lists, statements and chunk positions, and erases
 * chunks by position in a single pass.
 */
#include "rules/chunk_list.h"

#include <algorithm>

#include "ast/ast_statements.h"

namespace qlint {

ChunkStatements statements_of_chunks(const std::vector<ParsedChunk>& chunks) {
  ChunkStatements listed;
  for (std::size_t n = 0; n < chunks.size(); ++n) {
    // `n` counts unparsed chunks too, so a recorded position indexes `chunks` itself.
    if (!chunks[n].parse.ok()) continue;
    for (const qsql::Statement& statement : chunks[n].parse.value()) {
      listed.statements.push_back(&statement);
      listed.chunk_indices.push_back(n);
    }
  }
  return listed;
}

void remove_chunks(std::vector<ParsedChunk>& chunks, std::vector<std::size_t> positions) {
  // Sorted and without duplicates, the positions can be followed by one cursor: {3, 1, 3} becomes
  // {1, 3}, and of five chunks 0, 2 and 4 end in slots 0, 1 and 2.
  std::sort(positions.begin(), positions.end());
  positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
  std::size_t kept = 0;
  std::size_t next_removed = 0;
  for (std::size_t i = 0; i < chunks.size(); ++i) {
    if (next_removed < positions.size() && positions[next_removed] == i) {
      ++next_removed;
      continue;
    }
    // Skips moving a chunk onto itself while nothing has been removed yet.
    if (kept != i) chunks[kept] = std::move(chunks[i]);
    ++kept;
  }
  chunks.erase(chunks.begin() + static_cast<std::ptrdiff_t>(kept), chunks.end());
}

}  // namespace qlint
