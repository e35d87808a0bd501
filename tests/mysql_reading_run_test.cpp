// What the program writes for MySQL scripts written by hand: their logical
// operators, their line ends and their binary columns, as a user runs it.
#include <gtest/gtest.h>

#include "test_support.h"

namespace qlint::testing {
namespace {

RunResult translate(const TempDir& dir, const std::string& name, const std::string& mysql) {
  write_file(dir / name, mysql);
  return run_quelvo_lint({.args = {"--fix", "--dialect", "mysql", name}, .cwd = dir.path()});
}

TEST(MysqlReadingRun, LogicalOperatorsKeepTheirMeaning) {
  // A "||" read as OR is written OR, as MySQL reads it, with a warning: a
  // script written for PIPES_AS_CONCAT meant otherwise.
  const struct {
    std::string mysql;
    std::string fixed;
    int exit_code;
  } cases[] = {
      {"CREATE TABLE t (pct int NOT NULL, CHECK (pct >= 0 && pct <= 100));",
       "CREATE TABLE t (pct INT NOT NULL, CHECK ((pct >= 0 AND pct <= 100)));\n", 0},
      {"CREATE TABLE t (a int, b int, CHECK (a = 1 || b = 2));", "CREATE TABLE t (a INT, b INT, CHECK (a = 1 OR b = 2));\n",
       3},
      {"SET sql_mode = 'PIPES_AS_CONCAT';\nCREATE TABLE t (a text, CHECK (a || 'x' <> 'x'));",
       "CREATE TABLE t (a TEXT, CHECK (a || 'x' <> 'x'));\n", 0},
  };
  TempDir dir;
  for (const auto& c : cases) {
    const RunResult result = translate(dir, "ops.sql", c.mysql);
    EXPECT_EQ(result.exit_code, c.exit_code) << c.mysql << "\n" << result.err;
    EXPECT_EQ(read_file(dir / "ops-fixed.sql"), c.fixed) << c.mysql;
  }
}

// The same script with LF, CRLF and lone CR line ends: the same translation,
// the routine left out whole with its finding on the same line.
TEST(MysqlReadingRun, LineEndsOfEveryKindReadAlike) {
  const std::string script =
      "CREATE TABLE `users` (`id` bigint NOT NULL, PRIMARY KEY (`id`));\nDELIMITER ;;\nCREATE PROCEDURE `cleanup`()\n"
      "BEGIN\n  DROP TABLE users;\nEND ;;\nDELIMITER ;\n";
  TempDir dir;
  for (const std::string line_end : {"\n", "\r\n", "\r"}) {
    std::string text;
    for (const char c : script) text += c == '\n' ? line_end : std::string(1, c);
    for (const std::string& input : {text, text.substr(text.find("DELIMITER"))}) {
      const RunResult result = translate(dir, "ends.sql", input);
      const bool with_table = input.starts_with("CREATE");
      EXPECT_EQ(result.exit_code, 1) << result.err;
      EXPECT_EQ(read_file(dir / "ends-fixed.sql"),
                with_table ? "CREATE TABLE users (id BIGINT NOT NULL, PRIMARY KEY (id));\n" : "")
          << ::testing::PrintToString(line_end);
      EXPECT_NE(result.err.find(with_table ? "ends.sql:3: ERROR (unfixable) \u2014 CREATE PROCEDURE statement left out"
                                           : "ends.sql:2: ERROR (unfixable) \u2014 CREATE PROCEDURE statement left out"),
                std::string::npos)
          << ::testing::PrintToString(line_end) << result.err;
    }
  }
}

TEST(MysqlReadingRun, ABinaryColumnKeepsItsTableAndLosesOnlyItsCollation) {
  TempDir dir;
  const RunResult result = translate(
      dir, "bin.sql", "CREATE TABLE `tokens` (`id` int NOT NULL, `token` varchar(64) BINARY NOT NULL, PRIMARY KEY (`id`));\n");
  EXPECT_EQ(read_file(dir / "bin-fixed.sql"),
            "CREATE TABLE tokens (id INT NOT NULL, token VARCHAR(64) NOT NULL, PRIMARY KEY (id));\n");
  EXPECT_EQ(result.exit_code, 3) << result.err;
  EXPECT_NE(result.err.find("bin.sql:1: WARNING \u2014 Column `token`: MySQL's BINARY attribute"), std::string::npos)
      << result.err;
}

}  // namespace
}  // namespace qlint::testing
