// Trees far deeper than the thread's stack, grouped to the left as the parser
// builds them and to the right as code may build them: every operation over
// the tree (rendering, spans, both walks, copying, comparing, destroying)
// handles them without running out of stack.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "ast/ast.h"
#include "span/span.h"
#include "util/writer.h"
#include "visit/visit.h"

namespace qsql {
namespace {

constexpr std::size_t DEPTH = 100'000;

enum class Grouping { Left, Right };

// The first operand written is at 1:1, the last at 9:1; the others have no
// position, so the whole tree spans 1:1-9:2.
Expr leaf(std::string_view name, std::uint32_t line) {
  const Span span = line == 0 ? Span{} : Span{Location{line, 1}, Location{line, 2}};
  return Expr{Ident{std::string(name), std::nullopt, span}};
}

// Joins `terms` leaves named "a" and a last one named `last`, written in that
// order, into one chain: to the left ((a ∘ a) ∘ last) or to the right
// (a ∘ (a ∘ last)).
template <class Node, class Join, class Wrap>
Node chain(Grouping grouping, std::size_t terms, std::string_view last, Join join, Wrap wrap) {
  if (grouping == Grouping::Left) {
    Node tree = wrap(leaf("a", 1));
    for (std::size_t i = 2; i <= terms; ++i) {
      tree = join(std::move(tree), wrap(i == terms ? leaf(last, 9) : leaf("a", 0)));
    }
    return tree;
  }
  Node tree = wrap(leaf(last, 9));
  for (std::size_t i = terms - 1; i >= 1; --i) {
    tree = join(wrap(leaf("a", i == 1 ? 1 : 0)), std::move(tree));
  }
  return tree;
}

// SELECT `expr`
SetExpr select_of(Expr expr) {
  Select select;
  select.projection.push_back(SelectItem{SelectItem::UnnamedExpr{std::move(expr)}});
  select.group_by = GroupByExpr{GroupByExpr::Expressions{}};
  return SetExpr{Box<Select>(std::move(select))};
}

Statement statement_of(SetExpr body) {
  Query query;
  query.body = std::move(body);
  return Statement{Box<Query>(std::move(query))};
}

// SELECT a + a + ... + last
Statement operator_chain(Grouping grouping, std::string_view last) {
  Expr sum = chain<Expr>(
      grouping, DEPTH, last,
      [](Expr left, Expr right) {
        return Expr{Expr::BinaryOp{std::move(left), BinaryOperator{BinaryOperator::Plus{}},
                                   std::move(right)}};
      },
      [](Expr operand) { return operand; });
  return statement_of(select_of(std::move(sum)));
}

// SELECT a UNION SELECT a UNION ... UNION SELECT last
Statement union_chain(Grouping grouping, std::string_view last) {
  SetExpr body = chain<SetExpr>(
      grouping, DEPTH, last,
      [](SetExpr left, SetExpr right) {
        return SetExpr{SetExpr::SetOperation{std::move(left), SetOperator::Union,
                                             SetQuantifier::None, std::move(right)}};
      },
      select_of);
  return statement_of(std::move(body));
}

std::string repeated(std::string_view first, std::string_view separator, std::string_view term,
                     std::string_view last) {
  std::string text(first);
  for (std::size_t i = 1; i < DEPTH - 1; ++i) text.append(separator).append(term);
  return text.append(separator).append(last);
}

class CountingVisitor : public Visitor {
 public:
  VisitFlow pre_visit_expr(const Expr&) override {
    ++count;
    return VisitFlow::Continue;
  }
  std::size_t count = 0;
};

class CountingVisitorMut : public VisitorMut {
 public:
  VisitFlow post_visit_expr(Expr&) override {
    ++count;
    return VisitFlow::Continue;
  }
  std::size_t count = 0;
};

struct Shape {
  const char* name;
  Statement (*build)(Grouping, std::string_view last);
  Grouping grouping;
  std::string rendering;
  std::size_t expressions;
};

TEST(DeepShapes, EveryOperationCopesWithAHundredThousandLevels) {
  const std::string sum = repeated("SELECT a", " + ", "a", "z");
  const std::string unions = repeated("SELECT a", " UNION ", "SELECT a", "SELECT z");
  const Shape shapes[] = {
      {"operators grouped left", operator_chain, Grouping::Left, sum, 2 * DEPTH - 1},
      {"operators grouped right", operator_chain, Grouping::Right, sum, 2 * DEPTH - 1},
      {"UNION grouped left", union_chain, Grouping::Left, unions, DEPTH},
      {"UNION grouped right", union_chain, Grouping::Right, unions, DEPTH},
  };
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.name);
    Statement tree = shape.build(shape.grouping, "z");

    const Result<std::string> text = render(tree);
    ASSERT_TRUE(text.ok()) << text.error().message;
    EXPECT_TRUE(text.value() == shape.rendering);

    EXPECT_EQ(to_debug_string(span_of(tree)), "Span(Location(1,1)..Location(9,2))");

    CountingVisitor reader;
    EXPECT_EQ(visit(std::as_const(tree), reader), VisitFlow::Continue);
    EXPECT_EQ(reader.count, shape.expressions);
    CountingVisitorMut writer;
    EXPECT_EQ(visit(tree, writer), VisitFlow::Continue);
    EXPECT_EQ(writer.count, shape.expressions);

    const Statement copy = tree;
    EXPECT_TRUE(copy == tree);
    const Statement other = shape.build(shape.grouping, "y");
    EXPECT_FALSE(other == tree);
  }
}

}  // namespace
}  // namespace qsql
