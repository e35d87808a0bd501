#pragma once

// pg_dump writes ALTER TABLE ... ALTER COLUMN ... SET COMPRESSION; the service
// chooses compression itself and refuses the statement.

#include <string_view>
#include <vector>

#include "diagnostic.h"
#include "parsed_chunk.h"

namespace qlint {

bool scan_set_compression(std::string_view text);

void lint_set_compression(const std::vector<ParsedChunk>& chunks, std::vector<Diagnostic>& diagnostics);
void strip_set_compression(std::vector<ParsedChunk>& chunks, std::vector<Diagnostic>& diagnostics);

}  // namespace qlint
