#pragma once

// A column made an identity column by a later ALTER TABLE must already be
// BIGINT NOT NULL where its CREATE TABLE defines it.

#include <vector>

#include "diagnostic.h"
#include "parsed_chunk.h"

namespace qlint {

// Reports only; the chunks stay as they are.
void check_identity_columns(const std::vector<ParsedChunk>& chunks, std::vector<Diagnostic>& diagnostics);

}  // namespace qlint
