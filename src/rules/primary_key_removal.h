#pragma once

// The service never lets a table lose its primary key: neither by dropping
// the key's constraint nor by dropping one of its columns.

#include <vector>

#include "diagnostic.h"
#include "parsed_chunk.h"

namespace qlint {

// Reports only; the chunks stay as they are.
void check_primary_key_removal(const std::vector<ParsedChunk>& chunks, std::vector<Diagnostic>& diagnostics);

}  // namespace qlint
