// The line a finding is placed at: the first word-bounded occurrence of a
// keyword, asked once of a text, or many times of one statement's text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/keyword_lines.h"
#include "rules/rule_report.h"
#include "rule_test_support.h"

namespace qlint {
namespace {

struct Case {
  std::string text;
  std::string keyword;
  std::optional<std::uint64_t> line;
};

const std::vector<Case>& cases() {
  static const std::vector<Case> table = {
      {"CREATE TEMPORARY TABLE", "temporary", 1},
      {"x\nTEMPORARY_x\n(temporary)", "temporary", 3},
      {"temporary", "temporary", 1},
      {"a\ntemporary2 temporary", "temporary", 2},
      {"_temporary", "temporary", std::nullopt},
      {"a\nPARTITION BY x\n\npartition by", "partition by", 2},
      {"a\nPARTITION BYx\n\npartition by", "partition by", 4},
      {"CREATE TABLE x", "temporary", std::nullopt},
      {"CREATE TABLE x", "", std::nullopt},
      {"'İ'\nİsolation isolation", "isolation", 2},
      // The Kelvin sign lowers to an ASCII "k".
      {"a\n\u212Aey key", "KEY", 2},
      // A carriage return ends a line alone or before a line feed.
      {"a\rb\r\nc\n\"Mixed\" int[]", "\"Mixed\"", 3},
      {"\"Mixed\"x\n\"Mixed\"", "\"Mixed\"", 2},
      {"a\n(\n  x int", "(\n  x", 2},
      {"a ::\nb ::", "::", 1},
      {"a\nnumeric(5,2) numeric(5, 2)", "numeric(5, 2)", 2},
      {"a\n\"p\"\"q\" int", "\"p\"\"q\"", 2},
      // Places are tried by the keyword's rarest word, wherever it stands in it.
      {"c c\n\"c 1\"", "\"c 1\"", 2},
      {"1 c c\n\"c 1\"", "\"c 1\"", 2},
      {"c 1 c 2", "c 2", 1},
      {"c 1\nc 2", "c 2", 2},
      {"c 1 c 2", "c 3", std::nullopt},
      // Only A to Z are lowered, not the bytes beside them, in long text too.
      {"`\n@ABCDEFGHIJ", "@abcdefghij", 2},
      {"`\n@ABCDEFGHIJ", "`", 1},
      {"{\n[ZYXWVUTSRQ", "[zyxwvutsrq", 2},
  };
  return table;
}

TEST(KeywordLine, Cases) {
  for (const Case& c : cases()) EXPECT_EQ(keyword_line(c.text, c.keyword), c.line) << c.text << " / " << c.keyword;
}

// The first questions are searched: every case is asked first and after
// another, and asked again.
TEST(KeywordLines, AnswersAsKeywordLineWhicheverQuestionComesFirst) {
  for (const Case& first : cases()) {
    for (const Case& c : cases()) {
      if (c.text != first.text) continue;
      KeywordLines lines(c.text);
      EXPECT_EQ(lines.line(first.keyword), first.line) << c.text << " / " << first.keyword;
      EXPECT_EQ(lines.line(c.keyword), c.line) << c.text << " / " << c.keyword << " after " << first.keyword;
      EXPECT_EQ(lines.line(c.keyword), c.line) << c.text << " / " << c.keyword << " asked twice";
    }
  }
  KeywordLines lines("CREATE TABLE t (\n  a int,\n  b int\n)");
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(lines.line("a"), 2);
    EXPECT_EQ(lines.line("B"), 3);
    EXPECT_EQ(lines.line("c"), std::nullopt);
    EXPECT_EQ(lines.line("table t"), 1);
    EXPECT_EQ(lines.line(")"), 4);
  }
}

// A text asked many questions is answered from an index of its words, and
// from the memory of answers: every case is asked there, after enough
// questions of another keyword, or of its own, to have the index made.
TEST(KeywordLines, AnswerFromTheIndexAsKeywordLineAfterManyQuestions) {
  for (const Case& first : cases()) {
    for (const Case& c : cases()) {
      if (c.text != first.text) continue;
      KeywordLines lines(c.text);
      for (int question = 0; question < 100; ++question) {
        ASSERT_EQ(lines.line(first.keyword), first.line) << c.text << " / " << first.keyword << " #" << question;
      }
      EXPECT_EQ(lines.line(c.keyword), c.line) << c.text << " / " << c.keyword << " after " << first.keyword;
      EXPECT_EQ(lines.line(c.keyword), c.line) << c.text << " / " << c.keyword << " asked twice";
    }
  }
}

// A long text of many lines asked for every one of its words, each as often
// as a statement of many findings would, mixed cases and keywords of several
// words, in either regime.
TEST(KeywordLines, AnswerEveryWordOfALongTextAtItsLine) {
  std::string text = "CREATE TABLE t (";
  for (int i = 0; i < 300; ++i) text += "\n  Col_" + std::to_string(i) + " \"Ä " + std::to_string(i) + "\" int[],";
  text += "\n  last int)";
  KeywordLines lines(text);
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < 300; ++i) {
      const std::uint64_t line = 2 + static_cast<std::uint64_t>(i);
      const std::string column = "col_" + std::to_string(i);
      EXPECT_EQ(lines.line(column), line) << column;
      EXPECT_EQ(lines.line("\"ä " + std::to_string(i) + "\" INT"), line) << i;
      EXPECT_EQ(keyword_line(text, column), line) << column;
    }
    EXPECT_EQ(lines.line("last int"), 302);
    EXPECT_EQ(lines.line("col_300"), std::nullopt);
    EXPECT_EQ(lines.line("table t ("), 1);
  }
}

TEST(StatementLines, AnswerForTheirOwnTextOnly) {
  const std::string outer_text = "a\nkey";
  const std::string inner_text = "key\na";
  const StatementLines outer(outer_text);
  EXPECT_EQ(line_of(outer_text, "key"), 2);
  {
    const StatementLines inner(inner_text);
    EXPECT_EQ(line_of(inner_text, "key"), 1);
    EXPECT_EQ(line_of(outer_text, "key"), 2);
  }
  EXPECT_EQ(line_of(outer_text, "a"), 1);
  // The same letters elsewhere are another text.
  const std::string copy = outer_text;
  EXPECT_EQ(line_of_first(copy, {"missing", "key"}), 2);
}

// Each of many findings of one statement is placed at its own column's line.
TEST(StatementLines, PlaceEachOfManyFindingsAtItsLine) {
  std::string sql = "CREATE TABLE t (";
  for (int i = 0; i < 50; ++i) {
    const std::string name = i % 2 == 0 ? "c" + std::to_string(i) : "\"C " + std::to_string(i) + "\"";
    sql += (i == 0 ? "\n  " : ",\n  ") + name + " int[]";
  }
  sql += "\n)";
  const testing::CheckedChunk checked = testing::check_chunk(sql);
  std::vector<std::uint64_t> lines;
  for (const testing::RuleFinding& finding : checked.findings) {
    if (finding.rule == "array_type") lines.push_back(finding.line);
  }
  std::vector<std::uint64_t> expected_lines;
  for (std::uint64_t line = 2; line < 52; ++line) expected_lines.push_back(line);
  EXPECT_EQ(lines, expected_lines);
}

}  // namespace
}  // namespace qlint
