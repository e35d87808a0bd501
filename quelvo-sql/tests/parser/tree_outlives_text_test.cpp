// A syntax tree keeps nothing that views the text it was parsed from: the fix
// road parses rendered strings and drops them while the tree lives on.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ast/expr.h"
#include "parser/expressions/expressions.h"
#include "parser_test_support.h"

namespace qsql::testing {
namespace {

TEST(TreeOwnership, ExpressionOutlivesItsTextAndParser) {
  auto text = std::make_unique<std::string>(
      "CaSe a_long_column_name WHEN 'it''s' THEN \"Quoted\"\"Name\" ELSE $$dollar body$$ EnD");
  std::optional<Expr> expr;
  {
    Parser parser = loaded_parser(postgres(), *text);
    Result<Expr> parsed = parse_expr(parser);
    ASSERT_TRUE(parsed.ok());
    expr = std::move(parsed).value();
  }
  const std::string rendered = to_string(*expr);
  text->assign(text->size(), '#');
  text.reset();
  EXPECT_EQ(to_string(*expr), rendered);
  EXPECT_EQ(rendered,
            "CASE a_long_column_name WHEN 'it''s' THEN \"Quoted\"\"Name\" ELSE $$dollar body$$ END");
  const auto* case_expr = qsql::get_if<Box<Expr::Case>>(&expr->kind);
  ASSERT_NE(case_expr, nullptr);
  EXPECT_EQ(to_string((*case_expr)->case_token), "CaSe");
  EXPECT_EQ(to_string((*case_expr)->end_token), "EnD");
  EXPECT_EQ(to_debug_string((*case_expr)->end_token.span), "Span(Location(1,79)..Location(1,82))");
}

}  // namespace
}  // namespace qsql::testing
