// Spans of whole statements: the kinds that have one, those that have the
// empty span whatever they hold, and the procedural blocks.

#include <gtest/gtest.h>

#include "span_test_support.h"

namespace qsql::testing {
namespace {

// Lines and columns start at 1 and the end column is one past the last character. In "TRUNCATE a,
// b" the names stand at columns 10 and 13, so the span is 1:10-1:14 and leaves out the keyword.
// Closing parentheses are left out too: "CALL p(1)" ends at 1:9, just after the argument. Columns
// count characters, not bytes: in the second line of the COPY row, the two-byte "ö" stands at
// column 7 and the span ends at 2:8.
const SpanRow kStatementRows[] = {
    {kPostgres, "GRANT SELECT ON t TO r", "GRANT has none", whole, "empty"},
    {kPostgres, "DROP TABLE t", "DROP has none", whole, "empty"},
    {kPostgres, "SET x = 1", "SET has none", whole, "empty"},
    {kPostgres, "COMMIT", "COMMIT has none", whole, "empty"},
    {kPostgres, "EXPLAIN SELECT 1", "EXPLAIN has none", whole, "empty"},
    {kPostgres, "SELECT a\nFROM t", "query", whole, "1:1-2:7"},
    {kPostgres, "TRUNCATE a, b", "TRUNCATE", whole, "1:10-1:14"},
    {kPostgres, "COPY t (a, b) TO STDOUT", "COPY of a table with columns", whole, "1:6-1:13"},
    {kPostgres, "COPY (SELECT 1) TO STDOUT", "COPY of a query", whole, "1:7-1:15"},
    {kPostgres, "CALL p(1)", "CALL", whole, "1:6-1:9"},
    {kPostgres, "CLOSE c", "CLOSE of a cursor", whole, "1:7-1:8"},
    {kPostgres, "CLOSE ALL", "CLOSE ALL", whole, "empty"},
    {kPostgres, "CREATE VIEW v (a, b) AS SELECT 1", "CREATE VIEW", whole, "1:13-1:33"},
    {kPostgres, "ALTER SCHEMA s OWNER TO r", "ALTER SCHEMA to a named owner", whole, "1:14-1:26"},
    {kPostgres, "ALTER SCHEMA s OWNER TO CURRENT_USER", "ALTER SCHEMA to CURRENT_USER", whole,
     "1:14-1:15"},
    {kMySql, "USE db", "USE", whole, "1:5-1:7"},
    {kPostgres, "COPY tä\n  (a, ö) TO STDOUT", "COPY over two lines with multi-byte names", whole,
     "1:6-2:8"},
    {kPostgres, "ALTER INDEX public.i RENAME TO s.j", "ALTER INDEX", whole, "1:13-1:35"},
    {kPostgres, "ALTER VIEW v OWNER TO postgres", "other ALTER VIEW forms have none", whole,
     "empty"},
    {kPostgres, "CREATE VIRTUAL TABLE v USING m(a, b)", "CREATE VIRTUAL TABLE", whole, "1:22-1:36"},
    {kPostgres, "ANALYZE TABLE t FOR COLUMNS", "ANALYZE", whole, "1:15-1:16"},
    {kPostgres, "OPEN c", "OPEN", whole, "1:6-1:7"},
    {kPostgres, "RAISE USING MESSAGE = 'boom'", "RAISE", whole, "1:23-1:29"},
    {kPostgres, "IF x THEN\n  GRANT SELECT ON t TO r;\nEND IF", "IF block to its closing END IF",
     whole, "1:1-3:7"},
};

TEST(StatementSpans, OnlySomeKindsHaveASpan) { check_rows(kStatementRows); }

// Column 7 is where the name stands in "CLOSE c", after five letters and a space. This kind does
// have a span, so it serves as a counting statement.
Statement close_cursor(std::string_view cursor, std::uint32_t line) {
  return Statement{Box<Close>(
      Close{CloseCursor{CloseCursor::Specific{ident_at(cursor, line, 7)}}})};
}

// A block always spans its BEGIN and END; statements of kinds without a span
// add nothing, and a bare sequence of them has the empty span.
TEST(StatementSpans, BlocksSpanTheirKeywordsAndCountingStatements) {
  std::vector<Statement> empty_kinds;
  empty_kinds.push_back(Statement{Box<Commit>{}});
  // COMMIT adds no position, so the two tokens alone set the result: BEGIN starts at 1:1, and END
  // takes three columns from 3:1.
  const BeginEndStatements block{token_at("BEGIN", 1, 1), std::move(empty_kinds),
                                 token_at("END", 3, 1)};
  EXPECT_EQ(shown(span_of(block)), "1:1-3:4");

  // Without keyword tokens around it, a sequence has only its statements to measure, and COMMIT
  // gives nothing.
  std::vector<Statement> sequence;
  sequence.push_back(Statement{Box<Commit>{}});
  EXPECT_EQ(
      shown(span_of(ConditionalStatements{ConditionalStatements::Sequence{std::move(sequence)}})),
      "empty");

  std::vector<Statement> counting;
  counting.push_back(close_cursor("c", 2));
  ConditionalStatementBlock then{
      token_at("IF", 1, 1), Box<Expr>(column_at("x", 1, 4)), token_at("THEN", 1, 6),
      ConditionalStatements{ConditionalStatements::Sequence{std::move(counting)}}};
  // The two middle fields stay empty, so positions come from the first block and the closing
  // token. The condition at 1:4 and the cursor at 2:7 lie between IF at 1:1 and the end of END at
  // 3:4.
  const IfStatement if_statement{std::move(then), {}, std::nullopt, token_at("END", 3, 1)};
  EXPECT_EQ(shown(span_of(Statement{Box<IfStatement>(if_statement)})), "1:1-3:4");
}

// A procedural CASE spans its two keywords, whatever its arms hold.
TEST(StatementSpans, ACaseStatementSpansItsKeywordsOnly) {
  CaseStatement case_statement;
  case_statement.case_token = token_at("CASE", 2, 1);
  // Placed a line before the CASE token on purpose: if the operand counted, the span would start
  // at 1:1 instead of 2:1.
  case_statement.match_expr = column_at("far", 1, 1);
  case_statement.end_case_token = token_at("END", 4, 1);
  EXPECT_EQ(shown(span_of(case_statement)), "2:1-4:4");
}

// A default RaiseStatement holds no value, so there is nothing to measure. The two forms of value
// get different columns, 7 and 20, and each one-letter name ends one column later.
TEST(StatementSpans, RaiseCountsItsValueInBothForms) {
  EXPECT_EQ(shown(span_of(RaiseStatement{})), "empty");
  EXPECT_EQ(shown(span_of(RaiseStatement{RaiseStatementValue{column_at("e", 1, 7)}})), "1:7-1:8");
  EXPECT_EQ(shown(span_of(RaiseStatement{
                RaiseStatementValue{RaiseStatementValue::UsingMessage{column_at("m", 1, 20)}}})),
            "1:20-1:21");
}

}  // namespace
}  // namespace qsql::testing
