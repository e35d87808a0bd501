// The fixed script as the fix road hands it on: its bytes joined, written in
// batches, and led by a byte-order mark.
#include "engine/fixed_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qlint::testing {
namespace {

// Carries neither data nor the meta-command flag; in the joined script such a chunk becomes its
// text, a semicolon and a line feed, so "SELECT 1" gives the 10 bytes "SELECT 1;\n".
StatementChunk statement(std::string_view text) { return StatementChunk{1, text, {}, false}; }

// The data follows the semicolon directly and gets no line feed of its own, so a caller that wants
// rows on their own lines starts the data with "\n" and ends it with "\\.\n".
StatementChunk copy(std::string_view text, std::string_view data) { return StatementChunk{1, text, data, false}; }

StatementChunk meta_command(std::string_view text) { return StatementChunk{1, text, {}, true}; }

std::vector<std::string> batches_of(const FixedScript& script) {
  std::vector<std::string> batches;
  // The callback accepts every batch, so the writer has to report success. Batches are copied into
  // strings, which keeps the result independent of how long the views stay valid.
  EXPECT_TRUE(script.write_in_batches([&batches](std::string_view batch) {
    batches.emplace_back(batch);
    return true;
  }));
  return batches;
}

std::string concatenated(const std::vector<std::string>& batches) {
  std::string all;
  for (const std::string& batch : batches) all += batch;
  return all;
}

TEST(FixedScript, JoinsChunksWithALineFeedBetweenEachTwo) {
  struct Case {
    std::string name;
    ScriptChunks chunks;
    std::string joined;
  };
  // Chunks are separated by one line feed on top of the one that ends a statement, hence the blank
  // line between two statements. An empty statement still yields ";\n", so a script with one is
  // not empty, while a script without chunks is.
  const Case cases[] = {
      {"NoChunks", {}, ""},
      {"OneStatement", {statement("SELECT 1")}, "SELECT 1;\n"},
      {"Statements", {statement("SET a = 1"), statement("SHOW a")}, "SET a = 1;\n\nSHOW a;\n"},
      {"CopyDataAfterItsSemicolon",
       {copy("COPY t FROM stdin", "\n1\n\\.\n"), statement("SELECT 1")},
       "COPY t FROM stdin;\n1\n\\.\n\nSELECT 1;\n"},
      {"MetaCommandLineEndsAtItsLineFeed",
       {meta_command("\\connect other"), statement("SELECT 1")},
       "\\connect other\n\nSELECT 1;\n"},
      {"EmptyStatementStillEnds", {statement("")}, ";\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FixedScript script(c.chunks);
    EXPECT_EQ(script.joined(), c.joined);
    EXPECT_EQ(script.size(), c.joined.size());
    EXPECT_EQ(script.empty(), c.joined.empty());
    EXPECT_EQ(concatenated(batches_of(script)), c.joined);
  }
}

TEST(FixedScript, ByteOrderMarkLeadsAScriptThatHoldsAnything) {
  FixedScript chunks({statement("SELECT 1")});
  chunks.lead_with_byte_order_mark();
  EXPECT_EQ(chunks.joined(), "\xEF\xBB\xBFSELECT 1;\n");
  EXPECT_EQ(concatenated(batches_of(chunks)), "\xEF\xBB\xBFSELECT 1;\n");

  // A script built from a whole string is passed on as given: no semicolon or line feed is added
  // after the mark.
  FixedScript whole(std::string("SELECT ("));
  whole.lead_with_byte_order_mark();
  EXPECT_EQ(whole.joined(), "\xEF\xBB\xBFSELECT (");

  // With no bytes to lead, the mark is left out, and the writer makes no call at all instead of
  // one with an empty batch.
  FixedScript nothing_left{ScriptChunks{}};
  nothing_left.lead_with_byte_order_mark();
  EXPECT_TRUE(nothing_left.empty());
  EXPECT_EQ(nothing_left.joined(), "");
  EXPECT_TRUE(batches_of(nothing_left).empty());
}

// Many small statements go out in few large writes; a COPY block larger than
// a batch goes out as it stands, between the batches of its neighbours.
TEST(FixedScript, WritesInLargeBatchesWithTheJoinedBytes) {
  ScriptChunks small;
  // A statement takes 14 bytes with its ending, plus a separator between neighbours: 10000 * 14 +
  // 9999 = 149999 bytes. Two batches of 65536 bytes cannot hold that, three can.
  for (int n = 0; n < 10000; ++n) small.push_back(statement("SELECT 12345"));
  const FixedScript many_small(small);
  const std::vector<std::string> small_batches = batches_of(many_small);
  EXPECT_EQ(concatenated(small_batches), many_small.joined());
  EXPECT_LE(small_batches.size(), 3u) << "150 KB in batches of 64 KiB";

  // At 204800 bytes the block exceeds a batch by itself. Three writes suffice: what precedes the
  // block, the block, and what follows it.
  const std::string big_data(200 * 1024, 'x');
  const FixedScript with_big_copy({statement("SELECT 1"), copy("COPY t FROM stdin", big_data), statement("SELECT 2")});
  const std::vector<std::string> big_batches = batches_of(with_big_copy);
  EXPECT_EQ(concatenated(big_batches), with_big_copy.joined());
  EXPECT_LE(big_batches.size(), 3u);
}

TEST(FixedScript, StopsAtTheFirstRefusedWrite) {
  ScriptChunks small;
  for (int n = 0; n < 10000; ++n) small.push_back(statement("SELECT 12345"));
  const FixedScript script(small);
  int writes = 0;
  // The first call returns true and the second false. The script needs more than two batches, so a
  // count of exactly 2 shows that nothing is written after the refusal.
  EXPECT_FALSE(script.write_in_batches([&writes](std::string_view) { return ++writes < 2; }));
  EXPECT_EQ(writes, 2);
}

TEST(FixedScript, EqualsAnotherWithTheSameBytesHoweverHeld) {
  EXPECT_EQ(FixedScript({statement("SELECT 1"), statement("SELECT 2")}),
            FixedScript(std::string("SELECT 1;\n\nSELECT 2;\n")));
  // The two differ in the final line feed alone, which the chunk form adds after its semicolon.
  EXPECT_NE(FixedScript({statement("SELECT 1")}), FixedScript(std::string("SELECT 1;")));
}

}  // namespace
}  // namespace qlint::testing
