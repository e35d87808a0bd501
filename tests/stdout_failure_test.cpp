// A reader that goes away ends the run quietly with 0; any other failure to
// write standard output is told and ends the run with 1.
#include <gtest/gtest.h>

#include "test_support.h"

namespace qlint::testing {
namespace {

// Big enough that the write cannot vanish into a buffer.
const std::string LARGE_SQL = [] {
  std::string sql;
  while (sql.size() < (1 << 20)) sql += "SELECT 1;\n\n";
  return sql + "SELECT 2";
}();

struct StdoutCase {
  std::string name;
  std::vector<std::string> args;
  std::optional<std::string> stdin_data;
  StdoutMode mode;
  int expected_exit;
  std::string expected_err;
  friend void PrintTo(const StdoutCase& c, std::ostream* os) { *os << c.name; }
};

class StdoutFailure : public ::testing::TestWithParam<StdoutCase> {};

TEST_P(StdoutFailure, EndsTheRunAsTheReaderWouldExpect) {
  const StdoutCase& c = GetParam();
  TempDir dir;
  write_file(dir / "schema.sql", "SELECT 1");
  const RunResult result =
      run_quelvo_lint({.args = c.args, .stdin_data = c.stdin_data, .cwd = dir.path(), .stdout_mode = c.mode});
  EXPECT_EQ(result.exit_code, c.expected_exit);
  EXPECT_EQ(result.err, c.expected_err);
}

INSTANTIATE_TEST_SUITE_P(
    Streams, StdoutFailure,
    ::testing::Values(
        // The read error alone would give 1; the closed pipe wins.
        StdoutCase{"JsonIntoClosedPipe", {"--format", "json", "missing.sql", "schema.sql"}, std::nullopt,
                   StdoutMode::ClosedPipe, 0, ""},
        StdoutCase{"FixedSqlIntoClosedPipe", {"--fix", "-"}, LARGE_SQL, StdoutMode::ClosedPipe, 0, ""},
        StdoutCase{"ShortFixedSqlIntoClosedPipe", {"--fix", "-"}, "SELECT 1", StdoutMode::ClosedPipe, 0, ""},
        StdoutCase{"FixJsonIntoClosedPipe", {"--fix", "--format", "json", "-"}, LARGE_SQL, StdoutMode::ClosedPipe, 0,
                   ""},
        StdoutCase{"JsonIntoFullDevice", {"--format", "json", "schema.sql"}, std::nullopt, StdoutMode::DevFull, 1,
                   "Error writing JSON output: No space left on device\n"},
        StdoutCase{"FixedSqlIntoFullDevice", {"--fix", "-"}, "SELECT 1", StdoutMode::DevFull, 1,
                   "Error writing fixed SQL: No space left on device\n"}),
    [](const auto& info) { return info.param.name; });

TEST(StdoutFailure, HelpIntoClosedPipeDoesNotKillTheProcess) {
  const RunResult result = run_quelvo_lint({.args = {"--help"}, .stdout_mode = StdoutMode::ClosedPipe});
  EXPECT_EQ(result.exit_code, 0);
}

}  // namespace
}  // namespace qlint::testing
