// FROM items: every row of the round-trip tables parses whole, renders as
// expected in both layouts and reads back as the same tree; where each form
// stops and what it leaves to the caller; the exact errors with their
// positions; and the recursion budget on nested parentheses.

#include <gtest/gtest.h>

#include "ast/table_ref.h"
#include "expr_test_support.h"
#include "parser/queries/queries.h"
#include "parser_test_support.h"
#include "table_reference_rows.h"
#include "statement_rows_check.h"

namespace qsql::testing {
namespace {

// The FROM item read from `sql` as it renders, or "ERROR " and the error;
// " <rest: token>" is appended when tokens are left over.
std::string read_from_item(const Dialect& dialect, std::string_view sql) {
  // The dialect decides which words may follow a table, so the same text can stop at different
  // places. "t FORCE"-like words, aliases and versions are all judged by the parser built here,
  // and it must stay alive for the leftover check below.
  Parser parser = parser_over(dialect, sql);
  Result<TableWithJoins> item = parse_table_and_joins(parser);
  // The prefix keeps a refusal apart from a rendering, so one string comparison in a row covers
  // both outcomes.
  if (!item.ok()) return "ERROR " + to_string(item.error());
  std::string text = to_string(item.value());
  const TokenWithSpan& next = parser.peek_token_ref();
  // The leftover token is written as it stood in the text, which is why rows expect "select" or
  // "At" in the case they were typed. With nothing left over the answer is the bare rendering, so
  // a row without a rest also proves that the whole text was read.
  if (next.token.kind != TokenKind::EOF_) text += " <rest: " + to_string(next) + ">";
  return text;
}

// The strict counterpart of read_from_item: it hands back the tree itself and treats unread tokens
// as a failure, so a test that inspects the tree cannot pass on half of its input.
Result<TableWithJoins> parse_whole(const Dialect& dialect, std::string_view sql) {
  Parser parser = parser_over(dialect, sql);
  Result<TableWithJoins> item = parse_table_and_joins(parser);
  // parse_table_and_joins succeeds as soon as its own words are read. Without this check "a CROSS
  // JOIN b ON x" would come back as a good tree for "a CROSS JOIN b", with ON x silently ignored.
  // A parse that already failed skips the check and returns its own error.
  if (item.ok() && parser.peek_token_ref().token.kind != TokenKind::EOF_) {
    return ParserError::syntax("tokens left over at " + to_string(parser.peek_token_ref()));
  }
  return item;
}

// Parses each row, renders the tree, compares the text, then parses that text again and compares
// the trees. The assertions for a failed parse leave this helper at once, so the rows after a
// broken one are not tried in that run.
void expect_round_trips(std::span<const RoundTripRow> rows) {
  for (const RoundTripRow& row : rows) {
    const std::string_view expected = row.rendering.empty() ? row.sql : row.rendering;
    Result<TableWithJoins> parsed = parse_whole(row.dialect, row.sql);
    ASSERT_TRUE(parsed.ok()) << row.sql << ": " << error_text(parsed);
    const std::string plain = rendered_for(row.dialect, parsed.value());
    // A wrong rendering is recorded but does not stop the row: the text may still read back as the
    // same tree, and knowing that tells a layout change from a lost meaning.
    EXPECT_EQ(plain, expected) << row.sql;
    // What is parsed again is the text actually produced, not the expected one, under the row's
    // own dialect. A word that the renderer drops or that the dialect reads differently shows up
    // here even when the row's expectation was copied from the output.
    Result<TableWithJoins> again = parse_whole(row.dialect, plain);
    ASSERT_TRUE(again.ok()) << plain << ": " << error_text(again);
    EXPECT_EQ(again.value(), parsed.value()) << row.sql;
  }
}

TEST(TableReferences, RenderAndReadBackAsTheSameTree) { expect_round_trips(table_reference_rows()); }

// These rows go through the same helper as the ones above because each row names its dialect;
// nothing here has to switch a gate.
TEST(TableReferences, GatedFormsRenderAndReadBackAsTheSameTree) {
  expect_round_trips(gated_table_reference_rows());
}

TEST(TableReferences, AFailingWriterEndsEveryRenderingWithNothingWritten) {
  // Both calls must return the same type for the braced list to be deduced, so a change to one
  // function's return type has to be made to the other as well.
  for (auto rows : {table_reference_rows(), gated_table_reference_rows()}) {
    for (const RoundTripRow& row : rows) {
      Result<TableWithJoins> parsed = parse_whole(row.dialect, row.sql);
      ASSERT_TRUE(parsed.ok()) << row.sql;
      // A budget of zero makes the very first write fail, so each row starts its rendering on a
      // writer that can take nothing.
      Writer w = Writer::failing_after(0);
      // The failure is not reported by this call but kept in the writer, which is asked for it
      // afterwards. The empty output then shows that no later piece of the tree was written once
      // an earlier one had failed.
      w.put(parsed.value());
      EXPECT_TRUE(w.failed()) << row.sql;
      EXPECT_EQ(w.output(), "") << row.sql;
    }
  }
}

// Only the joins of the outer list break the line. The CROSS JOIN inside the parentheses belongs
// to a nested item and stays on the line of the LEFT JOIN, so two outer joins give three lines.
TEST(TableReferences, PrettyLayoutPutsEachJoinOnItsOwnLine) {
  Result<TableWithJoins> item = parse_whole(postgres(), "a JOIN b ON x LEFT JOIN (c CROSS JOIN d) ON y");
  ASSERT_TRUE(item.ok()) << error_text(item);
  EXPECT_EQ(render(item.value(), RenderMode::Pretty).value(),
            "a\nJOIN b ON x\nLEFT JOIN (c CROSS JOIN d) ON y");
}

// The dialect is held by reference, so it must outlive the rows. The last field is the complete
// answer of read_from_item, including its rest marker where one is due.
struct StopRow {
  const Dialect& dialect;
  std::string_view sql;
  std::string_view read;
};

// Each form reads only its own words and leaves the next clause's to the caller.
TEST(TableReferences, WhatEachFormLeavesToTheCaller) {
  // Several texts appear under more than one dialect to show what a gate changes. MATCH_RECOGNIZE
  // after t is left over under PostgreSQL, where it is not swallowed as an alias either, but is
  // read as part of the table under kOpenGates. A word may also be half of a form: in "t VERSION
  // AS x" no OF follows, so VERSION becomes the alias and AS is what remains.
  const StopRow rows[] = {
      {postgres(), "t WHERE x", "t <rest: WHERE>"},
      {postgres(), "t select", "t <rest: select>"},
      {postgres(), "t AS u AT v", "t AS u <rest: AT>"},
      {mysql(), "t AS u AT v", "t AS u <rest: AT>"},
      {mysql(), "t force", "t <rest: force>"},
      {postgres(), "t PARTITION (p1)", "t <rest: PARTITION>"},
      {postgres(), "t WITH x", "t <rest: WITH>"},
      {postgres(), "t MATCH_RECOGNIZE (PATTERN (a) DEFINE a AS true)", "t <rest: MATCH_RECOGNIZE>"},
      {postgres(), "t FOR SYSTEM_TIME AS OF '2020-01-01'", "t <rest: FOR>"},
      // A GLOBAL that no join follows is left to the caller to refuse.
      {postgres(), "a GLOBAL WHERE x", "a <rest: GLOBAL>"},
      {postgres(), "a CROSS JOIN b ON x", "a CROSS JOIN b <rest: ON>"},
      {postgres(), "UNNEST(a) WITH x", "UNNEST(a) <rest: WITH>"},
      {postgres(), "t u TABLESAMPLE SYSTEM (1) v", "t u TABLESAMPLE SYSTEM (1) <rest: v>"},
      {postgres(), "f(1) AS r (a) WITH", "f(1) AS r (a) <rest: WITH>"},
      {kOpenGates, "t MATCH_RECOGNIZE (MEASURES x y PATTERN (a) DEFINE a AS true) AS m",
       "t MATCH_RECOGNIZE(MEASURES x AS y PATTERN (a) DEFINE a AS true) AS m"},
      {kOpenGates, "t VERSION AS x", "t VERSION <rest: AS>"},
      {kOpenGates, "t FOR SYSTEM_TIME BETWEEN a AND b", "t <rest: FOR>"},
      // After a lone table in parentheses, such a word with its call would be
      // written back after the bare table, where it opens a version
      {kOpenGates, "(t) At (a)", "t <rest: At>"},
      {kOpenGates, "(t) BEFORE(a)", "t <rest: BEFORE>"},
      {kOpenGates, "(t) Changes (t)", "t <rest: Changes>"},
  };
  for (const StopRow& row : rows) {
    EXPECT_EQ(read_from_item(row.dialect, row.sql), row.read) << row.sql;
  }
}

// PostgreSQL whose join chains nest to the right.
class RightNestingDialect final : public PostgreSqlDialect {
 public:
  // The altered answers go to the base constructor, which runs before this object has any state of
  // its own; answers() is static for that reason.
  RightNestingDialect() : PostgreSqlDialect(answers()) {}

