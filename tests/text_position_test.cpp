#include "text/text_position.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "util/line_ends.h"

namespace qlint {
namespace {

struct PositionCase {
  std::string_view text;
  std::size_t offset;
  TextPosition expected;
};

// Lines are numbered at "\n" alone ("\r\n" once), never at a lone "\r"; a
// column counts characters, a lone "\r" among them, not the bytes of a
// multi-byte one, nor a "\r" before "\n".
TEST(PositionOf, CountsLinesAndCharacters) {
  const std::vector<PositionCase> cases = {
      {"", 0, {1, 1}},
      {"abc", 2, {1, 3}},
      {"ab\ncd", 4, {2, 2}},
      {"a\r\nb", 1, {1, 2}},
      {"a\r\nb", 2, {1, 2}},
      {"a\r\nb", 3, {2, 1}},
      {"a\rb", 2, {1, 3}},
      {"a\r", 2, {1, 3}},
      {"a\r\rb\nc", 6, {2, 2}},
      {"\xC3\xA9 x\n\xC3\xA9\xC3\xA9y", 9, {2, 3}},
      {"ab\ncd", 99, {2, 3}},
  };
  for (const PositionCase& c : cases) {
    EXPECT_EQ(position_of(c.text, c.offset), c.expected) << c.text << " @" << c.offset;
    EXPECT_EQ(qsql::line_feeds_between(c.text, 0, c.offset) + 1, c.expected.line) << c.text << " @" << c.offset;
  }
}

}  // namespace
}  // namespace qlint
