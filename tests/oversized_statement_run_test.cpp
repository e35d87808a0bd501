// A statement whose chains would need far more memory than its text is
// refused with a finding of its own and kept as written; the large statements
// of ordinary dumps are read as usual.
#include <gtest/gtest.h>

#include <string>

#include "test_support.h"

namespace qlint::testing {
namespace {

constexpr char TOO_LARGE[] =
    "sql parser error: statement too large to read: its chain of operators, joins or set operations would take far "
    "more memory than its text";

// `head`, then `link` `count` times, then `tail`.
std::string chain(const std::string& head, const std::string& link, int count, const std::string& tail) {
  std::string out = head;
  for (int i = 0; i < count; ++i) out += link;
  return out + tail;
}

struct ChainCase {
  std::string name;
  std::string statement;  // without its ";"
  friend void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.name; }
};

class OversizedChain : public ::testing::TestWithParam<ChainCase> {};

TEST_P(OversizedChain, IsReportedAndKeptAsWritten) {
  TempDir dir;
  const std::string& statement = GetParam().statement;
  write_file(dir / "in.sql", "CREATE SEQUENCE a;\n" + statement + ";\nCREATE SEQUENCE b;\n");

  const RunResult lint = run_quelvo_lint({.args = {"in.sql"}, .cwd = dir.path()});
  EXPECT_EQ(lint.exit_code, 1);
  EXPECT_NE(lint.err.find("in.sql:2: ERROR — Failed to parse SQL: " + std::string(TOO_LARGE) +
                          "; the statement is kept as written.\n"),
            std::string::npos)
      << lint.err.substr(0, 2000);

  const RunResult fix = run_quelvo_lint({.args = {"--fix", "-o", "out.sql", "in.sql"}, .cwd = dir.path()});
  EXPECT_NE(fix.err.find(TOO_LARGE), std::string::npos) << fix.err.substr(0, 2000);
  const std::string fixed = read_file(dir / "out.sql");
  EXPECT_TRUE(fixed.starts_with("CREATE SEQUENCE a CACHE 1;\n")) << fixed.substr(0, 200);
  EXPECT_NE(fixed.find("\n" + statement + ";\n"), std::string::npos) << "the statement is not kept as written";
  EXPECT_TRUE(fixed.ends_with("CREATE SEQUENCE b CACHE 1;\n")) << fixed.substr(fixed.size() - 200);

  // The MySQL road reports the statement and leaves it out of the
  // translation, with the statements around it.
  const RunResult mysql =
      run_quelvo_lint({.args = {"--fix", "--dialect", "mysql", "-o", "my.sql", "in.sql"}, .cwd = dir.path()});
  EXPECT_NE(mysql.err.find("in.sql:2: ERROR (unfixable) — SELECT statement left out of the translation: it does not "
                           "parse as MySQL (" +
                           std::string(TOO_LARGE) + ")."),
            std::string::npos)
      << mysql.err.substr(0, 2000);
}

// Each chain is a few hundred kilobytes: far past the floor that short
// statements stay under, and each link takes far more tree than text.
INSTANTIATE_TEST_SUITE_P(
    Shapes, OversizedChain,
    ::testing::Values(ChainCase{"Operators", chain("SELECT 1", "+1", 200'000, "")},
                      ChainCase{"OperatorsInACall", chain("SELECT f(1", "+1", 200'000, ")")},
                      ChainCase{"Joins", chain("SELECT * FROM t", " JOIN t ON true", 30'000, "")},
                      ChainCase{"Unions", chain("SELECT 1", " UNION SELECT 1", 30'000, "")},
                      ChainCase{"UnionsInASubquery", chain("SELECT (SELECT 1", " UNION SELECT 1", 30'000, ")")},
                      ChainCase{"FromList", chain("SELECT * FROM t", ",t", 200'000, "")}),
    [](const auto& info) { return info.param.name; });

// Large statements as dumps write them, each well past the floor where its
// shape has chains at all: none of them is refused.
TEST(LargeOrdinaryStatements, AreReadOnEveryRoad) {
  std::string rows;
  for (int i = 0; i < 20'000; ++i) {
    if (i > 0) rows += ",";
    rows += "(" + std::to_string(i) + ",'name " + std::to_string(i) + "',-" + std::to_string(i) + ".5,NULL)";
  }
  std::string or_chain = "SELECT * FROM t WHERE id = 0";
  for (int i = 1; i < 40'000; ++i) or_chain += " OR id = " + std::to_string(i);
  std::string in_list = "SELECT * FROM t WHERE id IN (0";
  for (int i = 1; i < 100'000; ++i) in_list += ", " + std::to_string(i);

  TempDir dir;
  write_file(dir / "pg.sql", "INSERT INTO t VALUES " + rows + ";\n" + or_chain + ";\n" + in_list + ");\n");
  write_file(dir / "my.sql", "CREATE TABLE `t` (`a` int, `b` varchar(20), `c` decimal(10,1), `d` text);\nINSERT INTO `t` VALUES " +
                                 rows + ";\n");
  const RunResult lint = run_quelvo_lint({.args = {"pg.sql"}, .cwd = dir.path()});
  EXPECT_EQ(lint.exit_code, 0) << lint.err.substr(0, 2000);
  const RunResult fix = run_quelvo_lint({.args = {"--fix", "-o", "pg-out.sql", "pg.sql"}, .cwd = dir.path()});
  EXPECT_EQ(fix.exit_code, 0) << fix.err.substr(0, 2000);
  const RunResult mysql =
      run_quelvo_lint({.args = {"--fix", "--dialect", "mysql", "-o", "my-out.sql", "my.sql"}, .cwd = dir.path()});
  // Row data is dropped from a translation, whether it parses or not; what
  // matters is that it is not refused as too large.
  EXPECT_NE(mysql.err.find("my.sql:2: ERROR (unfixable) — INSERT statement dropped"), std::string::npos)
      << mysql.err.substr(0, 2000);
  EXPECT_EQ(mysql.err.find("too large"), std::string::npos) << mysql.err.substr(0, 2000);
  EXPECT_NE(read_file(dir / "my-out.sql").find("CREATE TABLE t ("), std::string::npos);
}

}  // namespace
}  // namespace qlint::testing
