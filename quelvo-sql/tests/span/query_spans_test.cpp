// Spans of queries and their clauses: which clauses count, and the lists
// counted by their first and last element.

#include <gtest/gtest.h>

#include "parser/statements/statements.h"
#include "span_test_support.h"

namespace qsql::testing {
namespace {

// Shows which clauses of a query count toward its range and which lists are judged by their ends
// alone. The small functions here each reach one clause of a parsed statement, and the table pairs
// them with SQL and the expected range. Later tests move, remove or invent positions in trees to
// show what the table cannot, such as a middle element being ignored. Functions that dereference a
// clause need a statement that has it, so a new row must pick a function its SQL fits.
Span whole_query(const Statement& statement) { return span_of(query_of(statement)); }
Span first_select_item(const Statement& statement) {
  return span_of(select_of(statement).projection.front());
}
Span limit_clause(const Statement& statement) { return span_of(*query_of(statement).limit_clause); }
Span fetch_clause(const Statement& statement) { return span_of(*query_of(statement).fetch); }
Span group_by(const Statement& statement) { return span_of(select_of(statement).group_by); }
Span select_into(const Statement& statement) { return span_of(*select_of(statement).into); }
// Needs a WITH clause holding at least one table expression.
Span first_cte(const Statement& statement) {
  return span_of(query_of(statement).with->cte_tables.front());
}
Span order_by(const Statement& statement) { return span_of(*query_of(statement).order_by); }

// VALUES queries start at their first row, 1:8, because the keyword does not count, while a SELECT
// starts at its keyword. Clauses after the last counted part are dropped: FOR UPDATE leaves the
// end at 1:16, after t. WINDOW counts through its name, so w in column 24 ends that query at 1:25
// without the definition. The CTE reaches 1:34 because its closing parenthesis in column 33 is
// counted. In the MySQL LIMIT 5, 10 the offset is written first, so the range runs from the 5 in
// column 23 to 28.
const SpanRow kQueryRows[] = {
    {kPostgres, "SELECT a FROM t FOR UPDATE", "query: locking is left out", whole_query,
     "1:1-1:16"},
    {kPostgres, "SELECT nämé\nFROM tåble\nWHERE x = 'ü'", "query over three lines", whole_query,
     "1:1-3:14"},
    {kPostgres, "VALUES (1, 2), (3, 4), (5, 6)", "VALUES: first to last row", whole_query,
     "1:8-1:30"},
    {kPostgres, "VALUES (1)", "VALUES of one row", whole_query, "1:8-1:11"},
    {kPostgres, "SELECT a UNION ALL SELECT b", "set operation", whole_query, "1:1-1:28"},
    {kPostgres, "SELECT a FROM t ORDER BY x DESC NULLS FIRST", "query: sort options add nothing",
     whole_query, "1:1-1:27"},
    {kPostgres, "SELECT a FROM t ORDER BY x, y DESC", "ORDER BY", order_by, "1:26-1:30"},
    {kPostgres, "SELECT a FROM t LIMIT 10 OFFSET 5 ROWS", "LIMIT OFFSET: ROWS adds nothing",
     limit_clause, "1:23-1:34"},
    {kMySql, "SELECT a FROM t LIMIT 5, 10", "LIMIT offset, count", limit_clause, "1:23-1:28"},
    {kPostgres, "SELECT a FROM t FETCH FIRST ROWS ONLY", "FETCH without a quantity", fetch_clause,
     "empty"},
    {kPostgres, "SELECT a FROM t FETCH FIRST 3 ROWS ONLY", "FETCH with a quantity", fetch_clause,
     "1:29-1:30"},
    {kPostgres, "SELECT a FROM t WINDOW w AS (PARTITION BY x)", "query: the window's name only",
     whole_query, "1:1-1:25"},
    {kPostgres, "SELECT a FROM t GROUP BY a, b", "GROUP BY", group_by, "1:26-1:30"},
    {kPostgres, "SELECT * FROM t", "wildcard item: its token", first_select_item, "1:8-1:9"},
    {kPostgres, "SELECT t.* FROM t", "qualified wildcard item", first_select_item, "1:8-1:11"},
    {kPostgres, "SELECT a AS b", "aliased item", first_select_item, "1:8-1:14"},
    {kPostgres, "WITH x AS MATERIALIZED (SELECT 1) SELECT 2", "CTE: alias to closing parenthesis",
     first_cte, "1:6-1:34"},
    {kPostgres, "WITH x AS MATERIALIZED (SELECT 1) SELECT 2", "query with a WITH clause",
     whole_query, "1:1-1:43"},
    {kPostgres, "SELECT a INTO TEMPORARY t", "INTO: the name only", select_into, "1:25-1:26"},
};

TEST(QuerySpans, EachClauseCountsAsItsRuleSays) { check_rows(kQueryRows); }

// Only the outer rows of VALUES are read: moving the middle row's tokens far
// away changes nothing, and neither do the expressions inside the rows.
TEST(QuerySpans, ValuesCountsItsFirstAndLastRowOnly) {
  const std::string sql = "VALUES (1), (2), (3)";
  Statement statement = parse_statement(kPostgres, sql);
  auto& values = qsql::get<Values>(qsql::get<Box<Query>>(statement.kind)->body->kind);
  values.rows[1].opening_token.span = span_at(90, 1, 1);
  values.rows[0].content.front() = column_at("far", 80, 1);
  EXPECT_EQ(shown(span_of(values)), "1:8-1:21");

  // After two removals one row is both first and last. It is the row with the moved value, so this
  // checks again that content is not read.
  values.rows.pop_back();
  values.rows.pop_back();
  EXPECT_EQ(shown(span_of(values)), "1:8-1:11");
  // With no rows there is neither a first nor a last, and the range must be empty.
  values.rows.clear();
  EXPECT_EQ(shown(span_of(values)), "empty");
}

TEST(QuerySpans, AFirstRowWithoutPositionLeavesTheLastOne) {
  Values values;
  // A default row has tokens without positions. Its empty range must be skipped, so the last row
  // supplies both ends.
  values.rows.push_back(Parens{});
  values.rows.push_back(Parens{token_at("(", 2, 1), {}, token_at(")", 2, 9)});
  EXPECT_EQ(shown(span_of(values)), "2:1-2:10");
}

// Of CONNECT BY only the keyword and the last relationship count.
TEST(QuerySpans, ConnectByCountsItsLastRelationshipOnly) {
  std::vector<Expr> relationships;
  relationships.push_back(column_at("first", 9, 1));
  relationships.push_back(column_at("second", 1, 20));
  relationships.push_back(column_at("third", 1, 30));
  const ConnectByKind connect_by{
      ConnectByKind::ConnectBy{token_at("CONNECT", 1, 10), false, std::move(relationships)}};
  EXPECT_EQ(shown(span_of(connect_by)), "1:10-1:35");
  // With no relationships there is no last one to read, and the seven letters of the keyword make
  // up the range.
  EXPECT_EQ(shown(span_of(
                ConnectByKind{ConnectByKind::ConnectBy{token_at("CONNECT", 1, 10), false, {}}})),
            "1:10-1:17");
}

TEST(QuerySpans, OrderByAllCountsForNothingEvenWithInterpolate) {
  // The interpolated column has a position at 1:40, but ORDER BY ALL returns an empty range
  // without taking it in.
  OrderBy order_by{OrderByKind{OrderByKind::All{}},
                   Interpolate{std::vector<InterpolateExpr>{
                       InterpolateExpr{ident_at("y", 1, 40), std::nullopt}}}};
  EXPECT_EQ(shown(span_of(order_by)), "empty");

  std::vector<OrderByExpr> items;
  items.push_back(OrderByExpr{column_at("x", 1, 10), {}, std::nullopt});
  // Only the kind changes. With a list of expressions the same interpolation now counts: x gives
  // the start 1:10 and y the end 1:41.
  order_by.kind = OrderByKind{OrderByKind::Expressions{std::move(items)}};
  EXPECT_EQ(shown(span_of(order_by)), "1:10-1:41");
}

// TABLE t names its table in plain text, so only an ORDER BY can give such a
// query a span.
TEST(QuerySpans, ATableBodyHasTheEmptySpan) {
  Query query;
  query.body = SetExpr{Box<Table>(Table{Ident{"t", std::nullopt, {}}, std::nullopt})};
  EXPECT_EQ(shown(span_of(query)), "empty");

  std::vector<OrderByExpr> items;
  items.push_back(OrderByExpr{column_at("x", 1, 18), {}, std::nullopt});
  // The table body still adds nothing, so the sort item alone becomes the range of the whole
  // query.
  query.order_by = OrderBy{OrderByKind{OrderByKind::Expressions{std::move(items)}}, std::nullopt};
  EXPECT_EQ(shown(span_of(query)), "1:18-1:19");
}

}  // namespace
}  // namespace qsql::testing
