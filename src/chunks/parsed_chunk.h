#pragma once

#include <string>
#include <vector>

#include "chunks/statement_chunk.h"
#include "util/result.h"

namespace qsql {
struct Statement;
}  // namespace qsql

namespace qlint {

using ChunkParse = qsql::Result<std::vector<qsql::Statement>>;

// A chunk with the parse of its current text. A road parses each text once:
// the whole-file passes read these statements, the checks then edit them in
// place. A pass that rewrites a chunk goes through `replace_chunk_text`, which
// parses the new text, so the two never drift apart.
struct ParsedChunk {
  StatementChunk chunk;
  // A meta-command line holds no statement: nothing but psql reads it.
  ChunkParse parse;
};

std::vector<ParsedChunk> parse_chunks(std::vector<StatementChunk> chunks);

void replace_chunk_text(ParsedChunk& parsed, std::string text);

}  // namespace qlint
