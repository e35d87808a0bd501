// The first Break a walker answers ends the whole walk at once: no later
// expression is shown, and every enclosing walk answers Break in turn.

#include <gtest/gtest.h>

#include <cstddef>
#include <utility>

#include "ast/ast.h"
#include "parser/statements/statements.h"
#include "visit/tree_walks.h"
#include "walk_test_support.h"

namespace qsql {
namespace {

using test::parse_statement;
using test::RecordingVisitor;
using test::RecordingVisitorMut;

struct BreakRow {
  const char* sql;
  std::size_t expressions;  // how many expressions the statement holds
};

// Breaks deep inside nested statements, queries and clauses must come all the
// way out.
const BreakRow BREAK_ROWS[] = {
    {"SELECT a, b FROM t WHERE c AND d ORDER BY e", 6},
    {"EXPLAIN SELECT f(a, b) FROM t JOIN u ON c", 4},
    {"WITH w AS (SELECT a FROM t WHERE b) SELECT c FROM w WHERE d IN (SELECT e)", 6},
    {"ALTER TABLE t ALTER COLUMN a SET DEFAULT 1, ALTER COLUMN b SET DEFAULT 2", 2},
};

TEST(WalkBreak, StopsAtTheFirstAMiddleAndTheLastHook) {
  for (const BreakRow& row : BREAK_ROWS) {
    Statement statement = parse_statement(row.sql);
    for (std::size_t break_at : {std::size_t{1}, (row.expressions + 1) / 2, row.expressions}) {
      RecordingVisitor reader(break_at);
      EXPECT_EQ(visit(std::as_const(statement), reader), VisitFlow::Break) << row.sql;
      EXPECT_EQ(reader.seen.size(), break_at) << row.sql;

      RecordingVisitorMut writer(break_at);
      EXPECT_EQ(visit(statement, writer), VisitFlow::Break) << row.sql;
      EXPECT_EQ(writer.seen.size(), break_at) << row.sql;
    }
    RecordingVisitor reader;
    EXPECT_EQ(visit(std::as_const(statement), reader), VisitFlow::Continue) << row.sql;
    EXPECT_EQ(reader.seen.size(), row.expressions) << row.sql;
  }
}

// A hook may answer any byte: every answer but Continue is a Break, whether
// it comes from the expression walk, from an element of a list or from a
// member of a record, and the walk answers Break for it.
TEST(WalkBreak, EveryAnswerButContinueBreaks) {
  const VisitFlow other = static_cast<VisitFlow>(2);
  for (const BreakRow& row : BREAK_ROWS) {
    Statement statement = parse_statement(row.sql);
    for (std::size_t break_at : {std::size_t{1}, (row.expressions + 1) / 2, row.expressions}) {
      RecordingVisitor reader(break_at, other);
      EXPECT_EQ(visit(std::as_const(statement), reader), VisitFlow::Break) << row.sql;
      EXPECT_EQ(reader.seen.size(), break_at) << row.sql;

      RecordingVisitorMut writer(break_at, other);
      EXPECT_EQ(visit(statement, writer), VisitFlow::Break) << row.sql;
      EXPECT_EQ(writer.seen.size(), break_at) << row.sql;
    }
  }
  Expr expr = test::parse_expression("f(a, b) + c");
  RecordingVisitor reader(1, other);
  EXPECT_EQ(visit(std::as_const(expr), reader), VisitFlow::Break);
  EXPECT_EQ(reader.seen, std::vector<std::string>{"f(a, b) + c"});
  RecordingVisitorMut writer(1, other);
  EXPECT_EQ(visit(expr, writer), VisitFlow::Break);
  EXPECT_EQ(writer.seen, std::vector<std::string>{"a"});
}

// Breaking before the children leaves the whole subtree unseen; breaking on
// a child keeps the mutating walk from showing the parent.
TEST(WalkBreak, ABreakHidesWhatWouldFollowIt) {
  Expr expr = test::parse_expression("a + b * c");
  RecordingVisitor reader(1);
  EXPECT_EQ(visit(std::as_const(expr), reader), VisitFlow::Break);
  EXPECT_EQ(reader.seen, std::vector<std::string>{"a + b * c"});

  RecordingVisitorMut writer(2);
  EXPECT_EQ(visit(expr, writer), VisitFlow::Break);
  EXPECT_EQ(writer.seen, (std::vector<std::string>{"a", "b"}));
}

// Statements without expressions never call the walker.
TEST(WalkBreak, StatementsWithoutExpressionsContinue) {
  for (const Statement& statement :
       {Statement{UnlockTables{}}, Statement{ShowProcessList{}},
        parse_statement("COMMIT"), parse_statement("GRANT SELECT ON t TO u")}) {
    RecordingVisitor reader(1);
    EXPECT_EQ(visit(statement, reader), VisitFlow::Continue);
    EXPECT_TRUE(reader.seen.empty());
  }
}

}  // namespace
}  // namespace qsql
