// Finding psql's meta-command lines: only a backslash that begins a line
// counts, and the search may start in the middle of a text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/psql_script.h"

namespace qlint {
namespace {

struct BackslashLineCase {
  std::string text;
  std::size_t from;
  std::size_t count;
  std::size_t expected;
};

TEST(NthBackslashLine, CountsOnlyBackslashesThatBeginALine) {
  const std::vector<BackslashLineCase> cases = {
      {"\\c db\nSELECT 1;\n", 0, 1, 0},
      {"SELECT 'a\\b';\n\\c db\n", 0, 1, 14},
      {"x\\\n\\a\n\\b\n", 0, 2, 6},
      {"\\a\n\\b\n", 0, 3, 6},
      {"SELECT '\\n';\n", 0, 1, 13},
      {"ab\n\\x\n", 3, 1, 3},
      {"a\\b\n", 1, 1, 1},
      {"\\a\n\\b\n", 1, 1, 3},
      {"", 0, 1, 0},
  };
  for (const BackslashLineCase& c : cases) {
    EXPECT_EQ(nth_backslash_line(c.text, c.from, c.count), c.expected)
        << c.text << " from " << c.from << " count " << c.count;
  }
}

}  // namespace
}  // namespace qlint