 private:
  static DialectAnswers answers() {
    // Starting from a copy of PostgreSQL's answers leaves one difference between the two dialects,
    // so a different tree in the test below can be put down to this flag alone.
    DialectAnswers a = PostgreSqlDialect::kAnswers;
    a.supports_left_associative_joins_without_parens = false;
    return a;
  }
};

// Joins keep a flat, left-to-right list under both dialects; a dialect without
// left-associative chains nests the rest of the chain into the joined table.
TEST(TableReferences, JoinChainsStayFlatUnlessTheDialectNestsThem) {
  // Each ON here directly follows its own join, so both joins land side by side in the list of a:
  // JOIN b first, LEFT JOIN c second.
  Result<TableWithJoins> flat = parse_whole(postgres(), "a JOIN b ON x LEFT JOIN c ON y");
  ASSERT_TRUE(flat.ok());
  EXPECT_EQ(flat.value().joins.size(), 2u);

  const RightNestingDialect nesting;
  // The two conditions come at the end and close the joins from the inside out: "ON y" belongs to
  // b JOIN c, and "ON x" to the join of a with that pair. The outer list therefore holds a single
  // join.
  Result<TableWithJoins> nested = parse_whole(nesting, "a JOIN b JOIN c ON y ON x");
  ASSERT_TRUE(nested.ok()) << error_text(nested);
  ASSERT_EQ(nested.value().joins.size(), 1u);
  // The parentheses were not in the text. The rendering adds them around the nested chain, which
  // makes the shape visible and not just the number of joins.
  EXPECT_EQ(to_string(nested.value()), "a JOIN (b JOIN c ON y) ON x");

  // The joined table is read before the nested chain fails: it must be freed.
  Result<TableWithJoins> broken = parse_whole(nesting, "a JOIN b JOIN f(x) ON");
  // The assertion checks the refusal of an ON without a condition and nothing more; memory left
  // behind would show only when the test runs under a leak checker.
  ASSERT_FALSE(broken.ok());
}

TEST(TableReferences, AliasesKeepWhetherAsWasWrittenAndTheirQuoting) {
  struct Row {
    std::string_view sql;
    // The trailing underscore is there because explicit is a C++ keyword. The value is true when
    // AS was written.
    bool explicit_;
    std::optional<char> quote;
    bool has_span;
  };
  // A single-quoted string is accepted as an alias too. It keeps its quote character like a
  // double-quoted name does, but it is the one row whose name carries no position.
  const Row rows[] = {
      {"t AS u", true, std::nullopt, true},
      {"t u", false, std::nullopt, true},
      {"t 'u'", false, '\'', false},
      {"t \"u\"", false, '"', true},
  };
  for (const Row& row : rows) {
    Result<TableWithJoins> item = parse_whole(postgres(), row.sql);
    ASSERT_TRUE(item.ok()) << row.sql;
    // This is a reference into the parsed item, so it is good only while that item lives, which is
    // until the end of this pass of the loop.
    const auto& table = qsql::get<TableFactor::Table>(item.value().relation.kind);
    ASSERT_TRUE(table.alias) << row.sql;
    EXPECT_EQ(table.alias->explicit_, row.explicit_) << row.sql;
    EXPECT_EQ(table.alias->name.quote_style, row.quote) << row.sql;
    // A default Span{} stands for no position, so the comparison yields true exactly when the name
    // has one.
    EXPECT_EQ(table.alias->name.span != Span{}, row.has_span) << row.sql;
  }
}

// The argument list is optional in the tree. "f()" holds a list with no entries and "f" holds no
// list at all; merging the two would turn a function call into a plain table name when rendered.
TEST(TableReferences, ArgumentsPresentButEmptyDifferFromNoArguments) {
  Result<TableWithJoins> called = parse_whole(postgres(), "f()");
  Result<TableWithJoins> named = parse_whole(postgres(), "f");
  ASSERT_TRUE(called.ok() && named.ok());
  EXPECT_TRUE(qsql::get<TableFactor::Table>(called.value().relation.kind).args.has_value());
  EXPECT_FALSE(qsql::get<TableFactor::Table>(named.value().relation.kind).args.has_value());
  // Tree equality must see this difference too, since the round-trip tests rely on it to notice
  // lost parentheses.
  EXPECT_NE(called.value(), named.value());
}

// The text has no alias, so its word order cannot tell on which side of an alias the sample
// belongs. The dialect alone picks the alternative, and the same text gives two different trees.
TEST(TableReferences, SamplePlacementFollowsTheDialect) {
  Result<TableWithJoins> after = parse_whole(postgres(), "t TABLESAMPLE BERNOULLI (1)");
  Result<TableWithJoins> before = parse_whole(kOpenGates, "t TABLESAMPLE BERNOULLI (1)");
  ASSERT_TRUE(after.ok() && before.ok());
  const auto& after_sample = qsql::get<TableFactor::Table>(after.value().relation.kind).sample;
  const auto& before_sample = qsql::get<TableFactor::Table>(before.value().relation.kind).sample;
  ASSERT_TRUE(after_sample && before_sample);
  EXPECT_TRUE(qsql::holds_alternative<TableSampleKind::AfterTableAlias>(after_sample->kind));
  EXPECT_TRUE(qsql::holds_alternative<TableSampleKind::BeforeTableAlias>(before_sample->kind));
}

// Writing patterns next to each other binds tighter than the bar: "a b | c | d" is the three
// choices (a b), c and d, the first of them a Concat. The second bar extends the same list and
// does not open an alternation inside another.
TEST(TableReferences, RowPatternAlternationsAreOneFlatList) {
  Result<TableWithJoins> item = parse_whole(
      kOpenGates, "t MATCH_RECOGNIZE (PATTERN (a b | c | d) DEFINE a AS true)");
  ASSERT_TRUE(item.ok()) << error_text(item);
  const auto& match = qsql::get<TableFactor::MatchRecognize>(item.value().relation.kind);
  const auto& alternation = qsql::get<MatchRecognizePattern::Alternation>(match.pattern.kind);
  // The size is asserted, not just expected, because the next line reads the first entry.
  ASSERT_EQ(alternation.patterns.size(), 3u);
  EXPECT_TRUE(qsql::holds_alternative<MatchRecognizePattern::Concat>(alternation.patterns[0].kind));
}

TEST(TableReferences, NestedJoinsInsideParenthesesKeepTheirShape) {
  Result<TableWithJoins> item = parse_whole(postgres(), "((a JOIN b))");
  ASSERT_TRUE(item.ok());
  const auto& outer = qsql::get<TableFactor::NestedJoin>(item.value().relation.kind);
  // The redundant outer pair is kept as a level of its own: a nested join with no joins, whose
  // relation is the inner pair holding a JOIN b. Collapsing it would lose a pair of parentheses
  // from the rendering.
  EXPECT_TRUE(outer.table_with_joins->joins.empty());
  const auto& inner = qsql::get<TableFactor::NestedJoin>(outer.table_with_joins->relation.kind);
  EXPECT_EQ(inner.table_with_joins->joins.size(), 1u);
}

TEST(TableReferences, ExactErrors) {
  // Lines and columns count from 1 and point at the token that was refused: in "(t)" that is the
  // closing parenthesis at column 3. When the text ends too early the found token is EOF and no
  // position is given. A few messages, such as the one for "a LEFT b", carry no position even
  // though a token is there. The quantifier 4294967296 is one more than the largest 32-bit
  // unsigned value, 4294967295, and the error points at the number itself, column 31.
  const ErrorRow rows[] = {
      // Parentheses, TABLE and aliases
      {postgres(), "(t)", syntax_error("joined table", ")", at(1, 3))},
      {mysql(), "(t AS x)", syntax_error("joined table", ")", at(1, 8))},
      {postgres(), "(a JOIN b", syntax_error(")", "EOF")},
      {postgres(), "TABLE t", syntax_error("(", "t", at(1, 7))},
      {postgres(), "TABLE(f(x)", syntax_error(")", "EOF")},
      // The function call is built before the alias fails: it must be freed.
      {postgres(), "TABLE(f(x)) AS", syntax_error("an identifier after AS", "EOF")},
      {postgres(), "t AS", syntax_error("an identifier after AS", "EOF")},
      {postgres(), "t AS 1", syntax_error("an identifier after AS", "1", at(1, 6))},
      {postgres(), "t u (a,", syntax_error("identifier", "EOF")},
      {postgres(), "LATERAL f", syntax_error("(", "EOF")},
      {postgres(), "LATERAL f(1", syntax_error(")", "EOF")},
      {postgres(), "UNNEST a", syntax_error("(", "a", at(1, 8))},
      {postgres(), "t WITH (NOLOCK", syntax_error(")", "EOF")},
      {mysql(), "t PARTITION (p1,)", syntax_error("identifier", ")", at(1, 17))},
      {mysql(), "t PARTITION p1", syntax_error("(", "p1", at(1, 13))},
      // Joins
      {postgres(), "a NATURAL CROSS JOIN b", syntax_error("a join type after NATURAL", "CROSS", at(1, 11))},
      {postgres(), "a NATURAL", syntax_error("a join type after NATURAL", "EOF")},
      {postgres(), "a NATURAL OUTER JOIN b", syntax_error("LEFT, RIGHT, or FULL", "OUTER", at(1, 11))},
      {postgres(), "a LEFT b", "sql parser error: expected OUTER, SEMI, ANTI or JOIN after LEFT"},
      {postgres(), "a RIGHT", "sql parser error: expected OUTER, SEMI, ANTI or JOIN after RIGHT"},
      {postgres(), "a OUTER JOIN b", syntax_error("APPLY", "JOIN", at(1, 9))},
      {postgres(), "a CROSS b", syntax_error("JOIN or APPLY after CROSS", "b", at(1, 9))},
      {postgres(), "a INNER b", syntax_error("JOIN", "b", at(1, 9))},
      {postgres(), "a FULL OUTER b", syntax_error("JOIN", "b", at(1, 14))},
      {postgres(), "a LEFT SEMI b", syntax_error("JOIN", "b", at(1, 13))},
      {postgres(), "a ASOF b", syntax_error("JOIN", "b", at(1, 8))},
      {postgres(), "a ASOF JOIN b ON x", syntax_error("MATCH_CONDITION", "ON", at(1, 15))},
      {postgres(), "a ASOF JOIN b MATCH_CONDITION x", syntax_error("(", "x", at(1, 31))},
      {postgres(), "a JOIN b USING k", syntax_error("a list of columns in parentheses", "k", at(1, 16))},
      {postgres(), "a JOIN b USING ()", syntax_error("identifier", ")", at(1, 17))},
      // Samples
      {postgres(), "t TABLESAMPLE ) x", "sql parser error: Expecting number or byte length e.g. 100M" + at(1, 17)},
      {postgres(), "t TABLESAMPLE )", "sql parser error: Expecting number or byte length e.g. 100M"},
      {postgres(), "t TABLESAMPLE (BUCKET 3 16)", syntax_error("OUT", "16", at(1, 25))},
      {postgres(), "t TABLESAMPLE (BUCKET 'x' OUT OF 16)", syntax_error("literal number", "'x'", at(1, 23))},
      {postgres(), "t TABLESAMPLE (10", syntax_error(")", "EOF")},
      {postgres(), "t TABLESAMPLE (10) REPEATABLE 42", syntax_error("(", "42", at(1, 31))},
      // JSON_TABLE, OPENJSON, XMLTABLE
      {postgres(), "JSON_TABLE(doc '$')", syntax_error(",", "'$'", at(1, 16))},
      {postgres(), "JSON_TABLE(doc, '$' (", syntax_error("COLUMNS", "(", at(1, 21))},
      {postgres(), "JSON_TABLE(doc, '$' COLUMNS (v int '$.v'))", syntax_error("PATH", "'$.v'", at(1, 36))},
      {postgres(), "JSON_TABLE(doc, '$' COLUMNS (n FOR x))", syntax_error("ORDINALITY", "x", at(1, 36))},
      {postgres(), "JSON_TABLE(doc, '$' COLUMNS (v int PATH '$' NULL))", syntax_error("ON", ")", at(1, 49))},
      {postgres(), "JSON_TABLE(doc, '$' COLUMNS (v int PATH '$' NULL ON x))", syntax_error("ERROR", "x", at(1, 53))},
      {postgres(), "OPENJSON(doc) WITH (obj TEXT AS)", syntax_error("JSON", ")", at(1, 32))},
      {postgres(), "OPENJSON(doc) WITH ()", syntax_error("identifier", ")", at(1, 21))},
      {postgres(), "XMLTABLE('/r' COLUMNS)", syntax_error("identifier", ")", at(1, 22))},
      {postgres(), "XMLTABLE('/r' x)", syntax_error("COLUMNS", "x", at(1, 15))},
      {postgres(), "XMLTABLE(XMLNAMESPACES('u' AS a) '/r' COLUMNS c int)", syntax_error(",", "'/r'", at(1, 34))},
      {postgres(), "XMLTABLE(XMLNAMESPACES('u' a), '/r' COLUMNS c int)", syntax_error("AS", "a", at(1, 28))},
      {postgres(), "XMLTABLE('/r' COLUMNS n FOR x)", syntax_error("ORDINALITY", "x", at(1, 29))},
      // BY takes VALUE: a BY alone, or BY REF, has no place in the tree and
      // would be dropped from the rendering.
      {postgres(), "XMLTABLE('' PASSING BY x COLUMNS T L)", syntax_error("VALUE", "x", at(1, 24))},
      {postgres(), "XMLTABLE('' PASSING BY REF x COLUMNS T L)", syntax_error("VALUE", "REF", at(1, 24))},
      // PIVOT
      {postgres(), "t PIVOT (1 FOR k IN (1))", syntax_error("a function identifier", "1", at(1, 10))},
      {postgres(), "t PIVOT (SUM(a) FOR b BETWEEN 1 AND 2 IN (1))", syntax_error("IN", "BETWEEN", at(1, 23))},
      {postgres(), "t PIVOT (SUM(a) FOR b IN (1) DEFAULT)", syntax_error(")", "DEFAULT", at(1, 30))},
      {postgres(), "t PIVOT (SUM(a) AS FOR b IN (1))", syntax_error("an identifier after AS", "FOR", at(1, 20))},
      {postgres(), "t UNPIVOT (v FOR n IN a)", syntax_error("a list of columns in parentheses", "a", at(1, 23))},
      {postgres(), "t UNPIVOT INCLUDE (v FOR n IN (a))", syntax_error("NULLS", "(", at(1, 19))},
      // MATCH_RECOGNIZE
      {kOpenGates, "t MATCH_RECOGNIZE (AFTER MATCH SKIP TO x PATTERN (a) DEFINE a AS true)",
       syntax_error("after match skip option", "TO", at(1, 37))},
      {kOpenGates, "t MATCH_RECOGNIZE (MEASURES x PATTERN (a) DEFINE a AS true)",
       syntax_error("PATTERN", "(", at(1, 39))},
      {kOpenGates, "t MATCH_RECOGNIZE (PATTERN (a))", syntax_error("DEFINE", ")", at(1, 31))},
      {kOpenGates, "t MATCH_RECOGNIZE (PATTERN (a) DEFINE a true)", syntax_error("AS", "true", at(1, 41))},
      {kOpenGates, "t MATCH_RECOGNIZE (DEFINE a AS true)", syntax_error("PATTERN", "DEFINE", at(1, 20))},
      {kOpenGates, "t MATCH_RECOGNIZE (PATTERN (a{}) DEFINE a AS true)",
       syntax_error("quantifier range", "}", at(1, 31))},
      {kOpenGates, "t MATCH_RECOGNIZE (PATTERN (a{,}) DEFINE a AS true)",
       syntax_error("literal number", "}", at(1, 32))},
      {kOpenGates, "t MATCH_RECOGNIZE (PATTERN (a{2,x}) DEFINE a AS true)",
       syntax_error("} or upper bound", "x", at(1, 33))},
      {kOpenGates, "t MATCH_RECOGNIZE (PATTERN (a{4294967296}) DEFINE a AS true)",
       "sql parser error: Could not parse '4294967296' as u32: number too large to fit in target type" +
           at(1, 31)},
      {kOpenGates, "t MATCH_RECOGNIZE (PATTERN ({b}) DEFINE a AS true)", syntax_error("-", "b", at(1, 30))},
      {kOpenGates, "t MATCH_RECOGNIZE (PATTERN (a", syntax_error("identifier", "EOF")},
      // PostgreSQL reads "?" as an operator, which ends a term and begins none.
      {kOpenGates, "t MATCH_RECOGNIZE (PATTERN (a?) DEFINE a AS true)", syntax_error("identifier", "?", at(1, 30))},
      {kOpenGates, "t MATCH_RECOGNIZE (PATTERN ($1) DEFINE a AS true)", syntax_error("identifier", "$1", at(1, 29))},
      // SEMANTIC_VIEW
      {kOpenGates, "SEMANTIC_VIEW(m DIMENSIONS a DIMENSIONS b)",
       "sql parser error: DIMENSIONS clause can only be specified once"},
      {kOpenGates, "SEMANTIC_VIEW(m METRICS a FACTS b METRICS c)",
       "sql parser error: METRICS clause can only be specified once"},
      {kOpenGates, "SEMANTIC_VIEW(m FACTS a FACTS b)", "sql parser error: FACTS clause can only be specified once"},
      {kOpenGates, "SEMANTIC_VIEW(m WHERE x WHERE y)", "sql parser error: WHERE clause can only be specified once"},
      {kOpenGates, "SEMANTIC_VIEW(m GROUP BY a)",
       "sql parser error: Expected one of DIMENSIONS, METRICS, FACTS or WHERE, got GROUP" + at(1, 17)},
      {kOpenGates, "SEMANTIC_VIEW(m", "sql parser error: Expected one of DIMENSIONS, METRICS, FACTS or WHERE, got EOF"},
      // Versions, a lone factor's two aliases
      {kOpenGates, "t VERSION AS OF 'x'", syntax_error("literal number", "'x'", at(1, 17))},
      {kOpenGates, "t CHANGES(INFORMATION => DEFAULT)", syntax_error("identifier", "EOF")},
      {kOpenGates, "(t AS y) AS x", "sql parser error: duplicate alias AS y"},
  };
  for (const ErrorRow& row : rows) {
    // The whole string is compared, wording and position included. If a row parses after all, the
    // failure message shows what was read and where it stopped.
    EXPECT_EQ(read_from_item(row.dialect, row.sql), "ERROR " + row.error) << row.sql;
  }
}

// One way to nest: opening is repeated depth times, then inner comes once, then closing depth
// times. With depth 2 the second row gives "(a JOIN (a JOIN b))".
struct NestingRow {
  std::string_view opening;
  std::string_view inner;
  std::string_view closing;
};

// Parentheses, joins nested inside them, and factors joined to such nests all
// count against the recursion budget: past it the parse fails cleanly, and
// far past it too, without exhausting the stack.
TEST(TableReferences, DeepNestingFailsWithTheRecursionLimit) {
  // The rows deepen the tree in different places: the first in the leading relation of each pair,
  // the other two in the joined table. The third has no outermost parentheses, so its first level
  // is entered from a join.
  const NestingRow rows[] = {
      {"(", "a JOIN b", ")"},
      {"(a JOIN ", "b", ")"},
      {"a JOIN (", "b JOIN c", ")"},
  };
  for (const NestingRow& row : rows) {
    // Sixty levels are already past the budget for each row. The second depth builds a text of a
    // million characters or so, give or take the row, and must be refused in the same way, which
    // shows that the parser stops at the budget and does not first descend as far as the input
    // goes.
    for (const std::size_t depth : {std::size_t{60}, std::size_t{200000}}) {
      std::string sql;
      for (std::size_t i = 0; i < depth; ++i) sql += row.opening;
      sql += row.inner;
      for (std::size_t i = 0; i < depth; ++i) sql += row.closing;
      // The casts give both pointers one type, which the braced list needs.
      for (const Dialect* dialect : {static_cast<const Dialect*>(&postgres()),
                                     static_cast<const Dialect*>(&mysql())}) {
        Parser parser = parser_over(*dialect, sql);
        Result<TableWithJoins> item = parse_table_and_joins(parser);
        ASSERT_FALSE(item.ok()) << row.opening << " x" << depth;
        // Asking for the kind of error matters: a plain syntax error would also make the parse
        // fail, but it would mean the text was misread before the budget came into play.
        EXPECT_TRUE(item.error().is_recursion_limit_exceeded()) << to_string(item.error());
      }
    }
  }
}

// The counterpart of the test above: ten levels must still be accepted, so a budget cut too low is
// noticed here. The answer must equal the input, hence all ten pairs survive in the rendering and
// nothing is left over.
TEST(TableReferences, ShallowNestingStaysWithinTheBudget) {
  std::string sql;
  for (int i = 0; i < 10; ++i) sql += "(";
  sql += "a JOIN b";
  for (int i = 0; i < 10; ++i) sql += ")";
  EXPECT_EQ(read_from_item(postgres(), sql), sql);
}

}  // namespace
}  // namespace qsql::testing
