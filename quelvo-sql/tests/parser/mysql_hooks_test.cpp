// MySQL's own grammar offered through the dialect hooks: the DIV operator and
// the LOCK TABLES / UNLOCK TABLES statements.

#include <gtest/gtest.h>

#include "ast/ast.h"
#include "parser/expressions/expressions.h"
#include "parser_test_support.h"

namespace qsql::testing {
namespace {

// Runs MySQL-only syntax through the general entry points and checks both what the dialect hooks
// accept and what they leave to the common grammar. For DIV, small builder functions put together
// the expected tree, which is compared with the result of parse_expr. For the table locks, whole
// texts go through Parser::parse_sql, so a text that the hook declines shows up as the common
// dispatch's own error.
Expr column(std::string name) { return Expr{Ident{std::move(name), std::nullopt, {}}}; }
Expr mysql_number(std::string text) { return Expr{ValueWithSpan{Value{Value::Number{std::move(text), false}}, {}}}; }

// Operands are taken by value and moved into their boxes, so nested calls build a tree from the
// inside out without copying subtrees.
Expr binary(Expr left, BinaryOperator op, Expr right) {
  return Expr{Expr::BinaryOp{Box<Expr>(std::move(left)), std::move(op), Box<Expr>(std::move(right))}};
}

Expr div(Expr left, Expr right) {
  return binary(std::move(left), BinaryOperator{BinaryOperator::MyIntegerDivide{}}, std::move(right));
}

struct DivCase {
  std::string_view sql;
  Expr expected;
};

// DIV takes the whole rest of the expression as its right operand.
TEST(MySqlDiv, RightOperandIsAWholeExpression) {
  // Operand order matters in these trees. In the chained row, reading the right operand of the
  // first DIV meets the second one, so b and c form the inner node.
  const DivCase cases[] = {
      {"7 DIV 2", div(mysql_number("7"), mysql_number("2"))},
      {"7 div 2", div(mysql_number("7"), mysql_number("2"))},
      {"a DIV b + c",
       div(column("a"), binary(column("b"), BinaryOperator{BinaryOperator::Plus{}}, column("c")))},
      {"a DIV b DIV c", div(column("a"), div(column("b"), column("c")))},
  };
  for (const DivCase& c : cases) {
    Parser parser = loaded_parser(mysql(), c.sql);
    Result<Expr> expr = parse_expr(parser);
    ASSERT_TRUE(expr.ok()) << c.sql << ": " << error_text(expr);
    EXPECT_EQ(expr.value(), c.expected) << c.sql;
    // Without this check a parser that stopped early, with tokens left over, could still pass on
    // the tree alone.
    EXPECT_EQ(parser.peek_token_ref(), EOF_TOKEN) << c.sql;
  }
}

// The expression ends after the 7 and still succeeds. The quoted word is no failure of the
// expression, just a token left for whoever reads next.
TEST(MySqlDiv, QuotedWordIsNoOperator) {
  Parser parser = loaded_parser(mysql(), "7 `DIV` 2");
  Result<Expr> expr = parse_expr(parser);
  ASSERT_TRUE(expr.ok()) << error_text(expr);
  EXPECT_EQ(expr.value(), mysql_number("7"));
  // The quote character is part of the comparison, so this also shows that the word was not turned
  // into a plain one.
  EXPECT_EQ(parser.next_token().token, Token::make_word("DIV", '`'));
}

TEST(MySqlDiv, MissingRightOperandFailsAtTheEnd) {
  Parser parser = loaded_parser(mysql(), "7 DIV");
  EXPECT_EQ(error_text(parse_expr(parser)), syntax_error("an expression", "EOF"));
}

struct HookErrorCase {
  std::string_view sql;
  std::string error;
};

// LOCK and UNLOCK without TABLES are not the hook's: they reach the common
// dispatch, which has no UNLOCK statement.
TEST(MySqlLockTables, HookTakesOnlyTheTablesForms) {
  // The first three rows fail at column 1, so the hook has taken nothing when it declines. "LOCK
  // TABLES" gets further: both words are accepted and the error asks for the missing table name.
  const HookErrorCase cases[] = {
      {"UNLOCK", syntax_error("an SQL statement", "UNLOCK", " at Line: 1, Column: 1")},
      {"UNLOCK TABLE", syntax_error("an SQL statement", "UNLOCK", " at Line: 1, Column: 1")},
      {"`UNLOCK` TABLES", syntax_error("an SQL statement", "`UNLOCK`", " at Line: 1, Column: 1")},
      {"LOCK TABLES", syntax_error("identifier", "EOF")},
  };
  for (const HookErrorCase& c : cases) {
    EXPECT_EQ(error_text(Parser::parse_sql(mysql(), c.sql)), c.error) << c.sql;
  }
}

// Keywords match without regard to case, and the statement holds no data of its own, so one empty
// node is the entire result.
TEST(MySqlLockTables, UnlockTablesUnderEitherCase) {
  Result<std::vector<Statement>> statements = Parser::parse_sql(mysql(), "unlock Tables");
  ASSERT_TRUE(statements.ok()) << error_text(statements);
  EXPECT_EQ(statements.value(), (std::vector<Statement>{Statement{UnlockTables{}}}));
}

}  // namespace
}  // namespace qsql::testing
