#pragma once

// The service never lets a table lose its primary key: neither by dropping
// the key's constraint nor by dropping one of its columns.

#include <vector>

#include "chunks/diagnostic.h"
#include "chunks/parsed_chunk.h"

namespace qlint {

// Reads the chunks only: its findings are the same on both roads.
std::vector<Diagnostic> check_primary_key_removal(const std::vector<ParsedChunk>& chunks);

}  // namespace qlint
