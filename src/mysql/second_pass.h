#pragma once

// The second pass: a chunk that creates a table whose translation an identity
// column declared further on may still change waits, with its tree, until the
// first pass has read the whole file; it is translated then, and its output
// goes where the table stood among what the first pass wrote.

#include <cstddef>
#include <unordered_set>
#include <vector>

#include "ast/ast_statements.h"
#include "mysql/translation.h"

namespace qlint {

struct DatabaseSection;

// A chunk that creates a table, parsed, waiting for the second pass, its
// tables' first place, and how much the chunks before it made in the first.
struct WaitingTable {
  DatabaseSection* section = nullptr;
  StatementChunk chunk;
  std::vector<qsql::Statement> statements;
  std::size_t first_table = 0;
  std::size_t chunks_before = 0;
  std::size_t diagnostics_before = 0;
};

// The whole translation in input order: what the first pass made, less the
// findings a later statement withdrew, with each waiting table translated.
Translation translate_waiting_tables(Translation first, std::vector<WaitingTable> waiting,
                                     const std::unordered_set<std::size_t>& withdrawn);

}  // namespace qlint
