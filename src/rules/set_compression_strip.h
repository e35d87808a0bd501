#pragma once

// pg_dump writes ALTER TABLE ... ALTER COLUMN ... SET COMPRESSION; the service
// chooses compression itself and refuses the statement.

#include <cstddef>
#include <string_view>
#include <vector>

#include "chunks/diagnostic.h"
#include "chunks/parsed_chunk.h"

namespace qlint {

bool scan_set_compression(std::string_view text);

// The positions of the chunks that set a column's compression.
std::vector<std::size_t> find_set_compressions(const std::vector<ParsedChunk>& chunks);

void report_set_compressions(const std::vector<std::size_t>& found, const std::vector<ParsedChunk>& chunks,
                             std::vector<Diagnostic>& diagnostics);
void strip_set_compressions(const std::vector<std::size_t>& found, std::vector<ParsedChunk>& chunks,
                            std::vector<Diagnostic>& diagnostics);

}  // namespace qlint
