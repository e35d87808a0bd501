#pragma once

// The second pass: a chunk that creates a table whose translation an identity
// column declared further on may still change waits, with its tree, until the
// first pass has read the whole file, and so does a chunk that names a table
// or view that waits (see waiting_relations.h); each is translated then, in
// input order, and its output goes where it stood among what the first pass
// wrote.

#include <cstddef>
#include <unordered_set>
#include <vector>

#include "mysql/translation.h"
#include "mysql/waiting_chunk.h"

namespace qlint {

// The whole translation in input order: what the first pass made, less the
// findings a later statement withdrew, with each waiting chunk translated.
Translation translate_waiting_chunks(Translation first, std::vector<WaitingChunk> waiting,
                                     const std::unordered_set<std::size_t>& withdrawn);

}  // namespace qlint
