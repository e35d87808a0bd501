#pragma once

// pg_dump adds a table's UNIQUE constraints and its PRIMARY KEY with ALTER
// TABLE ... ADD CONSTRAINT after the CREATE TABLE; the service takes either
// only inline in the CREATE TABLE.

#include <vector>

#include "diagnostic.h"
#include "parsed_chunk.h"

namespace qlint {

void lint_unique_constraints(const std::vector<ParsedChunk>& chunks, std::vector<Diagnostic>& diagnostics);
void fold_unique_constraints(std::vector<ParsedChunk>& chunks, std::vector<Diagnostic>& diagnostics);
void lint_primary_key_constraints(const std::vector<ParsedChunk>& chunks, std::vector<Diagnostic>& diagnostics);
void fold_primary_key_constraints(std::vector<ParsedChunk>& chunks, std::vector<Diagnostic>& diagnostics);

}  // namespace qlint
