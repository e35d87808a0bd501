// Comma-separated lists, speculative parsing and the recursion budget.

#include <gtest/gtest.h>

#include "ast/ast.h"
#include "parser/common/common.h"
#include "parser/common/name_building.h"
#include "parser/expressions/expressions.h"
#include "parser_test_support.h"
#include "util/stack_guard.h"

namespace qsql::testing {
namespace {

// Exercises the parser's shared tools: comma-separated lists, trial parsing with maybe_parse, and
// the budget that limits nesting. The list tests check both the items and the token the parser
// stops at, because the caller goes on from there. The trial tests use identifier_then_eq, which
// can fail after it has read a token, and check that the position goes back. The budget tests use
// nested_parens on texts from nested, and the last tests join the two: running out of budget must
// come through maybe_parse as an error.
std::vector<std::string> values_of(const std::vector<Ident>& idents) {
  std::vector<std::string> values;
  for (const Ident& ident : idents) values.push_back(ident.value);
  return values;
}

TEST(CommaSeparated, ReadsEveryItem) {
  Parser parser = loaded_parser(postgres(), "a, b, c");
  auto idents = parser.parse_comma_separated(parse_identifier, false);
  ASSERT_TRUE(idents.ok()) << error_text(idents);
  EXPECT_EQ(values_of(idents.value()), (std::vector<std::string>{"a", "b", "c"}));
}

// With false a comma promises another item, so the error points at the parenthesis in column 7 and
// not at the comma before it.
TEST(CommaSeparated, WithoutTrailingCommasACommaNeedsAnItem) {
  Parser parser = loaded_parser(postgres(), "a, b, )");
  auto idents = parser.parse_comma_separated(parse_identifier, false);
  EXPECT_EQ(error_text(idents), syntax_error("identifier", ")", " at Line: 1, Column: 7"));
}

// With true a comma may end the list, provided that what follows can't start an item. The token
// that ends it is not consumed: left_at is the kind of the token still waiting, which for FROM is
// Word.
TEST(CommaSeparated, TrailingCommaEndsBeforeClosersAndNonAliasWords) {
  struct Case {
    std::string_view sql;
    std::vector<std::string> items;
    TokenKind left_at;
  };
  for (const Case& c : {Case{"a, b, )", {"a", "b"}, TokenKind::RParen},
                        Case{"a, b, FROM", {"a", "b"}, TokenKind::Word},
                        Case{"a, b,", {"a", "b"}, TokenKind::EOF_},
                        Case{"a, b, c", {"a", "b", "c"}, TokenKind::EOF_}}) {
    Parser parser = loaded_parser(postgres(), c.sql);
    auto idents = parser.parse_comma_separated(parse_identifier, true);
    ASSERT_TRUE(idents.ok()) << c.sql << ": " << error_text(idents);
    EXPECT_EQ(values_of(idents.value()), c.items) << c.sql;
    EXPECT_EQ(parser.peek_token_ref().token.kind, c.left_at) << c.sql;
  }
}

// The end token is looked for before the first item, so an empty list succeeds and reads nothing.
TEST(CommaSeparated, UntilEndTokenMayBeEmpty) {
  Parser parser = loaded_parser(postgres(), ")");
  auto exprs = parse_comma_separated_until(parser, TokenKind::RParen);
  ASSERT_TRUE(exprs.ok());
  EXPECT_TRUE(exprs.value().empty());
  EXPECT_EQ(parser.index(), 0u);
}

TEST(CommaSeparated, UntilEndTokenLeavesItForTheCaller) {
  Parser parser = loaded_parser(postgres(), "1, x)");
  auto exprs = parse_comma_separated_until(parser, TokenKind::RParen);
  ASSERT_TRUE(exprs.ok()) << error_text(exprs);
  EXPECT_EQ(exprs.value(),
            (std::vector<Expr>{Expr{ValueWithSpan{Value{Value::Number{"1", false}}, {}}},
                               Expr{new_ident("x")}}));
  EXPECT_EQ(parser.next_token().token.kind, TokenKind::RParen);

  // An empty list is allowed but a trailing comma is not: after "1," an expression is required,
  // and the error points at the parenthesis in column 4.
  Parser trailing = loaded_parser(postgres(), "1, )");
  EXPECT_EQ(error_text(parse_comma_separated_until(trailing, TokenKind::RParen)),
            syntax_error("an expression", ")", " at Line: 1, Column: 4"));
}

// Reads the identifier before it can find out that "=" is missing, so a failure leaves the parser
// one token further on. That gives maybe_parse something to undo.
Result<Ident> identifier_then_eq(Parser& parser) {
  TRY_ASSIGN(Ident ident, parse_identifier(parser));
  TRY(parser.expect_token(TokenKind::Eq));
  return ident;
}

// An ordinary failure is not an error of maybe_parse: the outer result is ok and the optional
// inside is empty. Index 0 shows that the a already read was given back.
TEST(MaybeParse, FailureRewindsAndIsDropped) {
  Parser parser = loaded_parser(postgres(), "a b");
  auto tried = parser.maybe_parse(identifier_then_eq);
  ASSERT_TRUE(tried.ok());
  EXPECT_FALSE(tried.value().has_value());
  EXPECT_EQ(parser.index(), 0u);
}

// The text breaks off inside an open parenthesis, so the failure comes from deep in the expression
// grammar and the whole way back has to be undone.
TEST(MaybeParse, ExpressionFailingLateRewindsToTheStart) {
  Parser parser = loaded_parser(postgres(), "1 + (2 *");
  auto tried = parser.maybe_parse(parse_expr);
  ASSERT_TRUE(tried.ok()) << error_text(tried);
  EXPECT_FALSE(tried.value().has_value());
  EXPECT_EQ(parser.index(), 0u);
}

TEST(MaybeParse, SuccessKeepsThePosition) {
  Parser parser = loaded_parser(postgres(), "a = 1");
  auto tried = parser.maybe_parse(identifier_then_eq);
  ASSERT_TRUE(tried.ok());
  ASSERT_TRUE(tried.value().has_value());
  EXPECT_EQ(tried.value()->value, "a");
  // The next token is 1, so both a and "=" stay consumed after a success.
  EXPECT_EQ(parser.next_token().token, Token::make_number("1", false));
}

// A grammar of nested parentheses that takes a unit of the recursion budget
// per level, the way the statement, query, expression and table parsers do.
Result<int> nested_parens(Parser& parser) {
  // The guard must be a named variable: it holds its unit until this call returns, by success or
  // by error. Each call takes one, including the innermost, which finds no parenthesis. For (())
  // there are three calls, returning 0, 1 and 2 from the inside out.
  TRY_ASSIGN(DepthGuard guard, parser.take_depth_unit());
  if (!parser.consume_token(TokenKind::LParen)) return 0;
  TRY_ASSIGN(int depth, stack_guarded([&] { return nested_parens(parser); }));
  TRY(parser.expect_token(TokenKind::RParen));
  return depth + 1;
}

// Two levels give (()), and zero levels an empty text.
std::string nested(std::size_t levels) {
  return std::string(levels, '(') + std::string(levels, ')');
}

TEST(RecursionBudget, FiftyLevelsFitAndTheFiftyFirstFails) {
  // The innermost call takes the last unit: 49 parentheses open 50 levels.
  const std::string fits_sql = nested(DEFAULT_RECURSION_LIMIT - 1);
  Parser fits = loaded_parser(postgres(), fits_sql);
  auto depth = nested_parens(fits);
  ASSERT_TRUE(depth.ok()) << error_text(depth);
  // The literal 49 also pins the limit itself: a changed DEFAULT_RECURSION_LIMIT fails here.
  EXPECT_EQ(depth.value(), 49);

  // One parenthesis more needs a fifty-first call, which finds no unit left.
  const std::string too_deep_sql = nested(DEFAULT_RECURSION_LIMIT);
  Parser too_deep = loaded_parser(postgres(), too_deep_sql);
  auto failed = nested_parens(too_deep);
  ASSERT_FALSE(failed.ok());
  EXPECT_TRUE(failed.error().is_recursion_limit_exceeded());
  EXPECT_EQ(error_text(failed), "sql parser error: recursion limit exceeded");
}

// The same parser is used twice. The second text needs all 50 units, so if the failed parse had
// kept even one, it would fail as well.
TEST(RecursionBudget, IsGivenBackWhenTheErrorTravelsOut) {
  const std::string too_deep = nested(100);
  Parser parser = loaded_parser(postgres(), too_deep);
  EXPECT_FALSE(nested_parens(parser).ok());
  // Loading replaces the tokens but not the budget: the full 50 are back.
  const std::string within_budget = nested(DEFAULT_RECURSION_LIMIT - 1);
  ASSERT_TRUE(parser.load_sql(within_budget).ok());
  auto again = nested_parens(parser);
  EXPECT_TRUE(again.ok()) << error_text(again);
}

TEST(RecursionBudget, HugeNestingFailsCleanlyOnAFreshStack) {
  // Declared before the parser, so that it is in force for the whole parse.
  ForceFreshStackSegments fresh;
  const std::string parser_sql = nested(100000);
  Parser parser = loaded_parser(postgres(), parser_sql);
  // The limit stops the descent at the fifty-first call, so the remaining parentheses are not
  // entered and the depth of the text doesn't decide how much stack is used.
  auto failed = nested_parens(parser);
  ASSERT_FALSE(failed.ok());
  EXPECT_TRUE(failed.error().is_recursion_limit_exceeded());
}

TEST(MaybeParse, PassesARealExpressionsRecursionLimitOn) {
  // The parser's tokens view the text, so the text must outlive it.
  const std::string sql = "x + " + nested(200).insert(200, "1");
  // The 1 is inserted at offset 200, between the opening and the closing parentheses, so the text
  // is a well-formed expression and depth is the only thing that can fail.
  Parser parser = loaded_parser(postgres(), sql);
  auto tried = parser.maybe_parse(parse_expr);
  // Unlike a syntax error, the limit is not turned into an empty optional. A caller would take
  // that as "not this form" and try another reading of the same deep text.
  ASSERT_FALSE(tried.ok());
  EXPECT_TRUE(tried.error().is_recursion_limit_exceeded());
  EXPECT_EQ(parser.index(), 0u);
}

// The text is one level over the limit, the smallest that fails. Even when the error is passed on,
// the position goes back to the start.
TEST(MaybeParse, PassesTheRecursionLimitOnWithThePositionRestored) {
  const std::string parser_sql = nested(DEFAULT_RECURSION_LIMIT);
  Parser parser = loaded_parser(postgres(), parser_sql);
  auto tried = parser.maybe_parse(nested_parens);
  ASSERT_FALSE(tried.ok());
  EXPECT_TRUE(tried.error().is_recursion_limit_exceeded());
  EXPECT_EQ(parser.index(), 0u);
}

}  // namespace
}  // namespace qsql::testing
