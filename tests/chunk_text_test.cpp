// A chunk's bytes: viewed where the input holds them, owned once rewritten,
// and never left pointing at bytes that went away.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "chunks/statement_chunk.h"

namespace qlint {
namespace {

TEST(ChunkText, ACopyOfAViewViewsTheSameBytes) {
  const std::string input = "SELECT 1";
  const ChunkText text = ChunkText::viewing(input);
  const ChunkText copy = text;
  EXPECT_EQ(copy.view().data(), input.data());
  EXPECT_EQ(copy.view(), "SELECT 1");
}

TEST(ChunkText, AnOwnedTextAndItsCopyOutliveTheirSources) {
  std::optional<ChunkText> copy;
  {
    std::string rendered = "CREATE INDEX ASYNC i ON t(a);;";
    ChunkText text(rendered);
    rendered.assign(rendered.size(), 'x');
    text.remove_suffix(2);
    copy = text;
    EXPECT_EQ(text.view(), "CREATE INDEX ASYNC i ON t(a)");
  }
  EXPECT_EQ(copy->view(), "CREATE INDEX ASYNC i ON t(a)");
}

TEST(ChunkText, AMoveLeavesItsSourceEmptyAndFreesWhatItReplaces) {
  ChunkText text(std::string("SET a = 1"));
  ChunkText other(std::string("SET b = 2"));
  other = std::move(text);
  EXPECT_EQ(other.view(), "SET a = 1");
  EXPECT_TRUE(text.empty());
  other = std::move(other);
  EXPECT_EQ(other.view(), "SET a = 1");
}

}  // namespace
}  // namespace qlint
