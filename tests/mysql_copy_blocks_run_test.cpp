// A script that mixes MySQL's statements with PostgreSQL's COPY ... FROM stdin
// or psql's \copy ... from stdin: psql reads the lines after either as rows up
// to "\.", so the translation writes the command, its rows and the end marker
// together as written, or psql would read the next statements as rows.
#include <gtest/gtest.h>

#include "mysql_test_support.h"
#include "test_support.h"

namespace qlint::testing {
namespace {

struct CopyBlockCase {
  std::string name;
  std::string mysql;
  std::string fixed_sql;
  std::vector<std::string> findings;  // rule@line
  int exit_code;
  // A text the report must hold.
  std::string reported;
  friend void PrintTo(const CopyBlockCase& c, std::ostream* os) { *os << c.name; }
};

class MysqlCopyBlock : public ::testing::TestWithParam<CopyBlockCase> {};

TEST_P(MysqlCopyBlock, IsWrittenWholeAsWritten) {
  const CopyBlockCase& c = GetParam();
  const ScriptRun run = run_mysql_script(c.mysql);
  EXPECT_EQ(run.fixed_sql, c.fixed_sql);
  EXPECT_EQ(run.findings, c.findings);
  EXPECT_EQ(run.exit_code, c.exit_code);
  EXPECT_NE(run.diagnostics.find(c.reported), std::string::npos) << run.diagnostics;
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, MysqlCopyBlock,
    ::testing::Values(
        // Rows that read as a statement, or as an open literal, are rows.
        CopyBlockCase{"ACopyStatementKeepsItsRows",
                      "CREATE TABLE `t` (`a` INT, `b` TEXT);\nCOPY t (a, b) FROM stdin;\n1\tCREATE TABLE x (id int);\n"
                      "2\tit's\n\\.\nCREATE TABLE u (c INT);\n",
                      "CREATE TABLE t (a INT, b TEXT);\n\nCOPY t (a, b) FROM stdin;\n1\tCREATE TABLE x (id int);\n"
                      "2\tit's\n\\.\n\nCREATE TABLE u (c INT);\n",
                      {"parse_error@2"}, 3,
                      "COPY ... FROM stdin with its rows is PostgreSQL's, not MySQL's: the statement and its rows are "
                      "kept as written."},
        // PostgreSQL cannot read the command either: the block is still whole,
        // and the run fails.
        CopyBlockCase{"ACopyNoParserReadsStaysWholeWithItsError", "COPY `t` FROM stdin;\n1\n\\.\nCREATE TABLE u (c INT);\n",
                      "COPY `t` FROM stdin;\n1\n\\.\n\nCREATE TABLE u (c INT);\n", {"parse_error@1", "parse_error@1"}, 1,
                      "Failed to parse SQL"},
        CopyBlockCase{"CopyMetaCommandsKeepTheirRowsHoweverWritten",
                      "CREATE TABLE t (a INT);\n\\copy t from stdin\n1\n\\.\n  \\COPY t FROM stdin\n2\n\\.\n"
                      "CREATE TABLE u (c INT); \\Copy u from stdin\n3\n\\.\n",
                      "CREATE TABLE t (a INT);\n\n\\copy t from stdin\n1\n\\.\n\n\\COPY t FROM stdin\n2\n\\.\n\n"
                      "CREATE TABLE u (c INT);\n\n\\Copy u from stdin\n3\n\\.\n",
                      {"parse_error@2", "parse_error@5", "parse_error@8"}, 3,
                      "Kept the psql meta-command \\\\COPY as written, for psql to run"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace qlint::testing
