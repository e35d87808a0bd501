// Parsing builds left-deep operator chains in a loop, so their depth is bounded
// only by the input. Destroying, copying and comparing them recurse once per
// level and must not run out of stack.

#include <cstddef>
#include <utility>

#include <gtest/gtest.h>

#include "ast/ast.h"
#include "exprs_test_support.h"

namespace qsql {
namespace {

using test::binary;
using test::identifier;

// a OR a OR ... OR a with `terms` operands, grouped to the left.
Expr or_chain(std::size_t terms) {
  Expr chain = identifier("a");
  for (std::size_t i = 1; i < terms; ++i) {
    chain = binary(std::move(chain), {BinaryOperator::Or{}}, identifier("a"));
  }
  return chain;
}

// ((((a)))) with `depth` pairs of parentheses.
Expr nesting(std::size_t depth) {
  Expr nested = identifier("a");
  for (std::size_t i = 0; i < depth; ++i) nested = Expr{Expr::Nested{std::move(nested)}};
  return nested;
}

// The innermost operand, reached without recursion.
Expr& innermost(Expr& e) {
  Expr* at = &e;
  for (;;) {
    if (auto* op = qsql::get_if<Expr::BinaryOp>(&at->kind)) {
      at = &op->left.get();
    } else if (auto* nested = qsql::get_if<Expr::Nested>(&at->kind)) {
      at = &nested->expr.get();
    } else {
      return *at;
    }
  }
}

void copy_compare_and_destroy(const Expr& deep) {
  Expr copy = deep;
  EXPECT_TRUE(copy == deep);
  innermost(copy) = identifier("b");
  EXPECT_FALSE(copy == deep);
}

TEST(DeepExpressions, AMillionTermOperatorChain) {
  copy_compare_and_destroy(or_chain(1'000'000));
}

TEST(DeepExpressions, AHundredThousandNestedParentheses) {
  copy_compare_and_destroy(nesting(100'000));
}

}  // namespace
}  // namespace qsql
