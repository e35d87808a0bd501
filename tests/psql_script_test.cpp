// Finding psql's meta-command lines: only a backslash that begins a line, after
// any blanks and tabs, counts, and the search may start in the middle of a
// text; and telling the \copy commands whose rows follow them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialect/postgresql.h"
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
      {"SELECT 1;\n \t\\c db\n", 0, 1, 10},
      {"  \\a\n", 0, 1, 0},
      {"a \\b\n\t\\c\n", 0, 1, 5},
      {"x  \\a\n", 2, 1, 2},
  };
  for (const BackslashLineCase& c : cases) {
    EXPECT_EQ(nth_backslash_line(c.text, c.from, c.count), c.expected)
        << c.text << " from " << c.from << " count " << c.count;
  }
}

struct CopyCommandCase {
  std::string line;
  bool rows_follow;
};

TEST(IsCopyFromScript, TakesTheCommandWordInAnyCaseAndRowsOnlyFromStdin) {
  const std::vector<CopyCommandCase> cases = {
      {"\\copy t from stdin", true},
      {"\\COPY t FROM STDIN", true},
      {"\\Copy t (a, b) From Stdin", true},
      {"\\copy\tt from stdin with (format csv)", true},
      {"\\copy t from stdin\r", true},
      {"\\copy t from 'rows.txt'", false},
      {"\\copy t to stdout", false},
      {"\\copy (SELECT 1 FROM stdin) to stdout", false},
      {"\\copyx t from stdin", false},
      {"\\cop t from stdin", false},
      {"\\copy", false},
      {"\\c db", false},
  };
  const qsql::PostgreSqlDialect dialect;
  for (const CopyCommandCase& c : cases) EXPECT_EQ(is_copy_from_script(c.line, dialect), c.rows_follow) << c.line;
}

}  // namespace
}  // namespace qlint
