// The chunk list the whole-file passes share: its statements with their
// chunks' positions, and the removal of chunks in one compaction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ast/ast_statements.h"
#include "rules/chunk_list.h"

namespace qlint {
namespace {

TEST(ChunkList, RemovesEachPositionOnce) {
  std::vector<StatementChunk> source;
  for (std::uint64_t i = 0; i < 5; ++i) source.push_back(StatementChunk{i, "SHOW c" + std::to_string(i), "", false});
  std::vector<ParsedChunk> chunks = parse_chunks(std::move(source));
  remove_chunks(chunks, {3, 0, 3});
  ASSERT_EQ(chunks.size(), 3u);
  EXPECT_EQ(chunks[0].chunk.text, "SHOW c1");
  EXPECT_EQ(chunks[1].chunk.text, "SHOW c2");
  EXPECT_EQ(chunks[2].chunk.text, "SHOW c4");
  // Each text keeps its own parse.
  EXPECT_EQ(qsql::to_string(chunks[2].parse.value().front()), "SHOW c4");
}

TEST(ChunkList, ListsTheStatementsOfTheChunksThatParse) {
  const std::vector<ParsedChunk> chunks = parse_chunks(
      {{1, "SET a = 1", "", false}, {2, "FROBNICATE", "", false}, {3, " SHOW a; SHOW b ", "", false}});
  const ChunkStatements parsed = statements_of_chunks(chunks);
  EXPECT_EQ(parsed.chunk_indices, (std::vector<std::size_t>{0, 2, 2}));
  std::vector<std::string> texts;
  for (const qsql::Statement* statement : parsed.statements) texts.push_back(qsql::to_string(*statement));
  EXPECT_EQ(texts, (std::vector<std::string>{"SET a = 1", "SHOW a", "SHOW b"}));
}

}  // namespace
}  // namespace qlint
