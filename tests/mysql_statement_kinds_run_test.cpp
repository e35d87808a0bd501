// Statements of a MySQL script beyond its tables, views and rows, through the
// built binary: a query is written as a view's body is, or kept as written
// with the piece PostgreSQL has no faithful form of named; a statement only
// MySQL reads, which changes nothing the script creates, leaves with a
// warning. None passes on for PostgreSQL to refuse at load while the run
// says it succeeded.
#include <gtest/gtest.h>

#include "mysql_test_support.h"

namespace qlint::testing {
namespace {

class MysqlStatementKind : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(MysqlStatementKind, IsWrittenAsItsKindSaysOrNamed) {
  expect_script_run(GetParam());
}

constexpr char kTable[] = "CREATE TABLE t (a int);\n";
constexpr char kWrittenTable[] = "CREATE TABLE t (a INT);\n";

std::string script(const char* statement) { return std::string(kTable) + statement; }
std::string written(const char* statement) { return std::string(kWrittenTable) + "\n" + statement; }

INSTANTIATE_TEST_SUITE_P(
    Queries, MysqlStatementKind,
    ::testing::Values(
        // IF() has no PostgreSQL function of its meaning: the query went on
        // as written, on exit 0.
        ScriptCase{"APieceWithoutAFaithfulFormIsNamed", script("SELECT IF(a>0,1,2) FROM t;\n"),
                   written("SELECT IF(a > 0, 1, 2) FROM t;\n"),
                   {"mysql_expression_unfaithful@2"},
                   1,
                   "Query kept as written: PostgreSQL has no faithful form of IF()"},
        // PostgreSQL refused MySQL's LIMIT offset, count and read a number
        // as no truth value.
        ScriptCase{"PiecesWithExactFormsAreWrittenInThem",
                   script("SELECT IFNULL(a, 1) FROM t WHERE a LIMIT 1, 2;\n"),
                   written("SELECT COALESCE(a, 1) FROM t WHERE a <> 0 LIMIT 2 OFFSET 1;\n"), {}, 0},
        ScriptCase{"ATableNamedInAnotherCaseIsNamed", script("SELECT * FROM T;\n"),
                   written("SELECT * FROM \"T\";\n"),
                   {"mysql_expression_unfaithful@2"},
                   1,
                   "no faithful form of table `T`"},
        ScriptCase{"MysqlsRowsOfValuesAreNamed", "VALUES ROW(1);\n", "VALUES ROW(1);\n",
                   {"mysql_expression_unfaithful@1"}, 1, "no faithful form of VALUES"},
        // A column's name counts only in a view: the rows a script's query
        // returns are shown, not kept.
        ScriptCase{"AnUnnamedSelectItemIsNoFinding", script("SELECT a + 1 FROM t;\n"),
                   written("SELECT (a)::BIGINT + 1 FROM t;\n"), {}, 0}),
    [](const auto& info) { return info.param.name; });

// PostgreSQL refuses each of them at load, or reads SHOW as a setting's
// name; the output loads without them, and nothing it creates is lost.
INSTANTIATE_TEST_SUITE_P(
    MysqlsOwnStatements, MysqlStatementKind,
    ::testing::Values(
        ScriptCase{"ShowLeavesWithAWarning", script("SHOW TABLES;\n"), kWrittenTable,
                   {"mysql_expression_unfaithful@2"},
                   3,
                   {"SHOW statement left out of the translation: PostgreSQL has no such statement.",
                    "it only reads, reports or administers the MySQL server, and changes nothing the script creates"}},
        ScriptCase{"ShowCreateTable", script("SHOW CREATE TABLE t;\n"), kWrittenTable,
                   {"mysql_expression_unfaithful@2"}, 3},
        ScriptCase{"Describe", script("DESCRIBE t;\n"), kWrittenTable, {"mysql_expression_unfaithful@2"}, 3,
                   "DESCRIBE statement left out of the translation"},
        ScriptCase{"Explain", script("EXPLAIN SELECT a FROM t;\n"), kWrittenTable,
                   {"mysql_expression_unfaithful@2"}, 3, "EXPLAIN statement left out of the translation"},
        ScriptCase{"AnalyzeTable", script("ANALYZE TABLE t;\n"), kWrittenTable, {"mysql_expression_unfaithful@2"},
                   3},
        ScriptCase{"Kill", script("KILL 5;\n"), kWrittenTable, {"mysql_expression_unfaithful@2"}, 3},
        ScriptCase{"ResetMaster", script("RESET MASTER;\n"), kWrittenTable, {"mysql_expression_unfaithful@2"}, 3},
        // The statements around them keep their places and lines.
        ScriptCase{"AmongOthers", "SHOW DATABASES;\nCREATE TABLE t (a int);\nSHOW TABLES;\nSELECT 1;\n",
                   "CREATE TABLE t (a INT);\n\nSELECT 1;\n",
                   {"mysql_expression_unfaithful@1", "mysql_expression_unfaithful@3"}, 3}),
    [](const auto& info) { return info.param.name; });

// What a dump writes around its tables keeps its fate: session statements go
// quietly, rows leave with their finding.
INSTANTIATE_TEST_SUITE_P(
    DumpStatements, MysqlStatementKind,
    ::testing::Values(ScriptCase{"SessionStatementsGoQuietly",
                                 "SET NAMES utf8mb4;\nSET @x = 1;\nUSE d;\nCREATE TABLE t (a int);\n"
                                 "LOCK TABLES t WRITE;\nUNLOCK TABLES;\n",
                                 kWrittenTable, {}, 0},
                      ScriptCase{"RowsLeaveWithTheirFinding", script("INSERT INTO t VALUES (1);\n"), kWrittenTable,
                                 {"mysql_data_statement_dropped@2"}, 1},
                      // A session statement that runs on, for want of its
                      // ";", into the statement after it is no session
                      // statement: dropped quietly, it took that table with
                      // it on exit 0.
                      // USE on a line of its own is the mysql client's
                      // command, which needs no ";".
                      ScriptCase{"AUseEndedByItsLineAlone", script("use d\nCREATE TABLE u (b int);\n"),
                                 written("CREATE TABLE u (b INT);\n"), {}, 0},
                      ScriptCase{"AUseRunningIntoAnotherStatement", script("use d CREATE TABLE u (b int);\n"),
                                 kWrittenTable, {"parse_error@2"}, 1,
                                 "USE statement left out of the translation: it does not parse as MySQL"},
                      ScriptCase{"ASetWithoutItsSemicolon", script("SET NAMES utf8\nALTER TABLE t ADD b int;\n"),
                                 kWrittenTable, {"parse_error@2"}, 1, "SET statement left out of the translation"},
                      ScriptCase{"ASetRunningIntoRows", script("SET @x = 1\nINSERT INTO t VALUES (1);\n"),
                                 kWrittenTable, {"parse_error@2"}, 1},
                      // Words of the same spelling inside a session statement
                      // begin nothing.
                      ScriptCase{"ASetCallingReplaceIsStillASessionStatement",
                                 script("SET @x = REPLACE('a', 'b', 'c');\nSET @y = INSERT('abc', 1, 1, 'z');\n"),
                                 kWrittenTable, {}, 0}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace qlint::testing
