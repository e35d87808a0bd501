// Queries: every row of the round-trip table renders as expected and reads
// back as the same tree; the pretty layouts; how set operations, clauses and
// aliases group; the exact errors with their positions; the dialect gates;
// and deep nesting.

#include <gtest/gtest.h>

#include "ast/ast_statements.h"
#include "parser/queries/queries.h"
#include "parser_test_support.h"
#include "query_rows.h"
#include "query_test_support.h"
#include "round_trip.h"
#include "statement_rows_check.h"
#include "util/stack_guard.h"

namespace qsql::testing {
namespace {

// Parses SQL text under a chosen dialect and checks what comes out, as rendered text, tree fields
// or an error message. Nearly every test goes through parse_one, which narrows the parser's list
// to a single statement, and then either renders that statement or descends into it with query_of.
// Most tests are tables walked by a loop: an ASSERT ends the whole test at the first bad row
// because the code after it needs a value, while an EXPECT lets the remaining rows report too. The
// clause-order test drives the parser directly instead, since it has to see the token where a
// query stops.
Result<Statement> parse_one(const Dialect& dialect, std::string_view sql) {
  Result<std::vector<Statement>> statements = Parser::parse_sql(dialect, sql);
  if (!statements.ok()) return std::move(statements).error();
  // Zero statements and several are refused alike, so front() below has an element to move out,
  // and a row cannot pass on its first statement while a second goes unnoticed.
  if (statements.value().size() != 1) return ParserError::syntax("not one statement");
  return std::move(statements.value().front());
}

// The statement must hold a query. The reference points into the tree that the statement owns, so
// callers keep the parse result in a named local for as long as they read from it.
const Query& query_of(const Statement& statement) {
  return *qsql::get<Box<Query>>(statement.kind);
}

TEST(Queries, RenderAndReadBackAsTheSameTree) {
  for (const RoundTripRow& row : query_rows()) {
    // An empty rendering in a row means that the SQL is already in its rendered form; only rows
    // whose text changes on the way through need to spell out the second form.
    const std::string_view expected = row.rendering.empty() ? row.sql : row.rendering;
    const RoundTrip trip = round_trip(Grammar::Statement, row.dialect, row.sql);
    // The extra parse in the message costs nothing on success, because gtest evaluates streamed
    // operands only when the check fails. It adds the parser's own error to the description of the
    // trip.
    EXPECT_EQ(trip.outcome, RoundTripOutcome::Same)
        << describe(trip, row.sql) << error_text(parse_one(row.dialect, row.sql));
    EXPECT_EQ(trip.rendering, expected) << row.sql;
  }
}

TEST(Queries, AFailingWriterEndsEveryRenderingWithNothingWritten) {
  for (const RoundTripRow& row : query_rows()) {
    Result<Statement> parsed = parse_one(row.dialect, row.sql);
    // The value is taken two lines below, so a row that does not parse must end the test here.
    ASSERT_TRUE(parsed.ok()) << row.sql << ": " << error_text(parsed);
    // With a budget of 0 the very first piece of output has to fail. The checks below want that
    // failure to stay visible once the whole tree has been put, and the output to be empty rather
    // than the start of a statement.
    Writer w = Writer::failing_after(0);
    w.put(parsed.value());
    EXPECT_TRUE(w.failed()) << row.sql;
    EXPECT_EQ(w.output(), "") << row.sql;
  }
}

// Two tests share this pair: in the layout test the second field is the indented text, in the set
// operator test it is the bracketed form that grouping produces.
struct PrettyRow {
  std::string_view sql;
  std::string_view pretty;
};

TEST(Queries, PrettyLayout) {
  const PrettyRow rows[] = {
      {"SELECT a, b WHERE x = 1 GROUP BY a, b HAVING c ORDER BY a",
       "SELECT\n  a,\n  b\nWHERE\n  x = 1\nGROUP BY\n  a, b\nHAVING\n  c ORDER BY a"},
      {"WITH RECURSIVE t AS (SELECT 1) SELECT 2",
       "WITH RECURSIVE t AS (\n  SELECT\n    1\n)\nSELECT\n  2"},
      {"WITH t AS MATERIALIZED (SELECT 1) SELECT 2",
       "WITH t AS MATERIALIZED (\n  SELECT\n    1\n)\nSELECT\n  2"},
      {"SELECT 1 UNION ALL SELECT 2 EXCEPT SELECT 3",
       "SELECT\n  1\nUNION ALL\nSELECT\n  2\nEXCEPT\nSELECT\n  3"},
      {"VALUES (1, 2), (3, 4)", "VALUES\n  (1, 2),\n  (3, 4)"},
      {"SELECT a CLUSTER BY a DISTRIBUTE BY b SORT BY c HAVING d QUALIFY e WINDOW w AS ()",
       "SELECT\n  a\nCLUSTER BY\n  a\nDISTRIBUTE BY\nb\nSORT BY\n  c\nHAVING\n  d\nQUALIFY\ne\nWINDOW\nw AS ()"},
      {"SELECT 1 WHERE x START WITH a CONNECT BY b",
       "SELECT\n  1\nWHERE\n  x\nSTART WITH a\nCONNECT BY b"},
      {"SELECT (SELECT 1)", "SELECT\n  (SELECT 1)"},
      {"SELECT a, b FROM t, u JOIN v ON x WHERE a",
       "SELECT\n  a,\n  b\nFROM\n  t,\n  u\n  JOIN v ON x\nWHERE\n  a"},
  };
  for (const PrettyRow& row : rows) {
    Result<Statement> parsed = parse_one(postgres(), row.sql);
    ASSERT_TRUE(parsed.ok()) << row.sql << ": " << error_text(parsed);
    // The comparison is exact down to line breaks and two-space indents, so a change to the layout
    // of any clause listed above must be matched in its row.
    EXPECT_EQ(render(parsed.value(), RenderMode::Pretty).value(), row.pretty) << row.sql;
    // The laid-out text has to be valid SQL with the same meaning, so it is parsed again. Its
    // tokens sit on other lines and columns than in the one-line text, which means the equality
    // below holds only if source positions do not count in it.
    Result<Statement> again = parse_one(postgres(), row.pretty);
    ASSERT_TRUE(again.ok()) << row.pretty;
    EXPECT_EQ(again.value(), parsed.value()) << row.sql;
  }
}

// The grouping of a query body: set operations in parentheses, with their
// operator and quantifier; operands by their rendering.
std::string grouping(const SetExpr& body) {
  // Recursion follows the tree, not the text, so the parentheses show what the parser decided. For
  // SELECT 1 UNION SELECT 2 INTERSECT SELECT 3 the root is the UNION, its left side gives 1, its
  // right side is another operation, and the result is (1 UNION (2 INTERSECT 3)).
  if (const auto* op = qsql::get_if<SetExpr::SetOperation>(&body.kind)) {
    std::string text = "(" + grouping(*op->left) + " " + std::string(to_sql(op->op));
    // Without a quantifier nothing is added, not even a blank, so a plain UNION reads (1 UNION 2)
    // and stays distinct from (1 UNION DISTINCT 2).
    if (op->set_quantifier != SetQuantifier::None) {
      text += " " + std::string(to_sql(op->set_quantifier));
    }
    return text + " " + grouping(*op->right) + ")";
  }
  // Square brackets mark a query that was parenthesized in the source, keeping it apart from
  // grouping that came from binding power: SELECT 1 UNION (SELECT 2 UNION SELECT 3) gives (1 UNION
  // [(2 UNION 3)]). Only the nested body is shown; an ORDER BY or LIMIT inside the parentheses
  // would not appear.
  if (const auto* nested = qsql::get_if<Box<Query>>(&body.kind)) {
    return "[" + grouping(*(*nested)->body) + "]";
  }
  std::string text = to_string(body);
  // The 7 characters dropped are SELECT and its blank, which turns SELECT 1 into 1. A body that
  // starts otherwise, such as VALUES, is kept whole.
  return text.starts_with("SELECT ") ? text.substr(7) : text;
}

TEST(Queries, SetOperatorsGroupByBindingPower) {
  // INTERSECT binds tighter than UNION, EXCEPT and MINUS, which share one level, and operators of
  // equal strength group to the left. So 1 UNION 2 INTERSECT 3 INTERSECT 4 UNION 5 first joins 2,
  // 3 and 4 from the left, then hangs that group under the first UNION, and the last UNION becomes
  // the root. Left grouping matters for EXCEPT, where (1 EXCEPT 2) MINUS 3 and 1 EXCEPT (2 MINUS
  // 3) can return different rows.
  const PrettyRow rows[] = {
      {"SELECT 1 UNION SELECT 2 UNION ALL SELECT 3", "((1 UNION 2) UNION ALL 3)"},
      {"SELECT 1 UNION SELECT 2 INTERSECT SELECT 3", "(1 UNION (2 INTERSECT 3))"},
      {"SELECT 1 INTERSECT SELECT 2 EXCEPT SELECT 3", "((1 INTERSECT 2) EXCEPT 3)"},
      {"SELECT 1 EXCEPT SELECT 2 MINUS SELECT 3 UNION SELECT 4",
       "(((1 EXCEPT 2) MINUS 3) UNION 4)"},
      {"SELECT 1 INTERSECT SELECT 2 INTERSECT SELECT 3", "((1 INTERSECT 2) INTERSECT 3)"},
      {"SELECT 1 UNION SELECT 2 INTERSECT SELECT 3 INTERSECT SELECT 4 UNION SELECT 5",
       "((1 UNION ((2 INTERSECT 3) INTERSECT 4)) UNION 5)"},
      {"(SELECT 1) UNION (SELECT 2)", "([1] UNION [2])"},
      {"SELECT 1 UNION (SELECT 2 UNION SELECT 3)", "(1 UNION [(2 UNION 3)])"},
      {"SELECT 1 UNION DISTINCT BY NAME SELECT 2", "(1 UNION DISTINCT BY NAME 2)"},
      {"SELECT 1 UNION ALL BY NAME SELECT 2", "(1 UNION ALL BY NAME 2)"},
      {"SELECT 1 UNION BY NAME SELECT 2", "(1 UNION BY NAME 2)"},
      {"SELECT 1 UNION DISTINCT SELECT 2", "(1 UNION DISTINCT 2)"},
  };
  for (const PrettyRow& row : rows) {
    Result<Statement> parsed = parse_one(postgres(), row.sql);
    ASSERT_TRUE(parsed.ok()) << row.sql << ": " << error_text(parsed);
    EXPECT_EQ(grouping(*query_of(parsed.value()).body), row.pretty) << row.sql;
  }
}

// Clauses out of their order are not the query's: the statement then stops
// at them.
TEST(Queries, EachClauseIsReadOnceAtItsPlace) {
  struct Case {
    std::string_view sql;
    // Text of the first token that the query did not consume. Where a word occurs twice, as OFFSET
    // or FOR does in some rows, it is the second one that is left.
    std::string_view left_over;
  } cases[] = {
      {"SELECT a LIMIT 1 ORDER BY a", "ORDER"},
      {"SELECT 1 OFFSET 1 LIMIT 2 OFFSET 3", "OFFSET"},
      {"SELECT 1 WHERE x FOR XML RAW FOR UPDATE", "FOR"},
      {"SELECT 1 WHERE x FOR UPDATE FETCH FIRST 1 ROWS ONLY", "FETCH"},
      {"SELECT 1 FETCH FIRST 1 ROWS ONLY LIMIT 1", "LIMIT"},
      {"SELECT 1 WHERE x FOR UPDATE SKIP", "SKIP"},
      {"SELECT 1 FETCH FIRST 1 ROWS WITH", "WITH"},
      {"SELECT 1 WHERE x SETTINGS a = 1", "SETTINGS"},
      {"SELECT 1 WHERE x FORMAT JSON", "FORMAT"},
      {"SELECT a GROUP BY a WITH ROLLUP", "WITH"},
      {"SELECT 1 GROUP BY a START WITH b", "START"},
      {"SELECT 1 HAVING a WHERE b", "WHERE"},
      {"SELECT 1 ORDER alone", "ORDER"},
  };
  // Both dialects must stop at the same token for each row. The casts give the two pointers one
  // common type, which the braced list needs for its element type to be deduced.
  for (const Dialect* dialect_ptr : {static_cast<const Dialect*>(&postgres()),
                            static_cast<const Dialect*>(&mysql())}) {
    for (const Case& c : cases) {
      // parse_query is called on its own because parsing a whole statement would turn the leftover
      // token into an error; the OFFSET 1 LIMIT 2 OFFSET 3 text appears again in ExactErrors,
      // where it is reported as expecting the end of the statement.
      Parser parser = loaded_parser(*dialect_ptr, c.sql);
      Result<Box<Query>> query = parse_query(parser);
      ASSERT_TRUE(query.ok()) << c.sql << ": " << error_text(query);
      // A clause that is only half there is handed back, not reported: after FOR UPDATE a lone
      // SKIP is still unread, and so is the WITH after FETCH FIRST 1 ROWS. A parser that consumed
      // the first word before looking at the second would fail these rows.
      EXPECT_EQ(to_string(parser.peek_token_ref()), c.left_over) << c.sql;
    }
  }
}

TEST(Queries, WhatTheClausesHold) {
  Result<Statement> parsed = parse_one(
      postgres(),
      "WITH RECURSIVE t AS (SELECT 1) SELECT 1 OFFSET 5 ROWS FOR UPDATE OF t NOWAIT FOR SHARE");
  ASSERT_TRUE(parsed.ok()) << error_text(parsed);
  const Query& query = query_of(parsed.value());
  ASSERT_TRUE(query.with.has_value());
  EXPECT_TRUE(query.with->recursive);
  EXPECT_EQ(query.with->cte_tables.size(), 1u);
  ASSERT_TRUE(query.limit_clause.has_value());
  const auto& limit = qsql::get<LimitClause::LimitOffset>(query.limit_clause->kind);
  // An OFFSET without a LIMIT still produces a limit clause of the LimitOffset kind, with its
  // limit empty. Code that reads the clause must therefore test each half separately.
  EXPECT_FALSE(limit.limit.has_value());
  ASSERT_TRUE(limit.offset.has_value());
  EXPECT_EQ(limit.offset->rows, OffsetRows::Rows);
  // Locking clauses accumulate in source order, and each keeps its own options: NOWAIT belongs to
  // the FOR UPDATE and not to the FOR SHARE after it.
  ASSERT_EQ(query.locks.size(), 2u);
  EXPECT_EQ(query.locks[0].lock_type, LockType::Update);
  EXPECT_EQ(query.locks[0].nonblock, NonBlock::Nowait);
  EXPECT_EQ(query.locks[1].lock_type, LockType::Share);
  // Locks and the FOR XML and FOR JSON forms begin with the same word, so reading two locks must
  // not leave anything in the field of the other kind.
  EXPECT_FALSE(query.for_clause.has_value());

  Result<Statement> values = parse_one(postgres(), "VALUES (1, 2), (3, 4)");
  ASSERT_TRUE(values.ok());
  const auto& rows = qsql::get<Values>(query_of(values.value()).body->kind);
  EXPECT_EQ(rows.rows.size(), 2u);
  EXPECT_FALSE(rows.value_keyword);
  EXPECT_FALSE(rows.explicit_row);

  Result<Statement> fetch = parse_one(postgres(), "SELECT 1 FETCH 10 PERCENT");
  ASSERT_TRUE(fetch.ok());
  const Fetch& clause = *query_of(fetch.value()).fetch;
  // FETCH is accepted here without FIRST, ROWS or ONLY. It fills its own field of the query, and
  // the limit clause checked below stays empty even though both restrict the row count.
  EXPECT_TRUE(clause.percent);
  EXPECT_FALSE(clause.with_ties);
  EXPECT_FALSE(query_of(fetch.value()).limit_clause.has_value());
}

TEST(Queries, SelectClausesInPlace) {
  Result<Statement> parsed = parse_one(postgres(), "SELECT 1");
  ASSERT_TRUE(parsed.ok());
  const Select& select = *qsql::get<Box<Select>>(query_of(parsed.value()).body->kind);
  // No GROUP BY is an empty expression list, never GROUP BY ALL.
  const auto* group_by = qsql::get_if<GroupByExpr::Expressions>(&select.group_by.kind);
  ASSERT_NE(group_by, nullptr);
  EXPECT_TRUE(group_by->exprs.empty());

  Result<Statement> window_first =
      parse_one(postgres(), "SELECT 1 WHERE x WINDOW w AS (PARTITION BY b) QUALIFY c > 1");
  Result<Statement> qualify_first =
      parse_one(postgres(), "SELECT 1 WHERE x QUALIFY c > 1 WINDOW w AS (PARTITION BY b)");
  ASSERT_TRUE(window_first.ok() && qualify_first.ok());
  // The flag records which of the two clauses came first in the text, so swapping the same WINDOW
  // and QUALIFY must flip it.
  EXPECT_TRUE(qsql::get<Box<Select>>(query_of(window_first.value()).body->kind)->window_before_qualify);
  EXPECT_FALSE(qsql::get<Box<Select>>(query_of(qualify_first.value()).body->kind)->window_before_qualify);
}

// A column named top stays a column: TOP is the clause only before a number
// or "(".
TEST(Queries, TopIsTheClauseOnlyBeforeItsQuantity) {
  for (const Dialect* dialect : {static_cast<const Dialect*>(&postgres()),
                                 static_cast<const Dialect*>(&mysql())}) {
    // Nothing follows top here, so it can only be a column; the same word before 5 is the clause,
    // which the second part of the loop checks.
    Result<Statement> column = parse_one(*dialect, "SELECT top");
    ASSERT_TRUE(column.ok()) << error_text(column);
    const Select& as_column = *qsql::get<Box<Select>>(query_of(column.value()).body->kind);
    EXPECT_FALSE(as_column.top.has_value());
    EXPECT_EQ(to_string(as_column.projection.at(0)), "top");

    Result<Statement> clause = parse_one(*dialect, "SELECT TOP 5 a");
    ASSERT_TRUE(clause.ok()) << error_text(clause);
    const Select& with_top = *qsql::get<Box<Select>>(query_of(clause.value()).body->kind);
    ASSERT_TRUE(with_top.top.has_value());
    EXPECT_EQ(qsql::get<TopQuantity::Constant>(with_top.top->quantity->kind).value, 5u);

    // The name x is neither a number nor an opening parenthesis, so top is read as the column and
    // x as its alias. The rendering writes out the AS that the source omitted, which makes that
    // reading visible.
    Result<Statement> aliased = parse_one(*dialect, "SELECT top x");
    ASSERT_TRUE(aliased.ok()) << error_text(aliased);
    EXPECT_EQ(to_string(aliased.value()), "SELECT top AS x");
  }
}

TEST(Queries, ExactErrors) {
  // Positions are line and column counted from 1: in SELECT 1 UNION DISTINCT BY x, 24 characters
  // precede BY, hence column 25. Errors at the end of the text carry no position. The "Expected an
  // expression, found: FROM" rows give the position of the token after FROM, so SELECT a, FROM t
  // reports column 16, where t stands, and SELECT a, from has none because nothing follows. The
  // TOP row uses 18446744073709551616, which is 2 to the 64th and so one more than a u64 can hold.
  const ErrorRow rows[] = {
      // Query bodies
      {postgres(), "SELECT 1 UNION",
       syntax_error("SELECT, VALUES, or a subquery in the query body", "EOF")},
      // A body that fails after its WITH was read: the WITH is freed whole,
      // which the sanitizer run checks.
      {postgres(), "WITH a AS (SELECT 1) SELECT 1 UNION",
       syntax_error("SELECT, VALUES, or a subquery in the query body", "EOF")},
      {mysql(), "FROM t",
       syntax_error("SELECT, VALUES, or a subquery in the query body", "FROM", at(1, 1))},
      {postgres(), "SELECT 1 UNION DISTINCT BY x",
       syntax_error("SELECT, VALUES, or a subquery in the query body", "BY", at(1, 25))},
      {postgres(), "SELECT 1 UNION TABLE 1", syntax_error("Table name", "1", at(1, 22))},
      {postgres(), "SELECT 1 UNION TABLE 's'.t", syntax_error("Schema name", "'s'", at(1, 22))},
      {postgres(), "SELECT 1 UNION TABLE s.'t'", syntax_error("Table name", "'t'", at(1, 24))},
      {postgres(), "TABLE t", syntax_error("an SQL statement", "TABLE", at(1, 1))},
      {postgres(), "VALUES ()", syntax_error("an expression", ")", at(1, 9))},
      {postgres(), "(SELECT 1", syntax_error(")", "EOF")},
      {postgres(), "SELECT (SELECT 1", syntax_error(")", "EOF")},
      // NOT EXISTS without its subquery: NOT as a name would render NOT AS EXISTS.
      {postgres(), "SELECT NOT EXISTS", syntax_error("(", "EOF")},
      {mysql(), "SELECT 1, NOT EXISTS EXCEPT (SELECT 3)", syntax_error("(", "EXCEPT", at(1, 22))},
      // WITH as a name before MySQL's "&&" would be written back as "(WITH".
      {mysql(), "SELECT TOP(0)WITH&&a", syntax_error("an expression", "WITH", at(1, 14))},
      // SELECT
      {postgres(), "SELECT ALL DISTINCT a",
       "sql parser error: Cannot specify ALL then DISTINCT" + at(1, 8)},
      {postgres(), "SELECT DISTINCT ALL a",
       "sql parser error: Cannot specify DISTINCT then ALL" + at(1, 8)},
      {mysql(), "SELECT DISTINCT DISTINCT a",
       syntax_error("HIGH_PRIORITY, STRAIGHT_JOIN, or other MySQL select modifier", "DISTINCT",
                    at(1, 17))},
      {mysql(), "SELECT DISTINCTROW ALL a",
       syntax_error("HIGH_PRIORITY, STRAIGHT_JOIN, or other MySQL select modifier", "ALL",
                    at(1, 20))},
      // DISTINCTROW is written back as DISTINCT, which would read ON as its list.
      {mysql(), "SELECT DISTINCTROW ON (a) b", syntax_error("an expression", "ON", at(1, 20))},
      {mysql(), "SELECT DISTINCTROW ON FROM t", syntax_error("an expression", "ON", at(1, 20))},
      {postgres(), "SELECT DISTINCT ON a", syntax_error("(", "a", at(1, 20))},
      {postgres(), "SELECT DISTINCT ON (a", syntax_error(")", "EOF")},
      {mysql(), "SELECT FROM t", "sql parser error: Expected an expression, found: FROM" + at(1, 13)},
      {postgres(), "SELECT a, FROM t",
       "sql parser error: Expected an expression, found: FROM" + at(1, 16)},
      {postgres(), "SELECT a, from", "sql parser error: Expected an expression, found: from"},
      {postgres(), "SELECT 1 AS 2", syntax_error("an identifier after AS", "2", at(1, 13))},
      {postgres(), "SELECT 1 AS", syntax_error("an identifier after AS", "EOF")},
      {postgres(), "SELECT TOP (1 a", syntax_error(")", "a", at(1, 15))},
      {postgres(), "SELECT TOP 18446744073709551616 a",
       "sql parser error: Could not parse '18446744073709551616' as u64: number too large to fit "
       "in target type" + at(1, 12)},
      {postgres(), "SELECT 1 AS x WINDOW w (ORDER BY a)", syntax_error("AS", "(", at(1, 24))},
      {postgres(), "SELECT 1 AS x WINDOW w AS v", syntax_error("(", "v", at(1, 27))},
      {postgres(), "SELECT a INTO", syntax_error("identifier", "EOF")},
      // GROUP BY
      {postgres(), "SELECT a GROUP BY GROUPING SETS a", syntax_error("(", "a", at(1, 33))},
      {postgres(), "SELECT a GROUP BY cube", syntax_error("(", "EOF")},
      {postgres(), "SELECT a GROUP BY ROLLUP (a", syntax_error(")", "EOF")},
      // ORDER BY, LIMIT, OFFSET, FETCH
      {postgres(), "SELECT 1 ORDER BY", syntax_error("an expression", "EOF")},
      {postgres(), "SELECT 1 ORDER BY a,", syntax_error("an expression", "EOF")},
      {postgres(), "SELECT 1 LIMIT", syntax_error("an expression", "EOF")},
      {postgres(), "SELECT 1 OFFSET 1 LIMIT 2 OFFSET 3",
       syntax_error("end of statement", "OFFSET", at(1, 27))},
      {postgres(), "SELECT 1 LIMIT 5, 10", syntax_error("end of statement", ",", at(1, 17))},
      {mysql(), "SELECT 1 LIMIT 5, 10 OFFSET 3",
       syntax_error("end of statement", "OFFSET", at(1, 22))},
      {mysql(), "SELECT 1 LIMIT ALL, 5", syntax_error("end of statement", ",", at(1, 19))},
      {mysql(), "SELECT 1 OFFSET 1 LIMIT 5, 10", syntax_error("end of statement", ",", at(1, 26))},
      {postgres(), "SELECT 1 FETCH FIRST ONLY", syntax_error("a concrete value", "ONLY", at(1, 22))},
      // Locking and FOR clauses
      {postgres(), "SELECT 1 WHERE x FOR KEY UPDATE",
       syntax_error("one of UPDATE or SHARE", "KEY", at(1, 22))},
      {postgres(), "SELECT 1 WHERE x FOR NO KEY UPDATE",
       syntax_error("one of UPDATE or SHARE", "NO", at(1, 22))},
      {postgres(), "SELECT 1 WHERE x FOR UPDATE OF", syntax_error("identifier", "EOF")},
      {postgres(), "SELECT 1 WHERE x FOR XML", "sql parser error: Expected FOR XML [RAW | AUTO | EXPLICIT | PATH ]"},
      {postgres(), "SELECT 1 WHERE x FOR JSON", "sql parser error: Expected FOR JSON [AUTO | PATH ]"},
      {postgres(), "SELECT 1 WHERE x FOR XML RAW, BINARY x", syntax_error("BASE64", "x", at(1, 38))},
      {postgres(), "SELECT 1 WHERE x FOR XML PATH('r'", syntax_error(")", "EOF")},
      {postgres(), "SELECT 1 WHERE x FOR JSON AUTO, ROOT(1)", syntax_error("literal string", "1", at(1, 38))},
      // WITH
      {postgres(), "WITH t SELECT 1", syntax_error("AS", "SELECT", at(1, 8))},
      {postgres(), "WITH t AS SELECT 1", syntax_error("(", "SELECT", at(1, 11))},
      {postgres(), "WITH t AS (SELECT 1 SELECT 2", syntax_error(")", "SELECT", at(1, 21))},
      {postgres(), "WITH t (a,) AS (SELECT 1) SELECT 2", syntax_error("identifier", ")", at(1, 11))},
      {mysql(), "WITH t AS MATERIALIZED (SELECT 1) SELECT 2",
       syntax_error("(", "MATERIALIZED", at(1, 11))},
      {postgres(), "WITH t AS NOT (SELECT 1) SELECT 2", syntax_error("(", "NOT", at(1, 11))},
      {postgres(), "WITH SELECT 1", syntax_error("AS", "1", at(1, 13))},
      // Pipe operators
      {open_query_gates(), "SELECT 1 |> INTERSECT (SELECT 1)",
       "sql parser error: INTERSECT pipe operator requires DISTINCT modifier"},
      {open_query_gates(), "SELECT 1 |> EXCEPT ALL (SELECT 1)",
       "sql parser error: EXCEPT pipe operator requires DISTINCT modifier"},
      {open_query_gates(), "SELECT 1 |> ORDER a", syntax_error("one of BY", "a", at(1, 19))},
      {open_query_gates(), "SELECT 1 |> PIVOT (1 FOR k IN (1))",
       syntax_error("a function identifier", "1", at(1, 20))},
      {open_query_gates(), "SELECT 1 |> RENAME a", syntax_error("identifier", "EOF")},
      {open_query_gates(), "SELECT 1 |> JOIN t ON a = b JOIN u ON c = d",
       "sql parser error: Join pipe operator must have a single join"},
      {open_query_gates(), "SELECT 1 |> AGGREGATE a AS 5",
       syntax_error("an identifier after AS", "5", at(1, 28))},
      // The gated select items
      {open_query_gates(), "SELECT * ILIKE x", syntax_error("ilike pattern", "x", at(1, 16))},
      {open_query_gates(), "SELECT * REPLACE x", syntax_error("( after REPLACE but", "x", at(1, 18))},
      {open_query_gates(), "SELECT * RENAME a b", syntax_error("AS", "b", at(1, 19))},
      {open_query_gates(), "SELECT * EXCEPT ()", syntax_error("identifier", ")", at(1, 18))},
      {open_query_gates(), "SELECT f(x) AS (a, b", syntax_error(")", "EOF")},
      {open_query_gates(), "SELECT a GROUP BY a WITH b",
       syntax_error("one of ROLLUP or CUBE or TOTALS", "b", at(1, 26))},
  };
  for (const ErrorRow& row : rows) {
    // The dialect name goes into the message because the same kind of text can fail differently
    // per dialect, and the SQL alone would not say which row broke.
    EXPECT_EQ(error_text(parse_one(row.dialect, row.sql)), row.error)
        << row.dialect.name() << ": " << row.sql;
  }
}

// Forms that one dialect reads and the other leaves to the statement's end.
TEST(Queries, DialectGates) {
  // The last two fields hold the expected rendering under each dialect, or <error> where the text
  // must be refused. A gate need not lead to an error: SELECT DISTINCTROW a is a column with an
  // alias in PostgreSQL, but a modifier rendered as DISTINCT in MySQL.
  struct Case {
    std::string_view sql;
    std::string_view postgres;
    std::string_view mysql;
  } cases[] = {
      {"SELECT a GROUP BY ()", "SELECT a GROUP BY ()", "<error>"},
      {"SELECT a GROUP BY cube", "<error>", "SELECT a GROUP BY cube"},
      {"SELECT * x", "SELECT * AS x", "<error>"},
      {"VALUES ()", "<error>", "VALUES ()"},
      {"SELECT 1 LIMIT 5, 10", "<error>", "SELECT 1 LIMIT 5, 10"},
      {"WITH t AS MATERIALIZED (SELECT 1) SELECT 2", "WITH t AS MATERIALIZED (SELECT 1) SELECT 2",
       "<error>"},
      {"SELECT DISTINCTROW a", "SELECT DISTINCTROW AS a", "SELECT DISTINCT a"},
      {"SELECT HIGH_PRIORITY a", "SELECT HIGH_PRIORITY AS a", "SELECT HIGH_PRIORITY a"},
  };
  for (const Case& c : cases) {
    // Pairing each dialect with its own column here keeps the two from being mixed up in the
    // check. The braced list lives until the inner loop ends, so the bound references stay valid.
    for (const auto& [dialect, expected] :
         {std::pair<const Dialect*, std::string_view>{&postgres(), c.postgres},
          std::pair<const Dialect*, std::string_view>{&mysql(), c.mysql}}) {
      Result<Statement> parsed = parse_one(*dialect, c.sql);
      // Any failure collapses to <error>, so these rows fix only whether a dialect reads the text
      // and how it renders it. The actual message is streamed for diagnosis; wording and positions
      // are compared in ExactErrors.
      EXPECT_EQ(parsed.ok() ? to_string(parsed.value()) : "<error>", expected)
          << dialect->name() << ": " << c.sql << ": " << error_text(parsed);
    }
  }
}

// TOP before DISTINCT where a dialect reads it there.
TEST(Queries, TopBeforeDistinct) {
  // A local dialect that differs from PostgreSQL in a single answer, so the outcome below can be
  // put down to that gate alone.
  class TopFirst final : public PostgreSqlDialect {
   public:
    TopFirst() : PostgreSqlDialect(answers()) {}

   private:
    // Static because the result is an argument to the base constructor and is computed before the
    // base part of the object exists.
    static DialectAnswers answers() {
      // Works on a copy of the PostgreSQL answers, leaving the shared constant unchanged for the
      // other tests.
      DialectAnswers a = PostgreSqlDialect::kAnswers;
      a.supports_top_before_distinct = true;
      return a;
    }
  } const top_first;
  Result<Statement> parsed = parse_one(top_first, "SELECT TOP 5 DISTINCT a");
  ASSERT_TRUE(parsed.ok()) << error_text(parsed);
  EXPECT_TRUE(qsql::get<Box<Select>>(query_of(parsed.value()).body->kind)->top_before_distinct);
  EXPECT_EQ(to_string(parsed.value()), "SELECT TOP 5 DISTINCT a");
  // The counterpart under the ordinary dialect, with the words the other way round. Since both
  // texts come back as written, the renderer has to take the order from the tree and cannot use a
  // fixed one.
  EXPECT_EQ(to_string(parse_one(postgres(), "SELECT DISTINCT TOP 5 a").value()),
            "SELECT DISTINCT TOP 5 a");
}

// MySQL's LOCK TABLES reads each table's alias without taking a lock type;
// the forms it reads are rows of the utility statements.
TEST(Queries, OptionalAliasesOfLockedTables) {
  // The missing lock type is reported at the token found in its place. LOW_PRIORITY before READ is
  // not swallowed as an alias, and a table is a single name, so db.t1 already stops at the dot in
  // column 15. After AS an alias is mandatory, which gives the last row a different message.
  const ErrorRow errors[] = {
      {mysql(), "LOCK TABLES t1", syntax_error("an lock type in LOCK TABLES", "EOF")},
      {mysql(), "LOCK TABLES t1 LOW_PRIORITY READ",
       syntax_error("an lock type in LOCK TABLES", "LOW_PRIORITY", at(1, 16))},
      {mysql(), "LOCK TABLES db.t1 READ",
       syntax_error("an lock type in LOCK TABLES", ".", at(1, 15))},
      {mysql(), "LOCK TABLES t AS 1 READ", syntax_error("an identifier after AS", "1", at(1, 18))},
  };
  for (const ErrorRow& row : errors) {
    EXPECT_EQ(error_text(parse_one(row.dialect, row.sql)), row.error) << row.sql;
  }
}

std::string repeated(std::string_view piece, std::size_t times) {
  std::string text;
  // Reserving the final size avoids repeated regrowth when the million-fold texts below are built;
  // SELECT ( alone takes 8 bytes a time, or 8 MB. Zero repetitions give an empty string.
  text.reserve(piece.size() * times);
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

// Nested queries take the recursion budget: within it they parse, beyond it
// they fail cleanly however deep the text goes.
TEST(Queries, DeepNestingFailsCleanly) {
  // These shallow texts guard the other side of the limit: 20 parentheses and 15 nested subqueries
  // must still parse, so lowering the budget too far shows up here.
  const std::string shallow = repeated("(", 20) + "SELECT 1" + repeated(")", 20);
  EXPECT_TRUE(parse_one(postgres(), shallow).ok());
  const std::string shallow_subqueries = repeated("SELECT (", 15) + "SELECT 1" + repeated(")", 15);
  EXPECT_TRUE(parse_one(postgres(), shallow_subqueries).ok());

  const std::size_t million = 1'000'000;
  // Each text nests through a different construct: parenthesized query bodies, subqueries as
  // expressions, EXISTS, and WITH. Every one of these paths has to draw on the recursion budget;
  // one that did not would exhaust the stack and kill the test process instead of failing a check.
  // All four strings exist at once, about 48 MB in total.
  for (const std::string& deep :
       {repeated("(", million) + "SELECT 1" + repeated(")", million),
        repeated("SELECT (", million) + "1" + repeated(")", million),
        repeated("SELECT EXISTS (", million) + "SELECT 1" + repeated(")", million),
        repeated("WITH t AS (", million) + "SELECT 1" + repeated(") SELECT 2", million)}) {
    // One message is expected for all four shapes, without a position. Only the first 20
    // characters are printed on failure, as the full text runs to megabytes.
    EXPECT_EQ(error_text(parse_one(postgres(), deep)), "sql parser error: recursion limit exceeded")
        << deep.substr(0, 20);
  }
}

TEST(Queries, NestedQueriesParseOnFreshStackSegments) {
  // Declared first, so it is still in place while the nested text is parsed and rendered and while
  // the tree is freed at the end of the test.
  ForceFreshStackSegments fresh;
  const std::string nested = repeated("(", 30) + "SELECT (SELECT 1)" + repeated(")", 30);
  Result<Statement> parsed = parse_one(postgres(), nested);
  ASSERT_TRUE(parsed.ok()) << error_text(parsed);
  // The input is already in rendered form, so getting it back unchanged shows that all 30 pairs of
  // parentheses and the inner subquery survived.
  EXPECT_EQ(to_string(parsed.value()), nested);
}

}  // namespace
}  // namespace qsql::testing
