// Walkers are shown every expression below the root, each once, in the order
// the tree's records declare their fields: the read-only walk before an
// expression's children, the mutating walk after them.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ast/ast.h"
#include "parser/statements/statements.h"
#include "visit/tree_walks.h"
#include "walk_test_support.h"

namespace qsql {
namespace {

using test::parse_expression;
using test::parse_statement;
using test::RecordingVisitor;
using test::RecordingVisitorMut;

using Seen = std::vector<std::string>;

struct OrderRow {
  const char* sql;
  Seen expected;  // what the read-only walk is shown, in order
};

// Expressions: the hook before the children, siblings in declared order
// (where that differs from the text: TRIM's characters before its source).
const OrderRow EXPRESSION_ROWS[] = {
    {"a + b * c", {"a + b * c", "a", "b * c", "b", "c"}},
    {"x LIKE 'p%' ESCAPE '!'", {"x LIKE 'p%' ESCAPE '!'", "x", "'p%'"}},
    {"CASE WHEN a THEN b END", {"CASE WHEN a THEN b END", "a", "b"}},
    {"CASE k WHEN 1 THEN 2 ELSE 3 END", {"CASE k WHEN 1 THEN 2 ELSE 3 END", "k", "1", "2", "3"}},
    {"TRIM(BOTH 'x' FROM y)", {"TRIM(BOTH 'x' FROM y)", "'x'", "y"}},
    {"CAST(a AS INT)", {"CAST(a AS INT)", "a"}},
    {"a BETWEEN b AND c", {"a BETWEEN b AND c", "a", "b", "c"}},
    {"a IN (1, 2)", {"a IN (1, 2)", "a", "1", "2"}},
    {"EXISTS (SELECT random())", {"EXISTS (SELECT random())", "random()"}},
    {"a IN (SELECT b FROM t WHERE c)", {"a IN (SELECT b FROM t WHERE c)", "a", "b", "c"}},
    {"f(a, g(now())) FILTER (WHERE c) OVER (PARTITION BY d ORDER BY e)",
     {"f(a, g(now())) FILTER (WHERE c) OVER (PARTITION BY d ORDER BY e)", "a", "g(now())", "now()",
      "c", "d", "e"}},
    {"x COLLATE \"C\"", {"x COLLATE \"C\"", "x"}},
    {"(a)[1]", {"(a)[1]", "(a)", "a", "1"}},
};

// Statements of every family parsed today.
const OrderRow STATEMENT_ROWS[] = {
    // Queries: the WITH clause, then the body, then the clauses around it.
    {"WITH c AS (SELECT 1) SELECT 2", {"1", "2"}},
    {"SELECT a FROM t WHERE b GROUP BY c HAVING d ORDER BY e LIMIT 5",
     {"a", "b", "c", "d", "e", "5"}},
    {"SELECT DISTINCT ON (a) b FROM t WHERE c", {"a", "b", "c"}},
    {"SELECT x UNION ALL SELECT y ORDER BY 1", {"x", "y", "1"}},
    {"VALUES (1, 2), (3)", {"1", "2", "3"}},
    {"SELECT count(*) OVER w FROM t WINDOW w AS (PARTITION BY a ORDER BY b)",
     {"count(*) OVER w", "a", "b"}},
    // Table references: a join's table before its condition, a derived table
    // before its alias, each FROM item whole before the next.
    {"SELECT 1 FROM t1 JOIN t2 ON c LEFT JOIN t3 ON d, t4 WHERE e", {"1", "c", "d", "e"}},
    {"SELECT 1 FROM (SELECT x) AS s JOIN LATERAL generate_series(1, s.x) AS g ON true",
     {"1", "x", "1", "s.x", "true"}},
    {"SELECT 1 FROM (t1 JOIN t2 ON c) AS j WHERE d", {"1", "c", "d"}},
    // DDL payloads.
    {"CREATE VIEW v AS SELECT a COLLATE \"C\" FROM t", {"a COLLATE \"C\"", "a"}},
    {"ALTER TABLE t ALTER COLUMN a SET DEFAULT now(), ALTER COLUMN b TYPE INT USING b + 1",
     {"now()", "b + 1", "b", "1"}},
    {"CREATE TABLE t (a INT DEFAULT 1 CHECK (a > 0), b TEXT COLLATE \"C\", CHECK (a < b))",
     {"1", "a > 0", "a", "0", "a < b", "a", "b"}},
    {"CREATE TABLE t AS SELECT a FROM u", {"a"}},
    {"CREATE INDEX i ON t (lower(a), b DESC) INCLUDE (c) WHERE d > 0",
     {"lower(a)", "a", "b", "d > 0", "d", "0"}},
    {"CREATE SEQUENCE s START WITH 5 INCREMENT BY 2", {"5", "2"}},
    {"CREATE DOMAIN d AS INT DEFAULT 0 CHECK (VALUE > 0)", {"0", "VALUE > 0", "VALUE", "0"}},
    {"CREATE FUNCTION f(a INT DEFAULT 1, b INT = 2) RETURNS INT LANGUAGE sql AS 'SELECT 1'",
     {"1", "2", "'SELECT 1'"}},
    {"CREATE TRIGGER g AFTER UPDATE ON t FOR EACH ROW WHEN (OLD.a <> NEW.a) EXECUTE FUNCTION f()",
     {"(OLD.a <> NEW.a)", "OLD.a <> NEW.a", "OLD.a", "NEW.a"}},
    {"CREATE POLICY p ON t USING (a = 1) WITH CHECK (b = 2)",
     {"a = 1", "a", "1", "b = 2", "b", "2"}},
    // Utility statements and statements that hold statements.
    {"SET search_path TO a, b", {"a", "b"}},
    {"EXPLAIN SELECT a FROM t WHERE b", {"a", "b"}},
    {"PREPARE p AS SELECT $1 + 1", {"$1 + 1", "$1", "1"}},
    {"EXECUTE p (1, 2)", {"1", "2"}},
    {"CALL f(1, g(2))", {"1", "g(2)", "2"}},
    {"COPY (SELECT a FROM t) TO STDOUT", {"a"}},
    {"DECLARE c CURSOR FOR SELECT a", {"a"}},
    // Names, privileges and roles hold no expression.
    {"GRANT SELECT, UPDATE (a) ON t TO u WITH GRANT OPTION", {}},
    {"DROP TABLE t", {}},
};

template <class Walk>
void expect_order(const OrderRow& row, Walk walk) {
  RecordingVisitor reader;
  EXPECT_EQ(walk(reader), VisitFlow::Continue) << row.sql;
  EXPECT_EQ(reader.seen, row.expected) << row.sql;
}

// The mutating walk is shown the same expressions, each once; the order of
// its hooks is checked on its own below.
template <class Walk>
void expect_same_expressions(const OrderRow& row, Walk walk) {
  RecordingVisitorMut writer;
  EXPECT_EQ(walk(writer), VisitFlow::Continue) << row.sql;
  Seen expected = row.expected;
  std::sort(expected.begin(), expected.end());
  std::sort(writer.seen.begin(), writer.seen.end());
  EXPECT_EQ(writer.seen, expected) << row.sql;
}

TEST(WalkOrder, Expressions) {
  for (const OrderRow& row : EXPRESSION_ROWS) {
    Expr expr = parse_expression(row.sql);
    expect_order(row, [&](Visitor& v) { return visit(std::as_const(expr), v); });
    expect_same_expressions(row, [&](VisitorMut& v) { return visit(expr, v); });
  }
}

TEST(WalkOrder, Statements) {
  for (const OrderRow& row : STATEMENT_ROWS) {
    Statement statement = parse_statement(row.sql);
    expect_order(row, [&](Visitor& v) { return visit(std::as_const(statement), v); });
    expect_same_expressions(row, [&](VisitorMut& v) { return visit(statement, v); });
  }
}

// The data-changing statements are not parsed yet: built by hand.
TEST(WalkOrder, UpdateStatement) {
  Update update;
  update.assignments.push_back(
      Assignment{AssignmentTarget{AssignmentTarget::ColumnName{ObjectName{{ObjectNamePart{Ident{"a", {}, {}}}}}}},
                 parse_expression("b + 1")});
  update.selection = parse_expression("c");
  update.order_by.push_back(OrderByExpr{parse_expression("d"), {}, {}});
  update.limit = parse_expression("2");
  const OrderRow row{"UPDATE t SET a = b + 1 WHERE c ORDER BY d LIMIT 2",
                     {"b + 1", "b", "1", "c", "d", "2"}};
  Statement statement{std::move(update)};
  expect_order(row, [&](Visitor& v) { return visit(std::as_const(statement), v); });
  expect_same_expressions(row, [&](VisitorMut& v) { return visit(statement, v); });
}

// The mutating walk's hook runs after every child's, left to right.
TEST(WalkOrder, MutatingWalkShowsChildrenFirst) {
  Expr expr = parse_expression("a + b * c");
  RecordingVisitorMut writer;
  EXPECT_EQ(visit(expr, writer), VisitFlow::Continue);
  EXPECT_EQ(writer.seen, (Seen{"a", "b", "c", "b * c", "a + b * c"}));
}

// Parts below the statement have walks of their own, which a caller may
// start anywhere: a query's walk is the same as within its statement.
TEST(WalkOrder, AnyPartCanBeTheRoot) {
  Statement statement = parse_statement("SELECT a FROM t WHERE b");
  const Query& query = *qsql::get<Box<Query>>(statement.kind);
  RecordingVisitor reader;
  EXPECT_EQ(visit(query, reader), VisitFlow::Continue);
  EXPECT_EQ(reader.seen, (Seen{"a", "b"}));
}

}  // namespace
}  // namespace qsql
