// Spans of FROM items: table factors, aliases and joins.

#include <gtest/gtest.h>

#include "span_test_support.h"

namespace qsql::testing {
namespace {

Span first_from(const Statement& statement) { return span_of(from_item(statement, 0)); }
Span second_from(const Statement& statement) { return span_of(from_item(statement, 1)); }
// front() needs at least one join, so a row using this measure must have a join in its first FROM
// item.
Span first_join(const Statement& statement) {
  return span_of(from_item(statement, 0).joins.front());
}

// The span starts at the first counted part, not at an opening parenthesis: in the derived table
// row the parenthesis is at column 15 and SELECT at 16, while the alias "d" at column 29 gives the
// end, 1:30. Likewise the column list of "x (a, b)" ends after "b" at 1:27, before its closing
// parenthesis.
const SpanRow kTableReferenceRows[] = {
    {kPostgres, "SELECT * FROM t AS x (a, b)", "alias with its columns", first_from, "1:15-1:27"},
    {kPostgres, "SELECT * FROM t TABLESAMPLE BERNOULLI (10)", "the sample is left out", first_from,
     "1:15-1:16"},
    {kPostgres, "SELECT * FROM a JOIN b ON a.x = b.y", "join with ON", first_from, "1:15-1:36"},
    {kPostgres, "SELECT * FROM a JOIN b USING (x)", "join with USING", first_from, "1:15-1:32"},
    {kPostgres, "SELECT * FROM a NATURAL JOIN b", "a natural join: its relation alone", first_join,
     "1:30-1:31"},
    {kPostgres, "SELECT * FROM a CROSS JOIN b", "a cross join: its relation alone", first_join,
     "1:28-1:29"},
    {kPostgres, "SELECT * FROM (SELECT 1) AS d", "derived table", first_from, "1:16-1:30"},
    {kPostgres, "SELECT * FROM (a JOIN b ON c) AS j", "nested join with its alias", first_from,
     "1:16-1:35"},
    {kPostgres, "SELECT * FROM t, LATERAL (SELECT 1) AS s", "LATERAL derived table", second_from,
     "1:27-1:41"},
    {kPostgres, "SELECT *\nFROM höhe AS ö\n  JOIN b\n    ON ö.x = b.y",
     "join over lines with multi-byte names", first_from, "2:6-4:17"},
    {kMySql, "SELECT * FROM JSON_TABLE('[]', '$[*]' COLUMNS (a INT PATH '$')) AS j",
     "JSON_TABLE counts for nothing", first_from, "empty"},
};

TEST(TableReferenceSpans, EachFactorAndJoinCountsItsOwnParts) { check_rows(kTableReferenceRows); }

TEST(TableReferenceSpans, AnUnnestWithoutPartsHasTheEmptySpan) {
  EXPECT_EQ(shown(span_of(TableFactor{TableFactor::UNNEST{}})), "empty");
  TableFactor::UNNEST unnest;
  // The array covers 1:22-1:25 and the offset alias 1:40-1:41, so their union runs from 1:22 to
  // 1:41.
  unnest.array_exprs.push_back(column_at("arr", 1, 22));
  unnest.with_offset_alias = ident_at("o", 1, 40);
  EXPECT_EQ(shown(span_of(TableFactor{std::move(unnest)})), "1:22-1:41");
}

// The row pattern, like the rows-per-match and skip clauses, never widens the
// factor, though its symbols are located names.
TEST(TableReferenceSpans, MatchRecognizeLeavesOutItsRowPattern) {
  TableFactor::Table table{};  // value-initialised: a first kind has no member initialisers
  table.name = name_at("t", 1, 15);
  TableFactor::MatchRecognize match;
  match.table = Box<TableFactor>(TableFactor{std::move(table)});
  match.pattern = MatchRecognizePattern{MatchRecognizePattern::Symbol{
      MatchRecognizeSymbol{MatchRecognizeSymbol::Named{ident_at("far", 9, 1)}}}};
  // The table at 1:15 gives the start. The symbol's name ends at 3:12 and its definition "x" at
  // 3:17, which gives the end.
  match.symbols.push_back(SymbolDefinition{ident_at("up", 3, 10), column_at("x", 3, 16)});
  EXPECT_EQ(shown(span_of(TableFactor{std::move(match)})), "1:15-3:17");
}

}  // namespace
}  // namespace qsql::testing
