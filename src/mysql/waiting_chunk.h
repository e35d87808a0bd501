#pragma once

// A chunk that waits for the second pass, parsed, with what the first pass
// knew of its place.

#include <cstddef>
#include <vector>

#include "ast/ast_statements.h"
#include "chunks/diagnostic.h"
#include "chunks/statement_chunk.h"
#include "mysql/view_stand_ins.h"

namespace qlint {

struct DatabaseSection;

// A chunk, parsed, waiting for the second pass, its tables' first place, how
// many renames its section's keys had followed, and how much the chunks
// before it made in the first.
struct WaitingChunk {
  DatabaseSection* section = nullptr;
  StatementChunk chunk;
  std::vector<qsql::Statement> statements;
  std::size_t first_table = 0;
  std::size_t renames_before = 0;
  std::size_t chunks_before = 0;
  std::size_t diagnostics_before = 0;
  StandIn stand_in = StandIn::None;
  // What its place among the views says of it, at its statement.
  std::vector<Diagnostic> order_findings;
};

}  // namespace qlint
