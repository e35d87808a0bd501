// Spans of expressions: which parts of each form count, over parsed SQL, and
// the empty span of expressions the program builds.

#include <gtest/gtest.h>

#include <optional>

#include "parser/statements/statements.h"
#include "span_test_support.h"

namespace qsql::testing {
namespace {

// Fixes, form by form, which parts of an expression make up its range. Most forms are covered by a
// table of one-line statements, whose first select item is measured through this function. The
// remaining tests work on trees directly: expressions made without positions, a parsed tree
// changed after parsing, and subscripts with missing bounds. Together they require that a part
// without a position is skipped when ranges are joined, and that the result follows the tree as it
// is now.
Span first_item(const Statement& statement) { return span_of(item_expr(statement, 0)); }

// An operator usually adds nothing, so - x starts at the operand in column 10. Closing brackets
// are left out too: x[1] ends at 1:11, after the 1, and f(a => 1) after its value. CASE differs,
// as its own keywords count and the end 1:30 lies after END. Columns count characters, not bytes:
// 'été' fills 8 to 12 and ünï 17 to 19, so that row ends at 20. A JSON path counts only through a
// bracket key: a:b[0] reaches 1:13, while a:b.c stops at 1:9 after the value.
const SpanRow kExpressionRows[] = {
    {kPostgres, "SELECT a + b", "operator", first_item, "1:8-1:13"},
    {kPostgres, "SELECT a\n  + b", "operator over two lines", first_item, "1:8-2:6"},
    {kPostgres, "SELECT 'été' || ünï", "multi-byte characters count one column each", first_item,
     "1:8-1:20"},
    {kPostgres, "SELECT - x", "unary operator: the operand only", first_item, "1:10-1:11"},
    {kPostgres, "SELECT CAST(x AS int)", "cast: the operand only", first_item, "1:13-1:14"},
    {kPostgres, "SELECT x::int", "cast shorthand", first_item, "1:8-1:9"},
    {kPostgres, "SELECT f(x) FILTER (WHERE y > 0) OVER w", "call: the window is left out",
     first_item, "1:8-1:32"},
    {kPostgres, "SELECT count(*)", "call of a bare wildcard: the name only", first_item,
     "1:8-1:13"},
    {kPostgres, "SELECT count(t.*)", "qualified wildcard argument", first_item, "1:8-1:15"},
    {kPostgres, "SELECT f(a => 1)", "named argument", first_item, "1:8-1:16"},
    {kPostgres, "SELECT pg_catalog.now()", "qualified call without arguments", first_item,
     "1:8-1:22"},
    {kPostgres, "SELECT string_agg(x, ',' ORDER BY y)", "ORDER BY inside the arguments", first_item,
     "1:8-1:36"},
    {kPostgres, "SELECT percentile_cont(0.5) WITHIN GROUP (ORDER BY x)", "WITHIN GROUP", first_item,
     "1:8-1:53"},
    {kMySql, "SELECT GROUP_CONCAT(x SEPARATOR ',')", "SEPARATOR", first_item, "1:8-1:36"},
    {kPostgres, "SELECT CASE WHEN a THEN 1 END", "CASE spans its keywords", first_item, "1:8-1:30"},
    {kPostgres, "SELECT a.b[1:]", "field and slice steps", first_item, "1:8-1:13"},
    {kPostgres, "SELECT arr[:]", "a slice without bounds adds nothing", first_item, "1:8-1:11"},
    {kPostgres, "SELECT x[1]", "index step", first_item, "1:8-1:11"},
    {kPostgres, "SELECT a[1].b(2)", "a call as a field step", first_item, "1:8-1:16"},
    {kPostgres, "SELECT a LIKE 'x%' ESCAPE '!'", "LIKE: the escape is left out", first_item,
     "1:8-1:19"},
    {kMySql, "SELECT a RLIKE 'x'", "RLIKE counts for nothing", first_item, "empty"},
    {kMySql, "SELECT _utf8mb4'abc'", "introducer: the literal only", first_item, "1:16-1:21"},
    {kPostgres, "SELECT DATE '2020-01-01'", "typed literal: the text only", first_item,
     "1:13-1:25"},
    {kPostgres, "SELECT INTERVAL '1 day'", "interval: its value only", first_item, "1:17-1:24"},
    {kPostgres, "SELECT (a, b)", "tuple", first_item, "1:9-1:13"},
    {kPostgres, "SELECT EXISTS (SELECT 1)", "EXISTS: the subquery", first_item, "1:16-1:24"},
    {kPostgres, "SELECT x COLLATE \"C\"", "COLLATE with its name", first_item, "1:8-1:21"},
    {kPostgres, "SELECT a IS NOT DISTINCT FROM b", "IS NOT DISTINCT FROM", first_item, "1:8-1:32"},
    {kPostgres, "SELECT a IS NULL", "IS NULL", first_item, "1:8-1:9"},
    {kPostgres, "SELECT a BETWEEN 1 AND 2", "BETWEEN", first_item, "1:8-1:25"},
    {kPostgres, "SELECT a IN (1, 2)", "IN list", first_item, "1:8-1:18"},
    {kPostgres, "SELECT a = ANY(b)", "ANY", first_item, "1:8-1:17"},
    {kPostgres, "SELECT SUBSTRING(s FROM 2 FOR 3)", "SUBSTRING", first_item, "1:18-1:32"},
    {kPostgres, "SELECT TRIM(BOTH 'x' FROM y)", "TRIM", first_item, "1:18-1:28"},
    {kPostgres, "SELECT POSITION('a' IN s)", "POSITION", first_item, "1:17-1:25"},
    {kPostgres, "SELECT OVERLAY(s PLACING 'x' FROM 2 FOR 3)", "OVERLAY", first_item, "1:16-1:42"},
    {kPostgres, "SELECT EXTRACT(YEAR FROM d)", "EXTRACT: the field is left out", first_item,
     "1:26-1:27"},
    {kPostgres, "SELECT CEIL(x)", "CEIL", first_item, "1:13-1:14"},
    {kPostgres, "SELECT x AT TIME ZONE 'UTC'", "AT TIME ZONE", first_item, "1:8-1:28"},
    {kMySql, "SELECT CONVERT(x, CHAR)", "CONVERT: the type is left out", first_item, "1:16-1:17"},
    {kMySql, "SELECT MATCH (a) AGAINST ('x')", "MATCH AGAINST counts for nothing", first_item,
     "empty"},
    {kMySql, "SELECT a:b.c", "JSON path of dot steps: the value only", first_item, "1:8-1:9"},
    {kMySql, "SELECT a:b[0]", "JSON path with a bracket key", first_item, "1:8-1:13"},
    {kPostgres, "SELECT $1", "placeholder", first_item, "1:8-1:10"},
};

TEST(ExprSpans, EachFormCountsItsOwnParts) { check_rows(kExpressionRows); }

// Where a message about an expression is placed: the earliest start among the
// parts that count, and no location text without one.
TEST(ExprSpans, ProgramBuiltExpressionsHaveTheEmptySpan) {
  // Both operands have a default range, so the join has no start to offer and the location text
  // must be empty, not a line and column of zero.
  const Expr made{Expr::BinaryOp{Box<Expr>(Expr{Ident{"a", std::nullopt, Span{}}}),
                                 BinaryOperator{},
                                 Box<Expr>(Expr{Ident{"b", std::nullopt, Span{}}})}};
  EXPECT_EQ(shown(span_of(made)), "empty");
  EXPECT_EQ(to_string(span_of(made).start), "");

  // Only the right operand has a position, so it supplies both ends. Treating the left one as a
  // real range would pull the start to the front.
  const Expr half_made{Expr::BinaryOp{Box<Expr>(Expr{Ident{"a", std::nullopt, Span{}}}),
                                      BinaryOperator{}, Box<Expr>(column_at("b", 2, 5))}};
  EXPECT_EQ(shown(span_of(half_made)), "2:5-2:6");
  // The text begins with a space, so it can be appended straight to a message; the empty text
  // above then leaves such a message unchanged.
  EXPECT_EQ(to_string(span_of(half_made).start), " at Line: 2, Column: 5");

  // These forms hold lists, and with no elements there is no first or last part to measure.
  EXPECT_EQ(shown(span_of(Expr{Expr::Tuple{}})), "empty");
  EXPECT_EQ(shown(span_of(Expr{Expr::CompoundIdentifier{}})), "empty");
  EXPECT_EQ(shown(span_of(ObjectName{})), "empty");
}

// Spans are never stored: a tree edited in place reports its new extent.
TEST(ExprSpans, AnEditedTreeReportsItsNewSpan) {
  const std::string sql = "SELECT a + b";
  Statement statement = parse_statement(kPostgres, sql);
  // Follows the tree from the statement through its query to the select body. It fails if the SQL
  // above stops being a plain SELECT.
  auto& select = qsql::get<Box<Select>>(qsql::get<Box<Query>>(statement.kind)->body->kind);
  // A reference, not a copy, so that the replacement below changes the parsed tree itself.
  Expr& sum = qsql::get<SelectItem::UnnamedExpr>(select->projection[0].kind).expr;
  *qsql::get<Expr::BinaryOp>(sum.kind).right = Expr{Ident{"c", std::nullopt, Span{}}};
  // The new right operand has no position, so only a in column 8 is left. A range kept from
  // parsing would still read 1:8-1:13.
  EXPECT_EQ(shown(span_of(sum)), "1:8-1:9");
}

TEST(ExprSpans, SubscriptsCountTheirBoundsInOrder) {
  // With the lower bound missing, the start comes from the upper one at column 9. The step is four
  // letters from column 12, which gives the end 1:16.
  Subscript slice{Subscript::Slice{std::nullopt, Box<Expr>(column_at("hi", 1, 9)),
                                   Box<Expr>(column_at("step", 1, 12))}};
  EXPECT_EQ(shown(span_of(slice)), "1:9-1:16");
  // A slice with no bounds has no part with a position, which is why arr[:] in the table ends
  // right after arr.
  EXPECT_EQ(shown(span_of(Subscript{Subscript::Slice{}})), "empty");
  EXPECT_EQ(shown(span_of(Subscript{Subscript::Index{Box<Expr>(column_at("i", 3, 2))}})),
            "3:2-3:3");
}

}  // namespace
}  // namespace qsql::testing
