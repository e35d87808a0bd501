// Deep and long input: nesting spends the recursion budget, re-read forms stay
// linear, and a million-term chain parses and is freed.

#include <gtest/gtest.h>

#include <string>

#include "expr_test_support.h"
#include "parser/expressions/expressions.h"
#include "parser_test_support.h"

namespace qsql::testing {
namespace {

std::string nested(std::string_view open, std::string_view inner, std::string_view close,
                   int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += open;
  text += inner;
  for (int i = 0; i < depth; ++i) text += close;
  return text;
}

struct NestingCase {
  std::string_view open;
  std::string_view inner;
  std::string_view close;
  // How forty levels end under PostgreSQL and MySQL, and sixty under
  // PostgreSQL: "whole", "rest from" a token, or the error.
  std::string_view forty_postgres;
  std::string_view forty_mysql;
  std::string_view sixty_postgres;
};

// Forms whose reading tries one grammar and may read the same tokens again
// with another: call arguments (named first), casts that fall back to a call,
// fields after ".", typed literals, POSITION and INTERVAL. Under PostgreSQL an
// INTERVAL takes a unit of its own besides its value's, as "-" does, so forty
// levels of INTERVAL around parentheses run out of budget.
const NestingCase kReReadingForms[] = {
    {"f(", "x", ")",
     "whole",
     "whole",
     "sql parser error: recursion limit exceeded"},
    {"f(", "x y", ")",
     "sql parser error: Expected: ), found: y at Line: 1, Column: 83",
     "sql parser error: Expected: ), found: y at Line: 1, Column: 83",
     "sql parser error: recursion limit exceeded"},
    {"cast(", "x", ")",
     "whole",
     "whole",
     "sql parser error: recursion limit exceeded"},
    {"cast(", "x AS", ")",
     "sql parser error: Expected: a data type name, found: ) at Line: 1, Column: 205",
     "sql parser error: Expected: a data type name, found: ) at Line: 1, Column: 205",
     "sql parser error: recursion limit exceeded"},
    {"position(", "x", ", 1)",
     "whole",
     "whole",
     "sql parser error: recursion limit exceeded"},
    {"position(", "x IN", ")",
     "sql parser error: Expected: (, found: ) at Line: 1, Column: 365",
     "sql parser error: Expected: (, found: ) at Line: 1, Column: 365",
     "sql parser error: recursion limit exceeded"},
    {"a.f(", "x", ")",
     "sql parser error: recursion limit exceeded",
     "sql parser error: recursion limit exceeded",
     "sql parser error: recursion limit exceeded"},
    {"a.f(", "x y", ")",
     "sql parser error: recursion limit exceeded",
     "sql parser error: recursion limit exceeded",
     "sql parser error: recursion limit exceeded"},
    {"interval (", "'1'", ") day",
     "sql parser error: recursion limit exceeded",
     "sql parser error: recursion limit exceeded",
     "sql parser error: recursion limit exceeded"},
    {"interval (", "x", " y)",
     "sql parser error: recursion limit exceeded",
     "sql parser error: recursion limit exceeded",
     "sql parser error: recursion limit exceeded"},
    {"case when ", "x", " then 1 end",
     "whole",
     "whole",
     "sql parser error: recursion limit exceeded"},
    {"case when true then ", "1", " end",
     "whole",
     "whole",
     "sql parser error: recursion limit exceeded"},
    {"case when true then 1 else ", "1", " end",
     "whole",
     "whole",
     "sql parser error: recursion limit exceeded"},
    {"case ", "1", " when 1 then 1 end",
     "whole",
     "whole",
     "sql parser error: recursion limit exceeded"},
    {"interval ", "'1'", "",
     "whole",
     "sql parser error: INTERVAL requires a unit after the literal value",
     "sql parser error: recursion limit exceeded"},
    {"(", "x", ")",
     "whole",
     "whole",
     "sql parser error: recursion limit exceeded"},
    {"-(", "x", ")",
     "sql parser error: recursion limit exceeded",
     "sql parser error: recursion limit exceeded",
     "sql parser error: recursion limit exceeded"},
    {"f(g => ", "x", ")",
     "whole",
     "whole",
     "sql parser error: recursion limit exceeded"},
    {"f(", "x", " y)",
     "sql parser error: Expected: ), found: y at Line: 1, Column: 83",
     "sql parser error: Expected: ), found: y at Line: 1, Column: 83",
     "sql parser error: recursion limit exceeded"},
};

std::uint64_t subexpr_calls(const Dialect& dialect, const std::string& sql) {
  Parser parser = parser_over(dialect, sql);
  (void)parse_expr(parser);
  return parser.subexpr_call_count();
}

// Twice the nesting costs about twice the work, not the square of it.
TEST(ExprDeepInput, WorkGrowsLinearlyWithNesting) {
  for (const Dialect* dialect : {static_cast<const Dialect*>(&kPostgres),
                                 static_cast<const Dialect*>(&kMySql)}) {
    for (const NestingCase& c : kReReadingForms) {
      const std::uint64_t ten = subexpr_calls(*dialect, nested(c.open, c.inner, c.close, 10));
      const std::uint64_t twenty = subexpr_calls(*dialect, nested(c.open, c.inner, c.close, 20));
      EXPECT_LE(twenty, 3 * ten) << dialect->name() << ": " << c.open << c.inner << c.close;
    }
  }
}

// How a parse ended: "whole", "rest from" the first token left, or the error.
std::string ending(const Parser& parser, const Result<Expr>& result) {
  if (!result.ok()) return to_string(result.error());
  const TokenWithSpan& next = parser.peek_token_ref();
  if (next.token.kind == TokenKind::EOF_) return "whole";
  return "rest from " + to_string(next.token);
}

std::string ending_of(const Dialect& dialect, const NestingCase& c, int depth) {
  // The parser's tokens view the text, so it lives as long as the parser.
  const std::string sql = nested(c.open, c.inner, c.close, depth);
  Parser parser = parser_over(dialect, sql);
  Result<Expr> result = parse_expr(parser);
  EXPECT_LT(parser.subexpr_call_count(), 20000u) << dialect.name() << ": " << c.open;
  return ending(parser, result);
}

TEST(ExprDeepInput, FortyLevelsOfEachFormEndAsPinnedWithBoundedWork) {
  for (const NestingCase& c : kReReadingForms) {
    EXPECT_EQ(ending_of(kPostgres, c, 40), c.forty_postgres) << c.open << c.inner << c.close;
    EXPECT_EQ(ending_of(kMySql, c, 40), c.forty_mysql) << c.open << c.inner << c.close;
  }
}

// A keyword whose form ran out of budget is not read as a name instead: a
// CASE so read took the nested arms as arms of the CASE around it.
TEST(ExprDeepInput, FiftyFirstLevelExceedsTheRecursionLimit) {
  const std::string fifty = nested("(", "1", ")", 49);
  EXPECT_EQ(parse_rendered(kPostgres, fifty), fifty);
  for (const NestingCase& c : kReReadingForms) {
    EXPECT_EQ(ending_of(kPostgres, c, 60), c.sixty_postgres) << c.open << c.inner << c.close;
  }
}

TEST(ExprDeepInput, VeryDeepInputFailsWithoutOverflowingTheStack) {
  const std::string sql = nested("(", "1", ")", 200000);
  EXPECT_EQ(parse_rendered(kPostgres, sql), "ERROR sql parser error: recursion limit exceeded");
  const std::string cases = nested("CASE WHEN true THEN ", "1", " END", 200000);
  EXPECT_EQ(parse_rendered(kPostgres, cases), "ERROR sql parser error: recursion limit exceeded");
  const std::string intervals = nested("INTERVAL ", "'1'", "", 200000);
  EXPECT_EQ(parse_rendered(kPostgres, intervals),
            "ERROR sql parser error: recursion limit exceeded");
  const std::string types = nested("ARRAY<", "INT", ">", 200000);
  EXPECT_EQ(parse_type_rendered(kPostgres, types), "ERROR sql parser error: recursion limit exceeded");
}

// Array suffixes take no budget: a long run of them nests the type that deep,
// and it is built and freed without a crash.
// Inside a statement the failure stands as well, where a CASE read as a name
// left its END to be misread by the statement around it.
TEST(ExprDeepInput, DeepCaseInAStatementExceedsTheRecursionLimit) {
  const std::string deep_case = nested("CASE WHEN true THEN ", "1", " END", 49);
  for (const std::string& sql :
       {"CREATE TABLE t (a INT DEFAULT " + deep_case + ")",
        "CREATE INDEX i ON t ((" + deep_case + "))", "SELECT " + deep_case}) {
    EXPECT_EQ(error_text(parse_one(kPostgres, sql)),
              "sql parser error: recursion limit exceeded")
        << sql.substr(0, 40);
  }
}

TEST(ExprDeepInput, LongRunOfArraySuffixesIsBuiltAndFreed) {
  std::string sql = "INT";
  for (int i = 0; i < 200000; ++i) sql += "[]";
  Parser parser = parser_over(kPostgres, sql);
  Result<DataType> type = parse_data_type(parser);
  ASSERT_TRUE(type.ok()) << to_string(type.error());
  EXPECT_EQ(parser.peek_token_ref().token.kind, TokenKind::EOF_);
  EXPECT_TRUE(qsql::holds_alternative<DataType::Array>(type.value().kind));
}

TEST(ExprDeepInput, MillionTermOrChainParsesAndIsFreed) {
  std::string sql = "a0";
  for (int i = 1; i < 1000000; ++i) sql += " OR a" + std::to_string(i % 10);
  Parser parser = parser_over(kPostgres, sql);
  Result<Expr> result = parse_expr(parser);
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(parser.peek_token_ref().token.kind, TokenKind::EOF_);
  const auto* top = qsql::get_if<Expr::BinaryOp>(&result.value().kind);
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(to_string(*top->right), "a9");
}

// A dotted name is read in one loop, not a step inside the step before it: a
// name of any length spends one unit of the recursion budget, in either
// dialect, and ends in a call or a field access as a short one does.
TEST(ExprDeepInput, LongDottedNamesParseWholeInOneLoop) {
  std::string name = "a0";
  for (int i = 1; i < 5000; ++i) name += ".a" + std::to_string(i % 10);
  for (const Dialect* dialect : {static_cast<const Dialect*>(&kPostgres), static_cast<const Dialect*>(&kMySql)}) {
    for (const std::string& sql : {name, name + ".f(x)", name + "[1].b", name + ".\"Q\".*"}) {
      if (dialect == &kMySql && sql.ends_with("*")) continue;
      EXPECT_EQ(parse_rendered(*dialect, sql), sql) << dialect->name() << ": " << sql.substr(sql.size() - 12);
    }
  }
  // Nested forty deep, where a step inside the step before it ran out of
  // budget after a few parts.
  const std::string deep = nested("(", "a.b.c.d.e.f.g.h.i.j.k.l", ")", 40);
  EXPECT_EQ(parse_rendered(kPostgres, deep), deep);
}

}  // namespace
}  // namespace qsql::testing
