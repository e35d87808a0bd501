#pragma once

// What the translation of a text has made so far: the chunks it writes, its
// findings, and where each source statement's chunks begin.

#include <algorithm>
#include <cstddef>
#include <vector>

#include "chunks/diagnostic.h"
#include "chunks/statement_chunk.h"
#include "util/parser_error.h"

namespace qlint {

// A CREATE TABLE the MySQL parser refused, passed on as written, by its
// chunk, and why: the fix road reports this error for it, not the PostgreSQL
// reading's, which stops at the first MySQL word (often one the translation
// would have handled) or takes the text as PostgreSQL and finds nothing,
// while this error names the word that blocked the translation.
struct RefusedTable {
  std::size_t chunk = 0;
  qsql::ParserError error;
};

// What the translation has made so far.
struct Translation {
  std::vector<StatementChunk> chunks;
  std::vector<Diagnostic> diagnostics;
  std::vector<RefusedTable> refused_tables;
  // Where the chunks of each source statement begin, in order: a statement is
  // known by its first chunk, never by its line, which others may share.
  std::vector<std::size_t> statement_starts;

  // The first chunk of the statement whose chunks follow.
  std::size_t begin_statement() {
    statement_starts.push_back(chunks.size());
    return chunks.size();
  }
  // The end of the chunks of the statement that begins at `first`.
  std::size_t statement_end(std::size_t first) const {
    const auto next = std::upper_bound(statement_starts.begin(), statement_starts.end(), first);
    return next == statement_starts.end() ? chunks.size() : *next;
  }
};

}  // namespace qlint
