// Pretty mode inside expressions, failing writers and deep trees.
#include <gtest/gtest.h>

#include <string>

#include "ast/expr.h"
#include "render_test_support.h"

namespace qsql {
namespace {

using render_test::arg;
using render_test::call;
using render_test::col;
using render_test::eq;
using render_test::num;
using render_test::rendered;
using render_test::str;

// Without an operand the text begins CASE WHEN. Operand and ELSE are set only when given, so an
// absent one leaves no trace in the text.
Expr case_of(std::optional<Expr> operand, std::vector<CaseWhen> arms, std::optional<Expr> else_result) {
  Expr::Case c;
  if (operand) c.operand = std::move(*operand);
  c.conditions = std::move(arms);
  if (else_result) c.else_result = std::move(*else_result);
  return Expr{Box<Expr::Case>(std::move(c))};
}

Expr windowed(WindowSpec spec) {
  Function f = call("f", {arg(col("x"))});
  f.over = WindowType{std::move(spec)};
  return Expr{Box<Function>(std::move(f))};
}

// Two parts are enough to show the layout: in pretty mode each gets its own line between the
// parentheses, while in plain mode a blank joins them. The missing end keeps the frame to one
// bound.
WindowSpec partition_and_frame() {
  WindowSpec spec;
  spec.partition_by = {col("a")};
  spec.window_frame = WindowFrame{WindowFrameUnits::Rows, WindowFrameBound{WindowFrameBound::Preceding{}},
                                  std::nullopt};
  return spec;
}

TEST(RenderPretty, CaseAndWindowsAreLaidOutOnLines) {
  Expr simple = case_of(col("x"), {CaseWhen{num("1"), str("a")}}, str("b"));
  // The inner CASE is a result, so it starts four columns in and indents from there: its WHEN by
  // six, its 1 by eight and its END by four again.
  Expr nested_case =
      case_of(std::nullopt, {CaseWhen{col("a"), case_of(std::nullopt, {CaseWhen{col("b"), num("1")}}, std::nullopt)}},
              std::nullopt);
  Expr multiline_literal = case_of(std::nullopt, {CaseWhen{col("a"), str("x\ny")}}, std::nullopt);
  Expr window_in_arm = case_of(std::nullopt, {CaseWhen{col("a"), windowed(partition_and_frame())}}, std::nullopt);
  // A condition sits one level deep, so the window parts are indented by four and the closing
  // parenthesis by two. In window_in_arm, one level deeper, they have six and four.
  Expr window_in_condition =
      case_of(std::nullopt, {CaseWhen{windowed(partition_and_frame()), num("1")}}, std::nullopt);
  Expr window_in_else = case_of(std::nullopt, {CaseWhen{col("a"), col("b")}}, windowed(partition_and_frame()));
  // An operand is written at the level of the CASE that owns it, so the inner END starts at the
  // left edge, just like the outer one.
  Expr case_operand = case_of(case_of(std::nullopt, {CaseWhen{col("a"), num("1")}}, std::nullopt),
                              {CaseWhen{num("1"), col("b")}}, std::nullopt);
  // The same window is in the argument and on the call itself, so a difference between them in
  // pretty mode comes from position alone.
  Function window_in_argument = call("f", {arg(windowed(partition_and_frame()))});
  window_in_argument.over = WindowType{partition_and_frame()};

  struct Case {
    Expr expr;
    std::string plain;
    std::string pretty;
  };
  // For an empty window, pretty mode still opens a line for the content, which leaves a line of
  // two blanks. Operands of eq and the content of a nested node stay plain in both modes.
  const Case cases[] = {
      {simple, "CASE x WHEN 1 THEN 'a' ELSE 'b' END",
       "CASE x\n  WHEN 1 THEN\n    'a'\n  ELSE\n    'b'\nEND"},
      {case_of(std::nullopt, {CaseWhen{col("a"), col("b")}}, std::nullopt), "CASE WHEN a THEN b END",
       "CASE\n  WHEN a THEN\n    b\nEND"},
      {nested_case, "CASE WHEN a THEN CASE WHEN b THEN 1 END END",
       "CASE\n  WHEN a THEN\n    CASE\n      WHEN b THEN\n        1\n    END\nEND"},
      // Newlines inside a literal belong to its value and get no indentation.
      {multiline_literal, "CASE WHEN a THEN 'x\ny' END", "CASE\n  WHEN a THEN\n    'x\ny'\nEND"},
      {windowed(partition_and_frame()), "f(x) OVER (PARTITION BY a ROWS UNBOUNDED PRECEDING)",
       "f(x) OVER (\n  PARTITION BY a\n  ROWS UNBOUNDED PRECEDING\n)"},
      {windowed(WindowSpec{}), "f(x) OVER ()", "f(x) OVER (\n  \n)"},
      {window_in_arm, "CASE WHEN a THEN f(x) OVER (PARTITION BY a ROWS UNBOUNDED PRECEDING) END",
       "CASE\n  WHEN a THEN\n    f(x) OVER (\n      PARTITION BY a\n      ROWS UNBOUNDED PRECEDING\n    )\nEND"},
      // The condition of an arm and the operand are in place; the ELSE result
      // sits two levels deep.
      {window_in_condition, "CASE WHEN f(x) OVER (PARTITION BY a ROWS UNBOUNDED PRECEDING) THEN 1 END",
       "CASE\n  WHEN f(x) OVER (\n    PARTITION BY a\n    ROWS UNBOUNDED PRECEDING\n  ) THEN\n    1\nEND"},
      {window_in_else, "CASE WHEN a THEN b ELSE f(x) OVER (PARTITION BY a ROWS UNBOUNDED PRECEDING) END",
       "CASE\n  WHEN a THEN\n    b\n  ELSE\n    f(x) OVER (\n      PARTITION BY a\n      ROWS UNBOUNDED PRECEDING\n    )\nEND"},
      {case_operand, "CASE CASE WHEN a THEN 1 END WHEN 1 THEN b END",
       "CASE CASE\n  WHEN a THEN\n    1\nEND\n  WHEN 1 THEN\n    b\nEND"},
      // A member written through a placeholder renders plain, whatever the mode:
      // the arguments of a call are, its own window is not.
      {Expr{Box<Function>(window_in_argument)},
       "f(f(x) OVER (PARTITION BY a ROWS UNBOUNDED PRECEDING)) OVER (PARTITION BY a ROWS UNBOUNDED PRECEDING)",
       "f(f(x) OVER (PARTITION BY a ROWS UNBOUNDED PRECEDING)) OVER (\n  PARTITION BY a\n  ROWS UNBOUNDED PRECEDING\n)"},
      {eq(simple, num("1")), "CASE x WHEN 1 THEN 'a' ELSE 'b' END = 1",
       "CASE x WHEN 1 THEN 'a' ELSE 'b' END = 1"},
      {render_test::nested(windowed(partition_and_frame())),
       "(f(x) OVER (PARTITION BY a ROWS UNBOUNDED PRECEDING))",
       "(f(x) OVER (PARTITION BY a ROWS UNBOUNDED PRECEDING))"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rendered(c.expr, RenderMode::Plain), c.plain);
    EXPECT_EQ(rendered(c.expr, RenderMode::Pretty), c.pretty);
  }
}

// Statements are written in place, so a pretty caller lays them out.
TEST(RenderPretty, StatementListsEndWithASemicolon) {
  Expr arm_case = case_of(std::nullopt, {CaseWhen{col("a"), col("b")}}, std::nullopt);
  struct Case {
    std::vector<Expr> items;
    std::string plain;
    std::string pretty;
  };
  // Statements are joined by a semicolon and a blank in both modes, with no line break between
  // them. An empty list still gets the closing semicolon.
  const Case cases[] = {
      {{}, ";", ";"},
      {{col("a")}, "a;", "a;"},
      {{col("a"), arm_case}, "a; CASE WHEN a THEN b END;", "a; CASE\n  WHEN a THEN\n    b\nEND;"},
  };
  for (const Case& c : cases) {
    for (RenderMode mode : {RenderMode::Plain, RenderMode::Pretty}) {
      Writer w(mode);
      fmt_statements_semicolon_terminated(w, c.items);
      EXPECT_EQ(w.output(), mode == RenderMode::Plain ? c.plain : c.pretty);
    }
  }
}

// Whatever write fails, the output is the text up to that write and the
// failure is kept: it is never a different or a complete-looking text.
TEST(RenderFailure, StopsAtTheFirstFailedWrite) {
  Expr::InList list{col("x"), {num("1"), num("2")}, true};
  // Mixes a negated list, a literal with a doubled quote, an ELSE and a window, so that the limit
  // falls into many kinds of write.
  Expr tree = eq(case_of(col("k"), {CaseWhen{Expr{list}, str("it's")}}, num("3")),
                 windowed(partition_and_frame()));
  for (RenderMode mode : {RenderMode::Plain, RenderMode::Pretty}) {
    const std::string full = rendered(tree, mode);
    // The full size is excluded because every write would fit and failed() would be false. Each
    // smaller limit, from 0 on, must cause a failure.
    for (std::size_t limit = 0; limit < full.size(); ++limit) {
      Writer w = Writer::failing_after(limit, mode);
      w.put(tree);
      EXPECT_TRUE(w.failed()) << limit;
      // Less is allowed too, since a write that does not fit may leave the output short of the
      // limit.
      EXPECT_LE(w.output().size(), limit);
      EXPECT_TRUE(full.starts_with(w.output())) << limit;
    }
  }
  // The limit is 11, the length of the text up to the first element. The separator before 2 comes
  // next, and no part of it may appear.
  Writer at_separator = Writer::failing_after(std::string("x NOT IN (1").size());
  at_separator.put(Expr{list});
  EXPECT_EQ(at_separator.output(), "x NOT IN (1");
}

TEST(RenderDeepExpr, NestingFarBeyondOneStackRendersCompletely) {
  // The expected text has 400,001 characters. A renderer that used one ordinary call frame per
  // level could run out of stack here, and destroying the tree at the end of the test has the same
  // depth to cope with.
  constexpr std::size_t depth = 200'000;
  Expr deep = col("a");
  // Moving hands the growing tree on; a copy in each turn would add up to about 20 billion nodes.
  for (std::size_t i = 0; i < depth; ++i) deep = render_test::nested(std::move(deep));
  std::string sql = rendered(deep);
  EXPECT_EQ(sql, std::string(depth, '(') + "a" + std::string(depth, ')'));
}

}  // namespace
}  // namespace qsql
