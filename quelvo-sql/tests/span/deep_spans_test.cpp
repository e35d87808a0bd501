// Spans of trees far deeper than the thread's stack would allow without the
// guard.

#include <gtest/gtest.h>

#include <string>

#include "parser/statements/statements.h"
#include "span_test_support.h"

namespace qsql::testing {
namespace {

// Measures a chain of a million operands and a million nested expressions, both of which must
// finish with the exact range.
constexpr int kMillion = 1'000'000;

TEST(DeepSpans, AMillionTermOperatorChainIsMeasured) {
  std::string sql = "SELECT a0";
  for (int i = 1; i < kMillion; ++i) sql += " OR a" + std::to_string(i % 10);
  const Statement statement = parse_statement(kPostgres, sql);
  // The text is ASCII on one line, so the exclusive end column is its size plus one: SELECT a0
  // alone has 9 characters and would end at 10.
  const auto end = std::to_string(sql.size() + 1);
  EXPECT_EQ(shown(span_of(item_expr(statement, 0))), "1:8-1:" + end);
  EXPECT_EQ(shown(span_of(statement)), "1:1-1:" + end);
}

TEST(DeepSpans, AMillionNestedExpressionsAreMeasured) {
  Expr expr = column_at("x", 2, 5);
  // The wrapper holds no position, so the innermost x decides the result.
  for (int i = 0; i < kMillion; ++i) expr = Expr{Expr::Nested{Box<Expr>(std::move(expr))}};
  EXPECT_EQ(shown(span_of(expr)), "2:5-2:6");
}

}  // namespace
}  // namespace qsql::testing
