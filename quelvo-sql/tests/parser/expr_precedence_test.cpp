// How the precedence loop groups operators under both dialects.

#include <gtest/gtest.h>

#include "expr_test_support.h"
#include "parser/expressions/expressions.h"

namespace qsql::testing {
namespace {

// Checks which operands each operator takes, by parsing a text and printing the tree with
// parentheses around the operator applications. parse_grouped does both steps, so an expected
// string such as (1 + (2 * 3)) is the shape of the tree written out. The tests go from the two
// dialects side by side, through MySQL with and without PIPES_AS_CONCAT, to the column-definition
// mode, which is set on the parser before it reads. Leftover tokens and errors are part of the
// compared text, so a row also fixes where an expression ends.
struct GroupingCase {
  std::string_view sql;
  std::string_view postgres;
  std::string_view mysql;  // empty: not a MySQL case
};

TEST(ExprPrecedence, GroupsAsEachDialectBinds) {
  // Rows with two different groupings show where the dialects part: "^" binds tighter than "*" and
  // unary minus under PostgreSQL and looser than both under MySQL, so 2 ^ 3 * 4 is (2 ^ 3) * 4 in
  // one and 2 ^ (3 * 4) in the other. DIV and IS NOT DISTINCT FROM take a long right side: a DIV b
  // + c gives a DIV (b + c), yet x + a DIV b keeps a for DIV.
  const GroupingCase cases[] = {
      {"1 + 2 * 3", "(1 + (2 * 3))", "(1 + (2 * 3))"},
      {"1 * 2 + 3", "((1 * 2) + 3)", "((1 * 2) + 3)"},
      {"a - b - c", "((a - b) - c)", "((a - b) - c)"},
      {"a = b = c", "((a = b) = c)", "((a = b) = c)"},
      {"2 ^ 3 * 4", "((2 ^ 3) * 4)", "(2 ^ (3 * 4))"},
      {"'a' || 'b' = 'ab'", "(('a' || 'b') = 'ab')", "('a' OR ('b' = 'ab'))"},
      {"NOT a = b", "(NOT (a = b))", "(NOT (a = b))"},
      {"NOT a AND b", "((NOT a) AND b)", "((NOT a) AND b)"},
      {"a AND b OR c AND d", "((a AND b) OR (c AND d))", "((a AND b) OR (c AND d))"},
      {"-2 * 3", "((- 2) * 3)", "((- 2) * 3)"},
      {"- 2 ^ 3", "(- (2 ^ 3))", "((- 2) ^ 3)"},
      {"-a.b", "(- a.b)", "(- a.b)"},
      {"x::int::text", "((x::INT)::TEXT)", "((x::INT)::TEXT)"},
      {"a + b::int", "(a + (b::INT))", "(a + (b::INT))"},
      {"ts + i AT TIME ZONE 'UTC'", "(ts + (i AT TIME ZONE 'UTC'))",
       "(ts + (i AT TIME ZONE 'UTC'))"},
      {"a IS NULL AND b", "((a IS NULL) AND b)", "((a IS NULL) AND b)"},
      {"a = b IS TRUE", "((a = b) IS TRUE)", "((a = b) IS TRUE)"},
      {"a IS NOT DISTINCT FROM b AND c", "(a IS NOT DISTINCT FROM (b AND c))",
       "(a IS NOT DISTINCT FROM (b AND c))"},
      {"a BETWEEN 1 + 1 AND 3 AND b", "((a BETWEEN (1 + 1) AND 3) AND b)",
       "((a BETWEEN (1 + 1) AND 3) AND b)"},
      {"a NOT NULL", "(a IS NOT NULL)", "(a IS NOT NULL)"},
      {"a NOT 5", "a <rest: NOT>", "a <rest: NOT>"},
      {"a:b", "a <rest: :>", "a: b"},
      {"a DIV b + c", "ERROR sql parser error: No infix parser for token DIV at Line: 1, Column: 3",
       "(a DIV (b + c))"},
      {"x + a DIV b", "ERROR sql parser error: No infix parser for token DIV at Line: 1, Column: 7",
       "(x + (a DIV b))"},
      {"a && b", "(a && b)", "((a AND b))"},
      {"5!", "(5!)",
       "ERROR sql parser error: No infix parser for token ! at Line: 1, Column: 2"},
      {"a OPERATOR(pg_catalog.+) b", "(a OPERATOR(pg_catalog.+) b)",
       "ERROR sql parser error: No infix parser for token OPERATOR at Line: 1, Column: 3"},
      {"|/ 25", "(|/ 25)", ""},
      {"@ -5", "(@ (- 5))", ""},
      {"f(x) + 1", "(f(x) + 1)", "(f(x) + 1)"},
      {"a, b", "a <rest: ,>", "a <rest: ,>"},
      {"a)", "a <rest: )>", "a <rest: )>"},
  };
  for (const GroupingCase& c : cases) {
    EXPECT_EQ(parse_grouped(kPostgres, c.sql), c.postgres) << "PostgreSQL: " << c.sql;
    // An empty expectation skips the MySQL parse, so a row without one says nothing about how
    // MySQL reads that text.
    if (!c.mysql.empty()) {
      EXPECT_EQ(parse_grouped(kMySql, c.sql), c.mysql) << "MySQL: " << c.sql;
    }
  }
}

// MySQL's "&&" is AND and binds as AND does, below every comparison; "||" is
// OR unless the sql_mode holds PIPES_AS_CONCAT, where it joins strings.
TEST(ExprPrecedence, MySqlLogicalOperatorsBindAsTheirWords) {
  // The second dialect differs from kMySql in the answers it is built with, so each text is parsed
  // twice and the columns show what the mode changes. In a || b = c the bars bind below "=" as OR,
  // but above it as concatenation.
  static const MySqlDialect pipes_as_concat(MySqlDialect::kPipesAsConcatAnswers);
  const struct {
    std::string_view sql;
    std::string_view mysql;
    std::string_view pipes_as_concat;
  } cases[] = {
      {"a && b >= c", "((a AND (b >= c)))", "((a AND (b >= c)))"},
      {"a = 1 && b = 2", "(((a = 1) AND (b = 2)))", "(((a = 1) AND (b = 2)))"},
      {"NOT a && b", "(((NOT a) AND b))", "(((NOT a) AND b))"},
      {"a && b || c && d", "(((a AND b)) OR ((c AND d)))", "((((a AND (b || c))) AND d))"},
      {"a || b = c", "(a OR (b = c))", "((a || b) = c)"},
      {"a OR b || c", "((a OR b) OR c)", "(a OR (b || c))"},
      {"a || b * c", "(a OR (b * c))", "((a || b) * c)"},
  };
  // "&&" prints two pairs of parentheses because its AND comes wrapped in a Nested node: grouped
  // adds one pair for the operator and one for the node. The word AND gets a single pair.
  for (const auto& c : cases) {
    EXPECT_EQ(parse_grouped(kMySql, c.sql), c.mysql) << c.sql;
    EXPECT_EQ(parse_grouped(pipes_as_concat, c.sql), c.pipes_as_concat) << c.sql;
  }
}

// A default value such as 0 NOT NULL must stop before NOT, so that the column can read it as its
// constraint. The last row shows that parentheses lift this, with one pair for the source's
// parentheses and one for the IS NOT NULL test.
TEST(ExprPrecedence, ColumnDefinitionLeavesNotNullAndCollateToTheColumn) {
  const std::string_view cases[][2] = {
      {"0 NOT NULL", "0 <rest: NOT>"},
      {"x COLLATE \"C\"", "x <rest: COLLATE>"},
      {"(a NOT NULL)", "((a IS NOT NULL))"},
  };
  for (const auto& c : cases) {
    Parser parser = parser_over(kPostgres, c[0]);
    parser.set_mode(ParserMode::ColumnDefinition);
    Result<Expr> result = parse_expr(parser);
    EXPECT_EQ(describe(parser, result, grouped), c[1]) << c[0];
  }
}

// COLLATE is tried after a cast, a plain name and a dotted name, and a subscript after the postfix
// "!", since each kind of operand must leave room for what follows. The rendered text is enough
// here: grouped has no branch for either form and would fall back to plain rendering.
TEST(ExprPrecedence, PostgresCollateAndSubscriptFollowAnyForm) {
  EXPECT_EQ(parse_rendered(kPostgres, "x::text COLLATE \"C\""), "x::TEXT COLLATE \"C\"");
  EXPECT_EQ(parse_rendered(kPostgres, "x COLLATE \"C\""), "x COLLATE \"C\"");
  EXPECT_EQ(parse_rendered(kPostgres, "a.b COLLATE \"C\""), "a.b COLLATE \"C\"");
  EXPECT_EQ(parse_rendered(kPostgres, "5! [1]"), "5![1]");
}

}  // namespace
}  // namespace qsql::testing
