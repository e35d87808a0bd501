#include "chunks/parsed_chunk.h"

#include "ast/ast_statements.h"
#include "chunks/parse_postgres.h"

namespace qlint {

namespace {

ChunkParse parse_text(const StatementChunk& chunk) {
  if (chunk.meta_command) return std::vector<qsql::Statement>{};
  return parse_postgres(chunk.text);
}

}  // namespace

std::vector<ParsedChunk> parse_chunks(std::vector<StatementChunk> chunks) {
  std::vector<ParsedChunk> parsed;
  parsed.reserve(chunks.size());
  for (StatementChunk& chunk : chunks) {
    ChunkParse statements = parse_text(chunk);
    parsed.push_back(ParsedChunk{std::move(chunk), std::move(statements)});
  }
  return parsed;
}

void replace_chunk_text(ParsedChunk& parsed, std::string text) {
  parsed.chunk.text = std::move(text);
  parsed.parse = parse_text(parsed.chunk);
}

}  // namespace qlint
