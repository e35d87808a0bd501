/*
 * Checks how operators are spelled and spaced. Binary operators are mostly rendered on their own,
 * since their text does not depend on the operands; unary operators are rendered through a whole
 * expression, because their side and their blank only show next to an operand.
 */
#include <gtest/gtest.h>

#include "ast/expr.h"
#include "render_test_support.h"

namespace qsql {
namespace {

using render_test::col;
using render_test::rendered;

// Custom text is written bare, while an operator given as name parts is joined with dots and
// wrapped: {"pg_catalog", "+"} becomes OPERATOR(pg_catalog.+).
TEST(RenderBinaryOperator, WritesTextsAndCustomForms) {
  struct Case {
    BinaryOperator op;
    std::string sql;
  };
  const Case cases[] = {
      {{BinaryOperator::NotEq{}}, "<>"},
      {{BinaryOperator::MyIntegerDivide{}}, "DIV"},
      {{BinaryOperator::BitwiseXor{}}, "^"},
      {{BinaryOperator::PGExp{}}, "^"},  // the same text: only the parser tells them apart
      {{BinaryOperator::PGNotILikeMatch{}}, "!~~*"},
      {{BinaryOperator::Overlaps{}}, "OVERLAPS"},
      {{BinaryOperator::Assignment{}}, ":="},
      {{BinaryOperator::Custom{"~>~"}}, "~>~"},
      {{BinaryOperator::PGCustomBinaryOperator{{"pg_catalog", "+"}}}, "OPERATOR(pg_catalog.+)"},
      {{BinaryOperator::PGCustomBinaryOperator{{"="}}}, "OPERATOR(=)"},
  };
  for (const Case& c : cases) EXPECT_EQ(rendered(c.op), c.sql);
}

// The blanks on both sides of a binary operator stay even when its text is empty: "a", blank,
// nothing, blank, "b".
TEST(RenderBinaryOperator, AnEmptyCustomOperatorLeavesTwoBlanks) {
  EXPECT_EQ(rendered(render_test::binary(col("a"), {BinaryOperator::Custom{""}}, col("b"))),
            "a  b");
}

// Words and the operators that would run into their operand take a blank;
// the postfix factorial follows its operand.
TEST(RenderUnaryOperator, PlacesTheOperatorByItsKind) {
  struct Case {
    UnaryOperator op;
    std::string sql;
  };
  const Case cases[] = {
      {UnaryOperator::Minus, "-x"},
      {UnaryOperator::Plus, "+x"},
      {UnaryOperator::Not, "NOT x"},
      {UnaryOperator::BangNot, "!x"},
      {UnaryOperator::PGPostfixFactorial, "x!"},
      {UnaryOperator::PGPrefixFactorial, "!!x"},
      {UnaryOperator::PGSquareRoot, "|/x"},
      {UnaryOperator::PGCubeRoot, "||/x"},
      {UnaryOperator::PGAbs, "@x"},
      {UnaryOperator::BitwiseNot, "~x"},
      {UnaryOperator::AtDashAt, "@-@ x"},
      {UnaryOperator::DoubleAt, "@@ x"},
      {UnaryOperator::Hash, "# x"},
      {UnaryOperator::QuestionDash, "?- x"},
      {UnaryOperator::QuestionPipe, "?| x"},
  };
  for (const Case& c : cases) {
    // The operand is the same bare column in each row, so the expected texts differ only through
    // the operator.
    EXPECT_EQ(rendered(Expr{Expr::UnaryOp{c.op, col("x")}}), c.sql);
  }
}

}  // namespace
}  // namespace qsql
