#pragma once

// The second pass takes the views of each section in an order that writes
// every view after the views it reads: a view whose body reads one still to
// come among the waiting chunks goes right after the last of them. A view
// that reads a view whose stand-in never came true, or one caught in a
// cycle, says so at its statement.

#include <vector>

#include "mysql/waiting_chunk.h"

namespace qlint {

// The waiting chunks in the order they are translated, less the stand-ins
// replaced and their DROPs; a chunk moved takes the place of the one it
// follows.
std::vector<WaitingChunk> in_view_order(std::vector<WaitingChunk> waiting);

}  // namespace qlint
