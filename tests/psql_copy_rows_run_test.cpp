// psql reads the lines after `\copy ... from stdin` as rows up to "\.", as it
// does after COPY ... FROM stdin, however the command word is cased and
// wherever on its line the command begins: through the built program, those
// rows are never read as SQL nor found fault with, the statement after them is
// checked, and the fix writes the rows right after the command, byte for byte.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "test_support.h"

namespace qlint::testing {
namespace {

struct CopyRowsCase {
  std::string name;
  std::string script;
  // What the fixed script holds as written: the command line and its rows.
  std::string kept;
  friend void PrintTo(const CopyRowsCase& c, std::ostream* os) { *os << c.name; }
};

class CopyMetaCommandRows : public ::testing::TestWithParam<CopyRowsCase> {};

// No finding is made at a line from the one after the command's to the one
// before the sequence's: rows and end marker alike.
void expect_no_finding_on_rows(const std::string& report, long sequence_line) {
  for (long line = 3; line < sequence_line; ++line) {
    EXPECT_EQ(report.find(fmt::format("<stdin>:{}:", line)), std::string::npos) << "line " << line << "\n" << report;
  }
}

// The sequence after the rows is read as SQL: its finding is made at its
// line, and it is fixed; nothing reads as a parse error.
TEST_P(CopyMetaCommandRows, StayDataAndTheNextStatementIsChecked) {
  const std::string script = "CREATE TABLE t (a integer, b text);\n" + GetParam().script + "CREATE SEQUENCE s;\n";
  const RunResult linted = run_quelvo_lint({.args = {"-"}, .stdin_data = script});
  EXPECT_EQ(linted.err.find("Expected"), std::string::npos) << linted.err;
  const auto sequence_line = 2 + std::count(GetParam().script.begin(), GetParam().script.end(), '\n');
  EXPECT_NE(linted.err.find(fmt::format("<stdin>:{}: INFO — CREATE SEQUENCE without explicit CACHE", sequence_line)),
            std::string::npos)
      << linted.err;
  expect_no_finding_on_rows(linted.err, sequence_line);

  const RunResult fixed = run_quelvo_lint({.args = {"--fix", "-"}, .stdin_data = script});
  EXPECT_EQ(fixed.err.find("Expected"), std::string::npos) << fixed.err;
  expect_no_finding_on_rows(fixed.err, sequence_line);
  EXPECT_NE(fixed.out.find(GetParam().kept), std::string::npos) << fixed.out;
  EXPECT_NE(fixed.out.find("CREATE SEQUENCE s CACHE 1;"), std::string::npos) << fixed.out;
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, CopyMetaCommandRows,
    ::testing::Values(
        // A row that reads as SQL is not rewritten, and no empty line comes
        // between the command and its rows, which psql would load as a row.
        CopyRowsCase{"RowsThatLookLikeSql",
                     "\\copy t (a, b) from stdin\n1\tCREATE TABLE x (id serial PRIMARY KEY);\n2\t'; --\n\\.\n",
                     "\\copy t (a, b) from stdin\n1\tCREATE TABLE x (id serial PRIMARY KEY);\n2\t'; --\n\\.\n"},
        CopyRowsCase{"OptionsAfterStdin", "\\copy t from stdin with (format csv)\n1,\"x;y\"\n\\.\n",
                     "\\copy t from stdin with (format csv)\n1,\"x;y\"\n\\.\n"},
        CopyRowsCase{"CarriageReturnLineEnds", "\\copy t from stdin\r\n1\tx\r\n\\.\r\n",
                     "\\copy t from stdin\r\n1\tx\r\n\\.\r\n"},
        // Only a line "\." ends the rows; one that merely starts so is a row.
        CopyRowsCase{"AnEndMarkerLookalikeIsARow", "\\copy t from stdin\n1\t\\.x\n\\.\n",
                     "\\copy t from stdin\n1\t\\.x\n\\.\n"},
        // Rows read from elsewhere leave the next line to be SQL.
        CopyRowsCase{"FromAFile", "\\copy t from 'rows.txt'\n", "\\copy t from 'rows.txt'\n"},
        CopyRowsCase{"ToStandardOutput", "\\copy t to stdout\n", "\\copy t to stdout\n"},
        CopyRowsCase{"AQueryToStandardOutput", "\\copy (SELECT a FROM t) to stdout\n",
                     "\\copy (SELECT a FROM t) to stdout\n"}),
    [](const auto& info) { return info.param.name; });

// However psql's command is written, the rows are the same rows: a row that
// reads as a statement is not rewritten, none is added, and the end marker is
// written as it was, never as a statement's end.
INSTANTIATE_TEST_SUITE_P(
    SpellingsAndPlacements, CopyMetaCommandRows,
    ::testing::Values(
        CopyRowsCase{"UpperCase", "\\COPY t (a, b) FROM stdin\n1\tCREATE TABLE x (id serial)\n2\tx\n\\.\n",
                     "\\COPY t (a, b) FROM stdin\n1\tCREATE TABLE x (id serial)\n2\tx\n\\.\n"},
        CopyRowsCase{"MixedCase", "\\Copy t (a, b) From Stdin\n1\tCREATE TABLE x (id serial)\n2\tx\n\\.\n",
                     "\\Copy t (a, b) From Stdin\n1\tCREATE TABLE x (id serial)\n2\tx\n\\.\n"},
        CopyRowsCase{"AfterBlanks", "   \\copy t from stdin\n1\tit's\n2\tx\n\\.\n",
                     "\\copy t from stdin\n1\tit's\n2\tx\n\\.\n"},
        CopyRowsCase{"AfterTabs", "\t\t\\copy t from stdin\n1\tit's\n2\tx\n\\.\n",
                     "\\copy t from stdin\n1\tit's\n2\tx\n\\.\n"},
        CopyRowsCase{"AfterAStatementOnItsLine",
                     "CREATE TABLE u (a text); \\copy t from stdin\n1\tit's\n2\tx\n\\.\n",
                     "\\copy t from stdin\n1\tit's\n2\tx\n\\.\n"},
        CopyRowsCase{"UpperCaseAfterAStatementOnItsLine",
                     "CREATE TABLE u (a text);\\COPY t FROM STDIN\n1\tCREATE TABLE x (id serial)\n\\.\n",
                     "\\COPY t FROM STDIN\n1\tCREATE TABLE x (id serial)\n\\.\n"}),
    [](const auto& info) { return info.param.name; });

// Rows that run to the end of the script without "\." are all kept.
TEST(CopyMetaCommandRows, WithoutAnEndMarkerRunToTheEnd) {
  const std::string script = "\\copy t from stdin\n1\tCREATE SEQUENCE s;\n2\tx";
  const RunResult fixed = run_quelvo_lint({.args = {"--fix", "-"}, .stdin_data = script});
  EXPECT_EQ(fixed.out, script) << fixed.err;
  EXPECT_EQ(fixed.err.find("Expected"), std::string::npos) << fixed.err;
}

}  // namespace
}  // namespace qlint::testing
