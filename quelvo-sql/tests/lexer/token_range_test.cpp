// Reading a run of a list's tokens where they lie.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "lexer/token_range.h"

namespace qsql {
namespace {

Token numbered(std::size_t i) { return Token::make_number(std::to_string(i), false); }

// Long enough that ranges cross the boundaries of its blocks.
TokenList numbered_list(std::size_t size) {
  TokenList list;
  for (std::size_t i = 0; i < size; ++i) list.push_back(TokenWithSpan::wrap(numbered(i)));
  return list;
}

std::vector<Token> read(TokenRange range) {
  std::vector<Token> tokens;
  for (const TokenWithSpan& token : range) tokens.push_back(token.token);
  return tokens;
}

std::vector<Token> numbered_from(std::size_t first, std::size_t size) {
  std::vector<Token> tokens;
  for (std::size_t i = first; i < first + size; ++i) tokens.push_back(numbered(i));
  return tokens;
}

TEST(TokenRange, ReadsItsRunOfTheListAndNothingBeyond) {
  const TokenList list = numbered_list(5000);
  struct Case {
    std::size_t first;
    std::size_t size;
  };
  const Case cases[] = {{0, 0}, {0, 3}, {2040, 20}, {2047, 1}, {2048, 2048}, {4990, 10}, {0, 5000}};
  for (const Case& c : cases) {
    const TokenRange range(list, c.first, c.size);
    EXPECT_EQ(range.size(), c.size);
    EXPECT_EQ(range.empty(), c.size == 0);
    EXPECT_EQ(read(range), numbered_from(c.first, c.size)) << c.first << "+" << c.size;
    if (c.size > 0) {
      EXPECT_EQ(&range[0], &list[c.first]);
      EXPECT_EQ(&range.back(), &list[c.first + c.size - 1]);
    }
  }
  EXPECT_EQ(read(TokenRange(list)), numbered_from(0, 5000));
  EXPECT_TRUE(TokenRange().empty());
}

// A range reads the list's blocks, so the owner of the list may move it (a
// parser that owns its tokens is moved with them).
TEST(TokenRange, ReadsTheSameTokensAfterTheListMoved) {
  TokenList list = numbered_list(3000);
  const TokenRange range(list, 2000, 100);
  const TokenWithSpan* first = &range[0];
  const TokenList moved = std::move(list);
  EXPECT_EQ(&range[0], first);
  EXPECT_EQ(&range[0], &moved[2000]);
  EXPECT_EQ(read(range), numbered_from(2000, 100));
}

}  // namespace
}  // namespace qsql
