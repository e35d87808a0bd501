#pragma once

// What the translation of a text has made so far: the chunks it writes, its
// findings, and where each source statement's chunks begin.

#include <cstddef>
#include <vector>

#include "chunks/diagnostic.h"
#include "chunks/statement_chunk.h"
#include "mysql/statement_id.h"
#include "util/parser_error.h"

namespace qlint {

// A CREATE TABLE the MySQL parser refused, passed on as written, by its
// statement, and why: the fix road reports this error for it, not the
// PostgreSQL reading's, which stops at the first MySQL word (often one the
// translation would have handled) or takes the text as PostgreSQL and finds
// nothing, while this error names the word that blocked the translation.
struct RefusedTable {
  StatementId statement{};
  qsql::ParserError error;
};

// Where a statement's chunks begin.
struct StatementStart {
  StatementId statement{};
  std::size_t first_chunk = 0;
};

// The chunks a statement wrote: from `first` to `end`, none when equal.
struct ChunkRange {
  std::size_t first = 0;
  std::size_t end = 0;
};

// What the translation has made so far.
struct Translation {
  std::vector<StatementChunk> chunks;
  std::vector<Diagnostic> diagnostics;
  std::vector<RefusedTable> refused_tables;
  // Where the chunks of each source statement begin, in chunk order; of two
  // that begin at one chunk, the first wrote none.
  std::vector<StatementStart> statement_starts;
  // Each statement's place among the starts, by its identity; the statements
  // of the first pass that the second moved keep their identities.
  std::vector<std::size_t> start_of;

  // The statement whose chunks follow.
  StatementId begin_statement() {
    const auto statement = static_cast<StatementId>(start_of.size());
    start_statement(statement, chunks.size());
    return statement;
  }
  // A statement known already, moved here from another translation, begins
  // at `first_chunk`.
  void start_statement(StatementId statement, std::size_t first_chunk) {
    const auto id = static_cast<std::size_t>(statement);
    if (start_of.size() <= id) start_of.resize(id + 1);
    start_of[id] = statement_starts.size();
    statement_starts.push_back(StatementStart{statement, first_chunk});
  }
  ChunkRange chunks_of(StatementId statement) const {
    const std::size_t start = start_of[static_cast<std::size_t>(statement)];
    const std::size_t end =
        start + 1 < statement_starts.size() ? statement_starts[start + 1].first_chunk : chunks.size();
    return ChunkRange{statement_starts[start].first_chunk, end};
  }
};

}  // namespace qlint
