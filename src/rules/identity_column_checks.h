#pragma once

// A column made an identity column by a later ALTER TABLE must already be
// BIGINT NOT NULL where its CREATE TABLE defines it.

#include <vector>

#include "chunks/diagnostic.h"
#include "chunks/parsed_chunk.h"

namespace qlint {

// Reads the chunks only: its findings are the same on both roads.
std::vector<Diagnostic> check_identity_columns(const std::vector<ParsedChunk>& chunks);

}  // namespace qlint
