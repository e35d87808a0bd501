/*
 * Checks the text of function calls, window specifications and single argument declarations. Most
 * calls start from the call helper, and the tests then replace or set members of the returned
 * Function, such as its argument list, filter or window, before rendering it. Each case works on
 * its own value, so no change carries over to the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ast/expr.h"
#include "ast/keyword_enums.h"
#include "ast/operate_function_arg.h"
#include "render_test_support.h"

namespace qsql {
namespace {

using render_test::arg;
using render_test::binary;
using render_test::call;
using render_test::col;
using render_test::id;
using render_test::int_type;
using render_test::name;
using render_test::num;
using render_test::rendered;
using render_test::str;

// Gives a braced list its target type, so entries in the clause lists below can name just the kind
// of clause inside the braces.
FunctionArgumentClause clause(FunctionArgumentClause clause) { return clause; }

// Replaces the whole argument list that call built, which is why the rows using it pass an empty
// one to call. A FunctionArgumentList can also carry a duplicate treatment and clauses.
Function with_list(Function f, FunctionArgumentList list) {
  f.args = FunctionArguments{std::move(list)};
  return f;
}

TEST(RenderFunction, ArgumentsAndTheirClauses) {
  Function no_parentheses = call("CURRENT_TIMESTAMP", {});
  // None differs from an empty list: call("now", {}) gives now() with its parentheses, while this
  // gives the bare name.
  no_parentheses.args = FunctionArguments{FunctionArguments::None{}};

  FunctionArgumentList distinct{DuplicateTreatment::Distinct, {arg(col("a"))}, {}};
  // With no argument before it, the clause must start right after the parenthesis, with no blank:
  // f(LIMIT 3).
  FunctionArgumentList limit_only{std::nullopt, {}, {clause({FunctionArgumentClause::Limit{num("3")}})}};
  // Arguments are joined by a comma and a blank, clauses by a blank alone, in the order of the
  // list.
  FunctionArgumentList with_clauses{
      DuplicateTreatment::All,
      {arg(col("a")), arg(str(","))},
      {clause({FunctionArgumentClause::IgnoreOrRespectNulls{NullTreatment::RespectNulls}}),
       clause({FunctionArgumentClause::Limit{num("3")}}),
       clause({HavingBound{HavingBoundKind::Max, col("b")}}),
       clause({FunctionArgumentClause::Separator{render_test::string_value(";")}}),
       clause({JsonNullClause::AbsentOnNull})}};

  FunctionArg named{FunctionArg::Named{id("n"), FunctionArgExpr{num("1")}, FunctionArgOperator::RightArrow}};
  FunctionArg expr_named{
      FunctionArg::ExprNamed{str("k"), FunctionArgExpr{num("2")}, FunctionArgOperator::Colon}};
  FunctionArg wildcard{FunctionArg::Unnamed{FunctionArgExpr{FunctionArgExpr::Wildcard{}}}};
  FunctionArg qualified{FunctionArg::Unnamed{
      FunctionArgExpr{FunctionArgExpr::QualifiedWildcard{name({"t"})}}}};

  // Parameters form a list of their own before the arguments: quantile(0.5)(x).
  Function parameterized = call("quantile", {arg(col("x"))});
  parameterized.parameters =
      FunctionArguments{FunctionArgumentList{std::nullopt, {arg(num("0.5"))}, {}}};

  struct Case {
    Function function;
    std::string sql;
  };
  const Case cases[] = {
      {call("now", {}), "now()"},
      {no_parentheses, "CURRENT_TIMESTAMP"},
      {with_list(call("count", {}), distinct), "count(DISTINCT a)"},
      {with_list(call("f", {}), limit_only), "f(LIMIT 3)"},
      {with_list(call("string_agg", {}), with_clauses),
       "string_agg(ALL a, ',' RESPECT NULLS LIMIT 3 HAVING MAX b SEPARATOR ';' ABSENT ON NULL)"},
      {call("f", {named, expr_named}), "f(n => 1, 'k' : 2)"},
      {call("count", {wildcard, qualified}), "count(*, t.*)"},
      {parameterized, "quantile(0.5)(x)"},
  };
  for (const Case& c : cases) EXPECT_EQ(rendered(Expr{Box<Function>(c.function)}), c.sql);
}

// FILTER, the null treatment and OVER follow the arguments in a fixed order;
// the ODBC braces enclose it all.
TEST(RenderFunction, TrailingClausesInOrder) {
  Function f = call("count", {arg(col("x"))});
  // Only the condition is stored; the word WHERE and the parentheses come from the rendering.
  f.filter = binary(col("x"), {BinaryOperator::Gt{}}, num("0"));
  f.null_treatment = NullTreatment::IgnoreNulls;
  WindowSpec spec;
  spec.partition_by = {col("g")};
  f.over = WindowType{spec};
  EXPECT_EQ(rendered(f), "count(x) FILTER (WHERE x > 0) IGNORE NULLS OVER (PARTITION BY g)");

  Function odbc = call("f", {arg(num("1"))});
  odbc.uses_odbc_syntax = true;
  EXPECT_EQ(rendered(odbc), "{fn f(1)}");
}

TEST(RenderWindow, SpecificationsAndFrames) {
  auto over = [](WindowType window) {
    Function f = call("f", {arg(col("x"))});
    f.over = std::move(window);
    return Expr{Box<Function>(std::move(f))};
  };
  // Without an end the frame is a single bound, ROWS UNBOUNDED PRECEDING; with one, both bounds go
  // into BETWEEN and AND.
  auto frame = [](WindowFrameUnits units, WindowFrameBound start, std::optional<WindowFrameBound> end) {
    WindowSpec spec;
    spec.window_frame = WindowFrame{units, std::move(start), std::move(end)};
    return WindowType{spec};
  };
  // A Preceding or Following bound without a value renders as UNBOUNDED; with the value 1 it gives
  // 1 PRECEDING.
  WindowFrameBound unbounded_preceding{WindowFrameBound::Preceding{}};
  WindowFrameBound one_preceding{WindowFrameBound::Preceding{num("1")}};
  WindowFrameBound current_row{WindowFrameBound::CurrentRow{}};
  WindowFrameBound two_following{WindowFrameBound::Following{num("2")}};
  WindowFrameBound unbounded_following{WindowFrameBound::Following{}};
  WindowSpec refined;
  // The name goes first inside the parentheses, as in (w PARTITION BY a, b). A NamedWindow is
  // written without parentheses, as OVER w.
  refined.window_name = id("w");
  refined.partition_by = {col("a"), col("b")};

  struct Case {
    Expr expr;
    std::string sql;
  };
  const Case cases[] = {
      {over(WindowType{WindowType::NamedWindow{id("w")}}), "f(x) OVER w"},
      {over(WindowType{WindowSpec{}}), "f(x) OVER ()"},
      {over(WindowType{refined}), "f(x) OVER (w PARTITION BY a, b)"},
      {over(frame(WindowFrameUnits::Rows, unbounded_preceding, std::nullopt)),
       "f(x) OVER (ROWS UNBOUNDED PRECEDING)"},
      {over(frame(WindowFrameUnits::Range, one_preceding, current_row)),
       "f(x) OVER (RANGE BETWEEN 1 PRECEDING AND CURRENT ROW)"},
      {over(frame(WindowFrameUnits::Groups, two_following, unbounded_following)),
       "f(x) OVER (GROUPS BETWEEN 2 FOLLOWING AND UNBOUNDED FOLLOWING)"},
  };
  for (const Case& c : cases) EXPECT_EQ(rendered(c.expr), c.sql);
}

// Absent parts leave no blank behind, so a type alone gives just INT. The default follows an
// equals sign: b INT = 0.
TEST(RenderOperateFunctionArg, ModeNameTypeAndDefault) {
  EXPECT_EQ(rendered(OperateFunctionArg{ArgMode::In, id("a"), int_type(), std::nullopt}), "IN a INT");
  EXPECT_EQ(rendered(OperateFunctionArg{std::nullopt, std::nullopt, int_type(), std::nullopt}), "INT");
  EXPECT_EQ(rendered(OperateFunctionArg{std::nullopt, id("b"), int_type(), num("0")}), "b INT = 0");
}

}  // namespace
}  // namespace qsql
