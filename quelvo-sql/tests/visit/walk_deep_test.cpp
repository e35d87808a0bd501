// Walks recurse once per level of the tree, on as many stack segments as the
// depth takes: no tree the parser or a caller can build overflows the stack.

#include <gtest/gtest.h>

#include <cstddef>
#include <utility>

#include "ast/ast.h"
#include "util/stack_guard.h"
#include "util/variant.h"
#include "visit/tree_walks.h"
#include "walk_test_support.h"

namespace qsql {
namespace {

VisitFlow breaks_on(const Expr& expr) {
  const Ident* ident = qsql::get_if<Ident>(&expr.kind);
  return ident != nullptr && ident->value == "stop" ? VisitFlow::Break : VisitFlow::Continue;
}

// Counts the expressions it is shown; breaks on the identifier `stop`.
class CountingVisitor : public Visitor {
 public:
  VisitFlow pre_visit_expr(const Expr& expr) override {
    ++count;
    return breaks_on(expr);
  }
  std::size_t count = 0;
};

class CountingVisitorMut : public VisitorMut {
 public:
  VisitFlow post_visit_expr(Expr& expr) override {
    ++count;
    return breaks_on(expr);
  }
  std::size_t count = 0;
};

Expr name(const char* value) { return Expr{Ident{value, {}, {}}}; }

// a OR a OR ... OR `last`, grouped to the left as the parser groups it.
Expr or_chain(std::size_t terms, const char* last) {
  Expr chain = name("a");
  for (std::size_t i = 2; i < terms; ++i) {
    chain = Expr{Expr::BinaryOp{std::move(chain), BinaryOperator{BinaryOperator::Or{}}, name("a")}};
  }
  return Expr{Expr::BinaryOp{std::move(chain), BinaryOperator{BinaryOperator::Or{}}, name(last)}};
}

// SELECT * FROM (SELECT * FROM (... (SELECT `innermost`) ...)), `depth`
// derived tables deep.
Query nested_derived_tables(std::size_t depth, const char* innermost) {
  Select leaf;
  leaf.projection.push_back(SelectItem{SelectItem::UnnamedExpr{name(innermost)}});
  Query query;
  query.body = SetExpr{Box<Select>(std::move(leaf))};
  for (std::size_t i = 0; i < depth; ++i) {
    Select select;
    select.from.push_back(
        TableWithJoins{TableFactor{TableFactor::Derived{false, std::move(query), {}, {}}}, {}});
    Query outer;
    outer.body = SetExpr{Box<Select>(std::move(select))};
    query = std::move(outer);
  }
  return query;
}

constexpr std::size_t MILLION = 1'000'000;

// Walked to the end, and broken on the last operand: the Break comes back up
// through every segment, and the mutating walk has then shown everything but
// the root.
TEST(WalkDeep, AMillionTermExpression) {
  struct Case {
    const char* last;
    VisitFlow flow;
    std::size_t shown_read_only, shown_mutating;
  };
  for (const Case& c : {Case{"a", VisitFlow::Continue, 2 * MILLION - 1, 2 * MILLION - 1},
                        Case{"stop", VisitFlow::Break, 2 * MILLION - 1, 2 * MILLION - 2}}) {
    Expr chain = or_chain(MILLION, c.last);
    CountingVisitor reader;
    EXPECT_EQ(visit(std::as_const(chain), reader), c.flow);
    EXPECT_EQ(reader.count, c.shown_read_only);
    CountingVisitorMut writer;
    EXPECT_EQ(visit(chain, writer), c.flow);
    EXPECT_EQ(writer.count, c.shown_mutating);
  }
}

TEST(WalkDeep, DeeplyNestedQueries) {
  for (const char* innermost : {"x", "stop"}) {
    const Query query = nested_derived_tables(100'000, innermost);
    CountingVisitor reader;
    EXPECT_EQ(visit(query, reader),
              innermost == std::string("x") ? VisitFlow::Continue : VisitFlow::Break);
    EXPECT_EQ(reader.count, 1u);
  }
}

// Every step is guarded: walked on fresh segments throughout, a walk gives
// the same answer as on the thread's own stack.
TEST(WalkDeep, FreshSegmentsChangeNothing) {
  Statement statement = test::parse_statement("SELECT a, f(b) FROM t WHERE c IN (SELECT d)");
  test::RecordingVisitor in_place;
  ASSERT_EQ(visit(std::as_const(statement), in_place), VisitFlow::Continue);
  ForceFreshStackSegments forced;
  test::RecordingVisitor on_segments;
  EXPECT_EQ(visit(std::as_const(statement), on_segments), VisitFlow::Continue);
  EXPECT_EQ(on_segments.seen, in_place.seen);
}

}  // namespace
}  // namespace qsql
