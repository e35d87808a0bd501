// The mutating walk lets its walker change expressions in place: every
// change shows in the rendering of the tree, subqueries included.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "ast/ast.h"
#include "dialect/mysql.h"
#include "util/variant.h"
#include "util/writer.h"
#include "visit/tree_walks.h"
#include "walk_test_support.h"

namespace qsql {
namespace {

// Quotes every backtick-quoted name of an expression with double quotes.
class BacktickRequoter : public VisitorMut {
 public:
  VisitFlow post_visit_expr(Expr& expr) override {
    if (auto* ident = qsql::get_if<Ident>(&expr.kind)) requote(*ident);
    if (auto* compound = qsql::get_if<Expr::CompoundIdentifier>(&expr.kind)) {
      for (Ident& ident : compound->idents) requote(ident);
    }
    return VisitFlow::Continue;
  }

 private:
  static void requote(Ident& ident) {
    if (ident.quote_style == '`') ident.quote_style = '"';
  }
};

// Wraps every identifier in parentheses: the new node holds the old one, and
// is not walked again.
class Parenthesizer : public VisitorMut {
 public:
  VisitFlow post_visit_expr(Expr& expr) override {
    if (qsql::holds_alternative<Ident>(expr.kind)) expr = Expr{Expr::Nested{std::move(expr)}};
    return VisitFlow::Continue;
  }
};

TEST(WalkMutate, RequotesNamesThroughoutAStatement) {
  static const MySqlDialect mysql;
  Statement statement = test::parse_statement(
      "SELECT `a` + 1, t.`b` FROM t WHERE `c` IN (SELECT `d` FROM u) ORDER BY `e`", mysql);
  BacktickRequoter requoter;
  EXPECT_EQ(visit(statement, requoter), VisitFlow::Continue);
  EXPECT_EQ(to_string(statement),
            R"(SELECT "a" + 1, t."b" FROM t WHERE "c" IN (SELECT "d" FROM u) ORDER BY "e")");
}

TEST(WalkMutate, ReplacesExpressionsWhole) {
  Expr expr = test::parse_expression("f(a, b + 1) * c");
  Parenthesizer parenthesizer;
  EXPECT_EQ(visit(expr, parenthesizer), VisitFlow::Continue);
  EXPECT_EQ(to_string(expr), "f((a), (b) + 1) * (c)");
}

}  // namespace
}  // namespace qsql
