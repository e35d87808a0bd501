// How the translation reads what a MySQL script means: its operators under
// the sql_mode the script sets, its lines whatever ends them, its routines,
// and the words that keep a table from being translated.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine_test_support.h"
#include "mysql/driver.h"
#include "mysql_test_support.h"

namespace qlint::testing {
namespace {

using Strings = std::vector<std::string>;

struct ModeCase {
  std::string name;
  std::string mysql;
  std::string fixed_sql;
  friend void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }
};

class OperatorsUnderSqlMode : public ::testing::TestWithParam<ModeCase> {};

TEST_P(OperatorsUnderSqlMode, MeanWhatMySqlReadsThem) {
  EXPECT_EQ(fix_sql_mysql(GetParam().mysql).fixed_sql.joined(), GetParam().fixed_sql);
}

INSTANTIATE_TEST_SUITE_P(
    Mysql, OperatorsUnderSqlMode,
    ::testing::Values(
        ModeCase{"DoubleAmpersandIsAndBelowComparisons",
                 "CREATE TABLE t (pct int NOT NULL, CHECK (pct >= 0 && pct <= 100));",
                 "CREATE TABLE t (pct INT NOT NULL, CHECK ((pct >= 0 AND pct <= 100)));\n"},
        ModeCase{"DoublePipeIsOrUnderTheDefaultMode", "CREATE TABLE t (a int, b int, CHECK (a > 0 || b = 1));",
                 "CREATE TABLE t (a INT, b INT, CHECK (a > 0 OR b = 1));\n"},
        // mysqldump's header sets a mode without PIPES_AS_CONCAT.
        ModeCase{"DoublePipeIsOrUnderTheDumpsMode",
                 "/*!40101 SET @OLD_SQL_MODE=@@SQL_MODE, SQL_MODE='NO_AUTO_VALUE_ON_ZERO' */;\n"
                 "CREATE TABLE t (a int, b int, CHECK (a > 0 || b = 1));",
                 "CREATE TABLE t (a INT, b INT, CHECK (a > 0 OR b = 1));\n"},
        ModeCase{"DoublePipeJoinsStringsUnderPipesAsConcat",
                 "SET sql_mode = 'STRICT_TRANS_TABLES,pipes_as_concat';\n"
                 "CREATE TABLE t (a text, b text, CHECK (a || b <> 'x'));",
                 "CREATE TABLE t (a TEXT, b TEXT, CHECK (a || b <> 'x'));\n"},
        ModeCase{"DoublePipeJoinsStringsUnderAnsi",
                 "SET SESSION sql_mode = \"ANSI\";\nCREATE TABLE t (a text, b text, CHECK (a || b <> 'x'));",
                 "CREATE TABLE t (a TEXT, b TEXT, CHECK (a || b <> 'x'));\n"},
        // Each statement is read under the mode set before it; a restored
        // variable is the default mode again, and a global mode is not this
        // session's.
        ModeCase{"TheModeHoldsUntilTheScriptSetsAnother",
                 "SET @@session.sql_mode = 'ANSI';\nCREATE TABLE t (a text, CHECK (a || 'x' <> 'x'));\n"
                 "SET sql_mode = @OLD_SQL_MODE;\nCREATE TABLE u (a int, CHECK (a > 0 || a < -5));\n"
                 "SET GLOBAL sql_mode = 'ANSI';\nCREATE TABLE v (a int, CHECK (a > 0 || a < -5));",
                 "CREATE TABLE t (a TEXT, CHECK (a || 'x' <> 'x'));\n\n"
                 "CREATE TABLE u (a INT, CHECK (a > 0 OR a < -5));\n\n"
                 "CREATE TABLE v (a INT, CHECK (a > 0 OR a < -5));\n"}),
    [](const ::testing::TestParamInfo<ModeCase>& info) { return info.param.name; });

std::string with_line_ends(std::string text, std::string_view line_end) {
  std::string out;
  for (const char c : text) {
    if (c == '\n') {
      out += line_end;
    } else {
      out += c;
    }
  }
  return out;
}

// A DELIMITER block, and a file that begins with one, read alike whichever
// line ends the file has: nothing of a routine body leaks out, nothing after
// the block is swallowed, and every finding keeps its line, numbered as psql
// numbers it: a file of lone carriage returns is one line. In that one line
// the comment after the second block runs to the file's end, as the mysql
// client reads it, and the table after it is never created.
TEST(LineEnds, DelimiterBlocksReadAlikeUnderLfCrLfAndCr) {
  const std::string routine =
      "CREATE TABLE `users` (`id` bigint NOT NULL, PRIMARY KEY (`id`));\nDELIMITER ;;\nCREATE PROCEDURE "
      "`cleanup`()\nBEGIN\n  DROP TABLE users;\nEND ;;\nDELIMITER ;\nDROP TABLE `old`;\n";
  const std::string leading = "DELIMITER ;;\nCREATE TRIGGER t BEFORE INSERT ON a FOR EACH ROW\nBEGIN\n  SET @x = 1;\n"
                              "END ;;\nDELIMITER ;\n-- done\nCREATE TABLE `b` (`x` int);\n";
  const std::string expected[] = {"CREATE TABLE users (id BIGINT NOT NULL, PRIMARY KEY (id));\n\nDROP TABLE old;\n",
                                  "CREATE TABLE b (x INT);\n"};
  const Strings expected_findings[] = {{"parse_error@3"}, {"parse_error@2"}};
  for (const std::string_view line_end : {"\n", "\r\n", "\r"}) {
    const std::string texts[] = {with_line_ends(routine, line_end), with_line_ends(leading, line_end)};
    for (std::size_t n = 0; n < 2; ++n) {
      const std::string shown = std::to_string(n) + " " + ::testing::PrintToString(line_end);
      const bool swallowed = n == 1 && line_end == "\r";
      EXPECT_EQ(fix_sql_mysql(texts[n]).fixed_sql.joined(), swallowed ? "" : expected[n]) << shown;
      EXPECT_EQ(rules_and_lines(texts[n]), line_end == "\r" ? Strings{"parse_error@1"} : expected_findings[n]) << shown;
    }
  }
}

// The mysql client cuts a script into lines at line feeds and drops a "--"
// or "#" comment to the end of its line, a carriage return inside it
// included; a conditional comment runs where the server has reached its
// version, and no MySQL 8 server is newer than 8.4. Each row was read alike by
// the mariadb client, but for the versions MariaDB reads as its own.
struct ClientReadingCase {
  std::string name;
  std::string mysql;
  std::string fixed_sql;
  friend void PrintTo(const ClientReadingCase& c, std::ostream* os) { *os << c.name; }
};

class ReadAsTheClientReadsIt : public ::testing::TestWithParam<ClientReadingCase> {};

TEST_P(ReadAsTheClientReadsIt, CreatesWhatMySqlCreates) {
  EXPECT_EQ(fix_sql_mysql(GetParam().mysql).fixed_sql.joined(), GetParam().fixed_sql);
}

INSTANTIATE_TEST_SUITE_P(
    Mysql, ReadAsTheClientReadsIt,
    ::testing::Values(
        ClientReadingCase{"ALoneCarriageReturnInADashComment",
                          "-- note\rCREATE TABLE a1 (x INT);\nCREATE TABLE a2 (y INT);\n", "CREATE TABLE a2 (y INT);\n"},
        ClientReadingCase{"ALoneCarriageReturnInAHashComment",
                          "# note\rCREATE TABLE a1 (x INT);\nCREATE TABLE a2 (y INT);\n", "CREATE TABLE a2 (y INT);\n"},
        ClientReadingCase{"ACarriageReturnAsTheBlankAfterTheDashes",
                          "--\rCREATE TABLE a1 (x INT);\nCREATE TABLE a2 (y INT);\n", "CREATE TABLE a2 (y INT);\n"},
        ClientReadingCase{"ACarriageReturnAndLineFeedEndTheComment", "-- note\r\nCREATE TABLE a1 (x INT);\n",
                          "CREATE TABLE a1 (x INT);\n"},
        ClientReadingCase{"ACommentAfterAStatement", "CREATE TABLE a1 (x INT); -- note\rCREATE TABLE a2 (y INT);\n",
                          "CREATE TABLE a1 (x INT);\n"},
        ClientReadingCase{"ACommentInsideAStatement", "CREATE TABLE a1 (x INT, y INT --\r, z INT\n);\n",
                          "CREATE TABLE a1 (x INT, y INT);\n"},
        ClientReadingCase{"AConditionalCommentAfterACommentLine", "-- dump\r/*!40101 DROP TABLE IF EXISTS `t` */;\r",
                          ""},
        ClientReadingCase{"AVersionNoServerHasReached",
                          "/*!99999 CREATE TABLE a1 (x INT) */;\nCREATE TABLE a2 (y INT);\n",
                          "CREATE TABLE a2 (y INT);\n"},
        ClientReadingCase{"AVersionAfterMySql8", "/*!80500 CREATE TABLE a1 (x INT) */;\n", ""},
        ClientReadingCase{"AMariaDbVersion", "/*!100100 CREATE TABLE a1 (x INT) */;\n", ""},
        ClientReadingCase{"WhatFollowsAVersionNotRun", "/*!99999 CREATE TABLE a1 (x INT) */ CREATE TABLE a2 (y INT);\n",
                          "CREATE TABLE a2 (y INT);\n"},
        ClientReadingCase{"TheLastMySql8Version", "/*!80499 CREATE TABLE a1 (x INT) */;\n", "CREATE TABLE a1 (x INT);\n"},
        ClientReadingCase{"ADumpsVersion", "/*!40101 CREATE TABLE a1 (x INT) */;\n", "CREATE TABLE a1 (x INT);\n"},
        ClientReadingCase{"NoVersion", "/*! CREATE TABLE a1 (x INT) */;\n", "CREATE TABLE a1 (x INT);\n"},
        // Two hyphens with no blank after them are two minus signs.
        ClientReadingCase{"MinusSignsInAConditionalComment",
                          "/*!40101 CREATE TABLE a1 (x INT CHECK (x > 1--1)) */;\nCREATE TABLE a2 (y INT);\n",
                          "CREATE TABLE a1 (x INT CHECK (x > 1 - -1));\n\nCREATE TABLE a2 (y INT);\n"}),
    [](const ::testing::TestParamInfo<ClientReadingCase>& info) { return info.param.name; });

// The routine's finding stands at the routine's line, whether or not its
// body parses and whatever ends the lines (a lone carriage return starts no
// line), when its block begins with the DROP that goes before it.
TEST(Routines, AfterTheirDropInOneBlockAreNamedAtTheirOwnLine) {
  const std::string_view bodies[] = {"  SELECT 1;\n", "  DECLARE x INT DEFAULT 0;\n  IF x THEN SET x = 1; END IF;\n"};
  for (const std::string_view body : bodies) {
    for (const std::string_view line_end : {"\n", "\r\n", "\r"}) {
      const std::string mysql = with_line_ends("CREATE TABLE `t` (`id` int);\nDELIMITER ;;\nDROP PROCEDURE IF EXISTS `p`;\n"
                                               "CREATE PROCEDURE `p`()\nBEGIN\n" +
                                                   std::string(body) + "END ;;\nDELIMITER ;\n",
                                               line_end);
      const FixOutput out = fix_sql_mysql(mysql);
      EXPECT_EQ(out.fixed_sql.joined(), "CREATE TABLE t (id INT);\n") << body << ::testing::PrintToString(line_end);
      ASSERT_EQ(out.diagnostics.size(), 1u) << body << ::testing::PrintToString(line_end);
      EXPECT_EQ(out.diagnostics[0].line, line_end == "\r" ? 1u : 4u) << body << ::testing::PrintToString(line_end);
      EXPECT_EQ(out.diagnostics[0].message.view(),
                "CREATE PROCEDURE statement left out of the translation: the body of a MySQL stored routine is not "
                "translated.")
          << body << ::testing::PrintToString(line_end);
    }
  }
}

// A table the MySQL reading refuses is passed on as written; its finding
// names the word that blocked the translation, not the first word PostgreSQL
// stumbles on, which the translation would have handled.
TEST(RefusedTables, AreBlamedOnTheWordThatBlocksThem) {
  const FixOutput out =
      fix_sql_mysql("\nCREATE TABLE `t` (`id` int(10) unsigned zerofill NOT NULL AUTO_INCREMENT, PRIMARY KEY (`id`));");
  const auto parse_error = std::find_if(out.diagnostics.begin(), out.diagnostics.end(),
                                        [](const Diagnostic& d) { return d.rule == RuleId::ParseError; });
  ASSERT_NE(parse_error, out.diagnostics.end());
  EXPECT_EQ(parse_error->line, 2u);
  const std::string message(parse_error->message.view());
  EXPECT_NE(message.find("found: zerofill"), std::string::npos) << message;
  EXPECT_EQ(message.find("AUTO_INCREMENT"), std::string::npos) << message;
}

TEST(BinaryCollation, IsDroppedFromTheColumnWithAFinding) {
  const TranslatedTable out = translate_table("CREATE TABLE `t` (`code` varchar(20) BINARY NOT NULL DEFAULT '')");
  EXPECT_EQ(out.statements, Strings{"CREATE TABLE t (code VARCHAR(20) NOT NULL DEFAULT '')"});
  ASSERT_EQ(out.findings.size(), 1u);
  EXPECT_TRUE(out.findings[0].starts_with("mysql_binary_collation_dropped: Column `code`: MySQL's BINARY attribute"))
      << out.findings[0];
}

}  // namespace
}  // namespace qlint::testing
