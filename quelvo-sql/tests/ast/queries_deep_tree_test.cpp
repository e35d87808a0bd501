// A script of many statements joined by UNION parses, in a loop, into a
// left-deep chain of set operations, as deep as the input is long. Destroying,
// copying and comparing such a chain must not run out of stack.

#include <cstddef>
#include <utility>

#include <gtest/gtest.h>

#include "ast/ast.h"

namespace qsql {
namespace {

// SELECT UNION ALL TABLE t UNION ALL TABLE t ... with `operations` operators,
// grouped to the left.
SetExpr union_chain(std::size_t operations) {
  SetExpr chain{Box<Select>{}};
  for (std::size_t i = 0; i < operations; ++i) {
    chain = SetExpr{SetExpr::SetOperation{std::move(chain), SetOperator::Union, SetQuantifier::All,
                                          SetExpr{Box<Table>{Table{Ident{"t", std::nullopt, {}}, std::nullopt}}}}};
  }
  return chain;
}

// The leftmost operand, reached without recursion.
SetExpr& leftmost(SetExpr& e) {
  SetExpr* at = &e;
  while (auto* op = qsql::get_if<SetExpr::SetOperation>(&at->kind)) at = &op->left.get();
  return *at;
}

TEST(DeepQueries, AHundredThousandSetOperations) {
  const SetExpr deep = union_chain(100'000);
  SetExpr copy = deep;
  EXPECT_TRUE(copy == deep);
  leftmost(copy) = SetExpr{Box<Table>{}};
  EXPECT_FALSE(copy == deep);
}

}  // namespace
}  // namespace qsql
