// Every expression form as each dialect reads it: the rendered tree or the
// exact error, and for each accepted form a round trip through its rendering.

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "expr_test_support.h"

namespace qsql::testing {
namespace {

enum class Under { Postgres, MySql, Both, OpenGates };

struct FormCase {
  Under under;
  std::string_view sql;
  std::string_view expected;  // the rendering, "<rest: ...>" for leftovers, or "ERROR ..."
  // False where the rendering is known not to read back as the same tree.
  bool round_trips = true;
};

std::vector<const Dialect*> dialects_of(Under under) {
  switch (under) {
    case Under::Postgres: return {&kPostgres};
    case Under::MySql: return {&kMySql};
    case Under::Both: return {&kPostgres, &kMySql};
    case Under::OpenGates: return {&kOpenGates};
  }
  return {};
}

void expect_forms(std::span<const FormCase> cases) {
  for (const FormCase& c : cases) {
    for (const Dialect* dialect : dialects_of(c.under)) {
      EXPECT_EQ(parse_rendered(*dialect, c.sql), c.expected) << dialect->name() << ": " << c.sql;
    }
  }
}

// Parsing the rendering of an accepted form gives the same tree again.
void expect_round_trips(std::span<const FormCase> cases) {
  for (const FormCase& c : cases) {
    if (!c.round_trips || c.expected.starts_with("ERROR") ||
        c.expected.find("<rest:") != std::string_view::npos) {
      continue;
    }
    for (const Dialect* dialect : dialects_of(c.under)) {
      Parser first = parser_over(*dialect, c.sql);
      Result<Expr> parsed = first.parse_expr();
      if (!parsed.ok()) continue;  // reported by expect_forms
      const std::string text = to_string(parsed.value());
      Parser second = parser_over(*dialect, text);
      Result<Expr> reparsed = second.parse_expr();
      ASSERT_TRUE(reparsed.ok()) << dialect->name() << ": " << text << ": "
                                 << to_string(reparsed.error());
      EXPECT_TRUE(reparsed.value() == parsed.value())
          << dialect->name() << ": " << c.sql << " renders as " << text << ", which reads as "
          << to_string(reparsed.value());
    }
  }
}

constexpr std::string_view kAt = "sql parser error: ";

const FormCase kPrefixForms[] = {
    {Under::Both, "DATE '2024-01-01'", "DATE '2024-01-01'"},
    {Under::Both, "date", "date"},
    {Under::Postgres, "xml '<a/>'", "xml '<a/>'"},
    {Under::Both, "foo 'x'", "foo <rest: 'x'>"},
    {Under::MySql, "BINARY 'abc'", "CAST('abc' AS BINARY)"},
    {Under::Postgres, "BINARY 'abc'", "BINARY 'abc'"},
    {Under::Both, "(1)", "(1)"},
    {Under::Both, "(1, 2)", "(1, 2)"},
    {Under::Both, "()", "ERROR sql parser error: Expected: an expression, found: ) at Line: 1, Column: 2"},
    {Under::Both, "(1", "ERROR sql parser error: Expected: ), found: EOF"},
    {Under::Both, "", "ERROR sql parser error: Expected: an expression, found: EOF"},
    {Under::Both, "[]", "[]"},
    {Under::Both, "ARRAY[1, 2]", "ARRAY[1, 2]"},
    {Under::Postgres, "CURRENT_USER", "CURRENT_USER"},
    {Under::Postgres, "CURRENT_USER()", "CURRENT_USER <rest: (>"},
    {Under::MySql, "CURRENT_USER()", "CURRENT_USER()"},
    {Under::MySql, "CURRENT_USER", "CURRENT_USER"},
    {Under::Both, "PRIOR a", "PRIOR <rest: a>"},
    {Under::Both, "_utf8mb4'abc'", "_utf8mb4 'abc'"},
    {Under::Both, "_x 1", "_x <rest: 1>"},
    {Under::Postgres, "E'a\\nb'", "E'a\\nb'"},
    {Under::Postgres, "|/ 25", "|/25"},
    // A prefix operator before another keeps a blank: "--5" would be a
    // comment, "@-5" another operator.
    {Under::Postgres, "@ -5", "@ -5"},
    {Under::Both, "- -5", "- -5"},
    {Under::Both, "- - - x", "- - -x"},
    {Under::Postgres, "~ -x + 1", "~ -x + 1"},
    {Under::Both, "-(-x)", "-(-x)"},
    {Under::Both, "-x", "-x"},
    {Under::Postgres, "~ 1 + 2", "~1 + 2"},
    {Under::MySql, "|/ 25", "ERROR sql parser error: Expected: an expression, found: |/ at Line: 1, Column: 1"},
    {Under::Postgres, "interval", "interval"},
    {Under::MySql, "interval", "ERROR sql parser error: Expected: an expression, found: EOF"},
    {Under::Both, "NULL", "NULL"},
    {Under::Both, "TRUE", "true"},
    {Under::Postgres, "POINT '(1,2)'", "point '(1,2)'"},
    {Under::Postgres, "point", "point"},
    {Under::Both, ",", "ERROR sql parser error: Expected: an expression, found: , at Line: 1, Column: 1"},
};

TEST(ExprForms, PrefixOperandsLiteralsAndParentheses) {
  expect_forms(kPrefixForms);
  expect_round_trips(kPrefixForms);
}

TEST(ExprForms, ParenthesesResetTheColumnDefinitionMode) {
  Parser parser = parser_over(kPostgres, "(a NOT NULL) NOT NULL");
  parser.set_mode(ParserMode::ColumnDefinition);
  Result<Expr> result = parser.parse_expr();
  EXPECT_EQ(describe(parser, result, rendered), "(a IS NOT NULL) <rest: NOT>");
  EXPECT_EQ(parser.mode(), ParserMode::ColumnDefinition);
}

TEST(ExprForms, PriorReadsItsOperandOnlyInConnectBy) {
  Parser parser = parser_over(kPostgres, "PRIOR a = b");
  parser.set_mode(ParserMode::ConnectBy);
  Result<Expr> result = parser.parse_expr();
  EXPECT_EQ(describe(parser, result, grouped), "(PRIOR a = b)");
}

const FormCase kInfixForms[] = {
    {Under::Both, "a = ANY (ARRAY[1, 2])", "a = ANY(ARRAY[1, 2])"},
    {Under::Both, "a = SOME (b)", "a = SOME(b)"},
    {Under::Both, "a + ANY (b)",
     "ERROR sql parser error: Expected one of [=, >, <, =>, =<, !=, ~, ~*, !~, !~*, ~~, ~~*, !~~, "
     "!~~*] as comparison operator, found: + at Line: 1, Column: 3"},
    {Under::Both, "a <=> ANY (b)",
     "ERROR sql parser error: Expected one of [=, >, <, =>, =<, !=, ~, ~*, !~, !~*, ~~, ~~*, !~~, "
     "!~~*] as comparison operator, found: <=> at Line: 1, Column: 3"},
    {Under::Both, "a = ANY b", "ERROR sql parser error: Expected: (, found: b at Line: 1, Column: 9"},
    {Under::Both, "a = ANY (b", "ERROR sql parser error: Expected: ), found: EOF"},
    {Under::Both, "x::int::text", "x::INT::TEXT"},
    {Under::Both, "x::", "ERROR sql parser error: Expected: a data type name, found: EOF"},
    {Under::Postgres, "a <-> b", "a <-> b"},
    {Under::MySql, "a <-> b", "ERROR sql parser error: Expected: an expression, found: -> at Line: 1, Column: 4"},
    {Under::Postgres, "a ^@ b", "a ^@ b"},
    {Under::Postgres, "a # b", "a # b"},
    {Under::Both, "a << 2", "a << 2"},
    {Under::Postgres, "a @> b", "a @> b"},
    {Under::Postgres, "a ->> 'k'", "a ->> 'k'"},
    {Under::Postgres, "a ~* 'x'", "a ~* 'x'"},
    {Under::Postgres, "a OPERATOR(pg_catalog.+ b",
     "ERROR sql parser error: Expected: ), found: b at Line: 1, Column: 25"},
    {Under::Postgres, "a NOTNULL", "a IS NOT NULL"},
    {Under::MySql, "a NOTNULL", "a <rest: NOTNULL>"},
    {Under::Both, "a XOR b", "a XOR b"},
    {Under::Both, "a OVERLAPS b", "a OVERLAPS b"},
};

TEST(ExprForms, InfixAndPostfixOperators) {
  expect_forms(kInfixForms);
  expect_round_trips(kInfixForms);
}

const FormCase kCompoundForms[] = {
    {Under::Both, "a.b.c", "a.b.c"},
    {Under::Both, "a.'x'", "a.'x'"},
    {Under::Both, "pg_catalog.now()", "pg_catalog.now()"},
    {Under::Both, "a.b.f(x)", "a.b.f(x)"},
    {Under::Both, "a.b[1]", "a.b[1]"},
    {Under::Both, "arr[1:2][3]", "arr[1:2][3]"},
    {Under::Both, "a[:]", "a[:]"},
    {Under::Both, "a[1:]", "a[1:]"},
    {Under::Both, "a[:2]", "a[:2]"},
    {Under::Both, "a[1:2:]", "a[1:2]"},
    {Under::Both, "a[1:2:3]", "a[1:2:3]"},
    {Under::Both, "(t).x", "(t).x"},
    {Under::Both, "f(x).y", "f(x).y"},
    {Under::Postgres, "t.*", "t.*"},
    {Under::Postgres, "(t).*",
     "ERROR sql parser error: Expected: an identifier or a '*' after '.', found: EOF"},
    {Under::MySql, "t.*", "t <rest: .>"},
    {Under::Both, "a.b COLLATE \"C\"", "a.b COLLATE \"C\""},
    {Under::Postgres, "a[i + 1]", "a[i + 1]"},
    {Under::Both, "a[x = 1]", "ERROR sql parser error: Expected: :, found: = at Line: 1, Column: 5"},
    {Under::Both, "a[1", "ERROR sql parser error: Expected: :, found: EOF"},
    {Under::Postgres, "a.1", "a <rest: .1>"},
    {Under::MySql, "a.1", "a.1"},
    {Under::MySql, "a:b.c[0]", "a:b.c[0]"},
    {Under::MySql, "a:[0]", "a:[0]"},
    {Under::MySql, "a:\"b\"", "a:\"b\""},
    {Under::MySql, "a:1", "a <rest: :>"},
    {Under::MySql, "a:(", "ERROR sql parser error: Expected: variant object key name, found: ( at Line: 1, Column: 3"},
};

TEST(ExprForms, CompoundAccessAndJsonPaths) {
  expect_forms(kCompoundForms);
  expect_round_trips(kCompoundForms);
}

TEST(ExprForms, CompoundAccessShapesTheResult) {
  Parser parser = parser_over(kPostgres, "a.b.f(x)");
  Result<Expr> call = parser.parse_expr();
  ASSERT_TRUE(call.ok());
  const auto* function = std::get_if<Box<Function>>(&call.value().kind);
  ASSERT_NE(function, nullptr);
  EXPECT_EQ(to_string((*function)->name), "a.b.f");

  Parser field = parser_over(kPostgres, "a.b[1]");
  Result<Expr> access = field.parse_expr();
  ASSERT_TRUE(access.ok());
  const auto* chain = std::get_if<Expr::CompoundFieldAccess>(&access.value().kind);
  ASSERT_NE(chain, nullptr);
  EXPECT_EQ(to_string(*chain->root), "a");
  ASSERT_EQ(chain->access_chain.size(), 2u);
}

struct WildcardCase {
  std::string_view sql;
  std::string_view expected;
};

TEST(ExprForms, WildcardsWhereAnExpressionMayStand) {
  const WildcardCase cases[] = {
      {"*", "*"},
      {"(*)", "*"},
      {"s.t.*", "s.t.*"},
      {"t.x", "t.x"},
      {"'s'.*", "'s'.*"},
      {"t.(x)",
       "ERROR sql parser error: Expected: an identifier or a '*' after '.', found: ( at Line: 1, "
       "Column: 3"},
  };
  for (const Dialect* dialect : {static_cast<const Dialect*>(&kPostgres),
                                 static_cast<const Dialect*>(&kMySql)}) {
    for (const WildcardCase& c : cases) {
      Parser parser = parser_over(*dialect, c.sql);
      Result<Expr> result = parser.parse_wildcard_expr();
      EXPECT_EQ(describe(parser, result, rendered), c.expected) << dialect->name() << ": " << c.sql;
    }
  }
}

const FormCase kPredicateForms[] = {
    {Under::Both, "a NOT IN (1, 2)", "a NOT IN (1, 2)"},
    {Under::Both, "NOT a IN (1, 2)", "NOT a IN (1, 2)"},
    {Under::Both, "a IN UNNEST(arr)", "a IN UNNEST(arr)"},
    {Under::Both, "a IN ()", "ERROR sql parser error: Expected: an expression, found: ) at Line: 1, Column: 7"},
    {Under::Both, "a NOT BETWEEN x AND y", "a NOT BETWEEN x AND y"},
    {Under::Both, "a BETWEEN x y", "ERROR sql parser error: Expected: AND, found: y at Line: 1, Column: 13"},
    {Under::Both, "a LIKE 'x%' ESCAPE '!'", "a LIKE 'x%' ESCAPE '!'"},
    {Under::Both, "a ILIKE ANY ('a%', 'b%')", "a ILIKE ANY ('a%', 'b%')"},
    {Under::Both, "a NOT SIMILAR TO 'x'", "a NOT SIMILAR TO 'x'"},
    {Under::Both, "a REGEXP '^x'", "a REGEXP '^x'"},
    {Under::Both, "a NOT RLIKE 'x'", "a NOT RLIKE 'x'"},
    {Under::Both, "a REGEXP NULL", "a REGEXP NULL"},
    {Under::Both, "a NOT MEMBER OF ('[1]')",
     "ERROR sql parser error: Expected: IN or BETWEEN after NOT, found: MEMBER at Line: 1, Column: 7"},
    {Under::Both, "a IS NOT NFKC NORMALIZED", "a IS NOT NFKC NORMALIZED"},
    {Under::Both, "a IS NORMALIZED", "a IS NORMALIZED"},
    {Under::Both, "a IS UNKNOWN", "a IS UNKNOWN"},
    {Under::Both, "a IS NOT FALSE", "a IS NOT FALSE"},
    {Under::Both, "a IS DISTINCT FROM b", "a IS DISTINCT FROM b"},
    {Under::Both, "a IS BANANA",
     "ERROR sql parser error: Expected: [NOT] NULL | TRUE | FALSE | DISTINCT | [form] NORMALIZED "
     "FROM after IS, found: BANANA at Line: 1, Column: 6"},
    {Under::Both, "a IS NOT BANANA",
     "ERROR sql parser error: Expected: [NOT] NULL | TRUE | FALSE | DISTINCT | [form] NORMALIZED "
     "FROM after IS, found: BANANA at Line: 1, Column: 10"},
    {Under::Both, "a MEMBER OF('[1, 2]')", "a MEMBER OF('[1, 2]')"},
    {Under::Both, "a MEMBER ('x')",
     "ERROR sql parser error: Expected: OF after MEMBER, found: ( at Line: 1, Column: 10"},
    {Under::Both, "ts AT TIME ZONE 'UTC'", "ts AT TIME ZONE 'UTC'"},
};

TEST(ExprForms, Predicates) {
  expect_forms(kPredicateForms);
  expect_round_trips(kPredicateForms);
}

const FormCase kCallForms[] = {
    {Under::Both, "count(*)", "count(*)"},
    {Under::Both, "count(t.*)", "count(t.*)"},
    {Under::Both, "f()", "f()"},
    {Under::Both, "f(ALL DISTINCT x)",
     "ERROR sql parser error: Cannot specify both ALL and DISTINCT at Line: 1, Column: 3"},
    {Under::Both, "f(DISTINCT ALL)", "f(DISTINCT ALL)"},
    {Under::Postgres, "f(a => 1, b : 2)", "f(a => 1, b : 2)"},
    {Under::MySql, "f(a => 1)", "f(a => 1)"},
    {Under::MySql, "f(b : 2)", "ERROR sql parser error: Expected: ), found: : at Line: 1, Column: 5"},
    {Under::Both, "f(x VALUE 1)", "f(x VALUE 1)"},
    {Under::MySql, "f(t.a => 1)", "ERROR sql parser error: Expected: ), found: => at Line: 1, Column: 7"},
    {Under::Postgres, "f(a := 1)", "f(a := 1)"},
    {Under::Postgres, "f(a = 1)", "f(a = 1)"},
    {Under::Postgres, "GROUP_CONCAT(DISTINCT x ORDER BY y DESC SEPARATOR ';')",
     "ERROR sql parser error: Expected: ), found: SEPARATOR at Line: 1, Column: 41"},
    {Under::Both, "LISTAGG(x ON OVERFLOW TRUNCATE COUNT)",
     "ERROR sql parser error: Expected: either filler, WITH, or WITHOUT in LISTAGG, found: COUNT "
     "at Line: 1, Column: 32"},
    {Under::Both, "LISTAGG(x ON OVERFLOW TRUNCATE 'a' COUNT)",
     "ERROR sql parser error: Expected: either WITH or WITHOUT in LISTAGG, found: COUNT at Line: "
     "1, Column: 36"},
    {Under::Both, "LISTAGG(x ON OVERFLOW x)",
     "ERROR sql parser error: Expected: TRUNCATE, found: x at Line: 1, Column: 23"},
    {Under::Both, "f(NULL ON NULL)", "f(NULL ON NULL)"},
    {Under::MySql, "JSON_OBJECT('a' : 1)",
     "ERROR sql parser error: Expected: ), found: : at Line: 1, Column: 17"},
    {Under::Postgres, "JSON_OBJECT('a' : 1 NULL ON NULL)", "JSON_OBJECT('a' : 1 NULL ON NULL)"},
    {Under::Both, "f(x LIMIT 1 ORDER BY y)",
     "ERROR sql parser error: Expected: ), found: ORDER at Line: 1, Column: 13"},
    {Under::Both, "f(x) WITHIN y", "f(x) <rest: WITHIN>"},
    {Under::Postgres, "count(*) FILTER (WHERE x > 0) OVER w",
     "count(*) FILTER (WHERE x > 0) OVER w"},
    {Under::MySql, "count(*) FILTER (WHERE x > 0)", "count(*) <rest: FILTER>"},
    {Under::Postgres, "count(*) FILTER x", "count(*) <rest: x>"},
    {Under::Both, "first_value(x) IGNORE NULLS OVER (PARTITION BY y)",
     "first_value(x) IGNORE NULLS OVER (PARTITION BY y)"},
    {Under::Both, "f(x) RESPECT y", "ERROR sql parser error: Expected: NULLS, found: y at Line: 1, Column: 14"},
    {Under::Both, "f(a, )", "ERROR sql parser error: Expected: an expression, found: ) at Line: 1, Column: 6"},
    {Under::Both, "f(x) OVER 1", "ERROR sql parser error: Expected: identifier, found: 1 at Line: 1, Column: 11"},
};

TEST(ExprForms, FunctionCallsAndTheirClauses) {
  expect_forms(kCallForms);
  expect_round_trips(kCallForms);
}

const FormCase kWindowForms[] = {
    {Under::Both, "f() OVER ()", "f() OVER ()"},
    {Under::Both, "f() OVER (w)", "f() OVER (w)"},
    {Under::Both, "f() OVER (ROWS BETWEEN 1 PRECEDING AND CURRENT ROW)",
     "f() OVER (ROWS BETWEEN 1 PRECEDING AND CURRENT ROW)"},
    {Under::Both, "f() OVER (GROUPS 2 FOLLOWING)", "f() OVER (GROUPS 2 FOLLOWING)"},
    {Under::Both, "f() OVER (ROWS 5)",
     "ERROR sql parser error: Expected: PRECEDING or FOLLOWING, found: ) at Line: 1, Column: 17"},
    {Under::Both, "f() OVER (PARTITION x)",
     "ERROR sql parser error: Expected: ROWS, RANGE, GROUPS, found: PARTITION at Line: 1, Column: 11"},
    {Under::Both, "f() OVER (ROWS BETWEEN x AND y)",
     "ERROR sql parser error: Expected: PRECEDING or FOLLOWING, found: ) at Line: 1, Column: 31"},
    {Under::Both, "f() OVER (ROWS BETWEEN 1 PRECEDING 2 FOLLOWING)",
     "ERROR sql parser error: Expected: AND, found: 2 at Line: 1, Column: 36"},
    {Under::Both, "f() OVER (ROWS CURRENT ROW x)",
     "ERROR sql parser error: Expected: ), found: x at Line: 1, Column: 28"},
    {Under::Postgres, "f() OVER (RANGE BETWEEN '1 day' PRECEDING AND CURRENT ROW)",
     "f() OVER (RANGE BETWEEN INTERVAL '1 day' PRECEDING AND CURRENT ROW)"},
    {Under::MySql, "f() OVER (RANGE BETWEEN '1 day' PRECEDING AND CURRENT ROW)",
     "ERROR sql parser error: INTERVAL requires a unit after the literal value at Line: 1, Column: "
     "33"},
    {Under::Both, "f() OVER (ORDER BY x NULLS y)",
     "ERROR sql parser error: Expected: ROWS, RANGE, GROUPS, found: NULLS at Line: 1, Column: 22"},
    {Under::MySql, "f() OVER (ORDER BY x USING <)",
     "ERROR sql parser error: Expected: ROWS, RANGE, GROUPS, found: USING at Line: 1, Column: 22"},
    {Under::Postgres, "f() OVER (ORDER BY x USING < DESC)",
     "ERROR sql parser error: Expected: ROWS, RANGE, GROUPS, found: DESC at Line: 1, Column: 30"},
};

TEST(ExprForms, WindowSpecificationsAndOrderByItems) {
  expect_forms(kWindowForms);
  expect_round_trips(kWindowForms);
}

// ORDER BY items as text: the expression, then the sort and NULLS order.
std::string describe_item(const OrderByExpr& item) {
  std::string text = to_string(item.expr);
  if (const std::optional<OrderBySort>& sort = item.options.sort) {
    if (std::holds_alternative<OrderBySort::Asc>(sort->kind)) text += " ASC";
    if (std::holds_alternative<OrderBySort::Desc>(sort->kind)) text += " DESC";
    if (const auto* using_ = std::get_if<OrderBySort::Using>(&sort->kind)) {
      text += " USING ";
      for (std::size_t i = 0; i < using_->operator_.parts.size(); ++i) {
        text += (i ? "|" : "") + to_string(using_->operator_.parts[i]);
      }
    }
  }
  if (item.options.nulls_first) text += *item.options.nulls_first ? " NULLS FIRST" : " NULLS LAST";
  return text;
}

std::string describe_items(const std::vector<OrderByExpr>& items) {
  std::string text;
  for (const OrderByExpr& item : items) text += (text.empty() ? "" : ", ") + describe_item(item);
  return text;
}

TEST(ExprForms, IndexColumnsReadAnOperatorClass) {
  struct Case {
    std::string_view sql;
    std::string_view item;
    std::string_view operator_class;  // empty: none
    std::string_view rest;
  };
  const Case cases[] = {
      {"a text_pattern_ops", "a", "text_pattern_ops", "EOF"},
      {"a DESC", "a DESC", "", "EOF"},
      {"a)", "a", "", ")"},
      {"a public.ops NULLS FIRST", "a NULLS FIRST", "public.ops", "EOF"},
      {"a USING <", "a", "USING", "<"},
  };
  for (const Case& c : cases) {
    Parser parser = parser_over(kPostgres, c.sql);
    auto result = parser.parse_order_by_expr(true);
    ASSERT_TRUE(result.ok()) << c.sql << ": " << to_string(result.error());
    EXPECT_EQ(describe_item(result.value().first), c.item) << c.sql;
    const std::string operator_class =
        result.value().second ? to_string(*result.value().second) : std::string();
    EXPECT_EQ(operator_class, c.operator_class) << c.sql;
    EXPECT_EQ(to_string(parser.peek_token_ref()), c.rest) << c.sql;
  }
}

// The ORDER BY items of a window and of WITHIN GROUP, and the sort orders.
TEST(ExprForms, OrderByItemsOfWindowsAndCalls) {
  struct Case {
    Under under;
    std::string_view sql;
    std::string_view items;
  };
  const Case cases[] = {
      {Under::Both, "f() OVER (w ORDER BY x ROWS UNBOUNDED PRECEDING)", "x"},
      {Under::Both, "f() OVER (ORDER BY x DESC NULLS LAST, y ASC NULLS FIRST)",
       "x DESC NULLS LAST, y ASC NULLS FIRST"},
      {Under::Postgres, "f() OVER (ORDER BY x USING <)", "x USING <"},
      {Under::Postgres, "f() OVER (ORDER BY x USING OPERATOR(pg_catalog.<))",
       "x USING pg_catalog|<"},
      {Under::Both, "percentile_cont(0.5) WITHIN GROUP (ORDER BY x + 1 DESC)", "x + 1 DESC"},
  };
  for (const Case& c : cases) {
    for (const Dialect* dialect : dialects_of(c.under)) {
      Parser parser = parser_over(*dialect, c.sql);
      Result<Expr> result = parser.parse_expr();
      ASSERT_TRUE(result.ok()) << c.sql << ": " << to_string(result.error());
      EXPECT_EQ(parser.peek_token_ref().token.kind, TokenKind::EOF_) << c.sql;
      const auto& call = *std::get<Box<Function>>(result.value().kind);
      const std::vector<OrderByExpr>& items =
          call.over ? std::get<WindowSpec>(call.over->kind).order_by : call.within_group;
      EXPECT_EQ(describe_items(items), c.items) << dialect->name() << ": " << c.sql;
    }
  }
}

// The clauses inside a call's parentheses, in the order they were read.
TEST(ExprForms, ClausesInsideACall) {
  struct Case {
    Under under;
    std::string_view sql;
    std::string_view clauses;
  };
  const Case cases[] = {
      {Under::MySql, "GROUP_CONCAT(DISTINCT x ORDER BY y DESC SEPARATOR ';')",
       "ORDER BY y DESC; SEPARATOR ';'"},
      {Under::Both, "LISTAGG(x, ',' ON OVERFLOW TRUNCATE '...' || '!' WITH COUNT)",
       "TRUNCATE '...' || '!' WITH COUNT"},
      {Under::Both, "LISTAGG(x ON OVERFLOW ERROR)", "ERROR"},
      {Under::Both, "LISTAGG(x ON OVERFLOW TRUNCATE WITHOUT COUNT)", "TRUNCATE WITHOUT COUNT"},
      {Under::Postgres, "JSON_OBJECT('a' : 1 ABSENT ON NULL RETURNING JSON)",
       "ABSENT ON NULL; RETURNING JSON"},
      {Under::Both, "f(NULL ON NULL RETURNING JSONB x)", "NULL ON NULL; RETURNING JSONB"},
      {Under::Both, "f(x ORDER BY y LIMIT 2)", "ORDER BY y; LIMIT 2"},
  };
  for (const Case& c : cases) {
    for (const Dialect* dialect : dialects_of(c.under)) {
      Parser parser = parser_over(*dialect, c.sql);
      Result<Expr> result = parser.parse_expr();
      ASSERT_TRUE(result.ok()) << c.sql << ": " << to_string(result.error());
      EXPECT_EQ(parser.peek_token_ref().token.kind, TokenKind::EOF_) << c.sql;
      const auto& call = *std::get<Box<Function>>(result.value().kind);
      const auto& list = std::get<FunctionArgumentList>(call.args.kind);
      std::string text;
      for (const FunctionArgumentClause& clause : list.clauses) {
        if (!text.empty()) text += "; ";
        if (const auto* order = std::get_if<FunctionArgumentClause::OrderBy>(&clause.kind)) {
          text += "ORDER BY " + describe_items(order->exprs);
        } else if (const auto* limit = std::get_if<FunctionArgumentClause::Limit>(&clause.kind)) {
          text += "LIMIT " + to_string(*limit->limit);
        } else if (const auto* sep = std::get_if<FunctionArgumentClause::Separator>(&clause.kind)) {
          text += "SEPARATOR " + to_string(sep->value);
        } else if (const auto* null = std::get_if<JsonNullClause>(&clause.kind)) {
          text += *null == JsonNullClause::NullOnNull ? "NULL ON NULL" : "ABSENT ON NULL";
        } else if (const auto* ret = std::get_if<Box<JsonReturningClause>>(&clause.kind)) {
          text += "RETURNING " + to_string((*ret)->data_type);
        } else if (const auto* over = std::get_if<FunctionArgumentClause::OnOverflow>(&clause.kind)) {
          if (const auto* t = std::get_if<ListAggOnOverflow::Truncate>(&over->action->kind)) {
            text += "TRUNCATE";
            if (t->filler) text += " " + to_string(*t->filler);
            text += t->with_count ? " WITH COUNT" : " WITHOUT COUNT";
          } else {
            text += "ERROR";
          }
        }
      }
      EXPECT_EQ(text, c.clauses) << dialect->name() << ": " << c.sql;
    }
  }
}

// Errors of the special forms, read with the form's own operation: through
// the expression grammar most of them give way to reading the word as a name.
TEST(ExprForms, SpecialFormErrorsAsTheFormReportsThem) {
  using Form = Result<Expr> (*)(Parser&);
  struct Case {
    std::string_view sql;  // after the form's keyword
    Form form;
    std::string_view error;
  };
  const Form case_form = [](Parser& p) { return p.parse_case_expr(); };
  const Form extract_form = [](Parser& p) { return p.parse_extract(); };
  const Form floor_form = [](Parser& p) { return p.parse_ceil_floor(false); };
  const Form interval_form = [](Parser& p) { return p.parse_interval(); };
  const Form position_form = [](Parser& p) { return p.parse_position(Ident{"POSITION", {}, {}}); };
  const Case cases[] = {
      {"x THEN 1 END", case_form, "Expected: WHEN, found: THEN at Line: 1, Column: 3"},
      {"WHEN a 1 END", case_form, "Expected: THEN, found: 1 at Line: 1, Column: 8"},
      {"WHEN a THEN 1", case_form, "Expected: END, found: EOF"},
      {"(YEAR, d)", extract_form, "Expected 'FROM' or ','"},
      {"(x, 'a')", floor_form, "Scale field can only be of number type"},
      {"'1' DAY (x)", interval_form, "Expected: literal int, found: x at Line: 1, Column: 10"},
      {"'1' DAY TO 5", interval_form,
       "Expected: date/time field, found: 5 at Line: 1, Column: 12"},
      {"('a' IN)", position_form, "Expected: (, found: ) at Line: 1, Column: 8"},
  };
  for (const Case& c : cases) {
    Parser parser = parser_over(kPostgres, c.sql);
    Result<Expr> result = c.form(parser);
    ASSERT_FALSE(result.ok()) << c.sql;
    EXPECT_EQ(to_string(result.error()), std::string(kAt) + std::string(c.error)) << c.sql;
  }
}

const FormCase kSpecialForms[] = {
    {Under::Both, "CASE WHEN a THEN 1 END", "CASE WHEN a THEN 1 END"},
    {Under::Both, "CASE x WHEN 1 THEN 'a' WHEN 2 THEN 'b' ELSE 'c' END",
     "CASE x WHEN 1 THEN 'a' WHEN 2 THEN 'b' ELSE 'c' END"},
    // A failed form leaves the word to be read as a name.
    {Under::Both, "CASE x THEN 1 END", "CASE <rest: x>"},
    {Under::Both, "SUBSTR(s, 2)", "SUBSTR(s, 2)"},
    {Under::Both, "SUBSTRING(s FROM 2 FOR 3)", "SUBSTRING(s FROM 2 FOR 3)"},
    {Under::Both, "SUBSTRING(s, 1, 2)", "SUBSTRING(s, 1, 2)"},
    {Under::Both, "SUBSTRING(s FOR 2)", "SUBSTRING(s FOR 2)"},
    {Under::Both, "SUBSTRING(s FROM 1 2)",
     "ERROR sql parser error: Expected: ), found: 2 at Line: 1, Column: 20"},
    {Under::Both, "TRIM(s)", "TRIM(s)"},
    {Under::Both, "TRIM(BOTH 'x' FROM s)", "TRIM(BOTH 'x' FROM s)"},
    {Under::Both, "TRIM('x' FROM s)", "TRIM('x' FROM s)"},
    {Under::Postgres, "TRIM(s, 'xy', 'z')", "TRIM(s, 'xy', 'z')"},
    {Under::Postgres, "TRIM(BOTH s, 'x')", "TRIM(s, 'x')"},
    {Under::MySql, "TRIM(s, 'x')", "ERROR sql parser error: Expected: ), found: , at Line: 1, Column: 7"},
    {Under::Both, "TRIM s", "ERROR sql parser error: Expected: (, found: s at Line: 1, Column: 6"},
    {Under::Both, "EXTRACT(YEAR FROM d)", "EXTRACT(YEAR FROM d)"},
    {Under::Both, "EXTRACT(YEAR, d)", "EXTRACT(YEAR, d)"},
    {Under::Postgres, "EXTRACT(foo FROM d)", "EXTRACT(foo FROM d)"},
    {Under::Postgres, "EXTRACT('dow' FROM d)", "EXTRACT('dow' FROM d)"},
    {Under::MySql, "EXTRACT(foo FROM d)",
     "ERROR sql parser error: Expected: date/time field, found: foo at Line: 1, Column: 9"},
    {Under::MySql, "EXTRACT(DAY_HOUR FROM d)",
     "ERROR sql parser error: Expected: date/time field, found: DAY_HOUR at Line: 1, Column: 9"},
    {Under::Both, "EXTRACT(DATE FROM d)", "EXTRACT(DATE FROM d)"},
    {Under::Both, "EXTRACT(TIME FROM d)", "EXTRACT(TIME FROM d)"},
    {Under::Both, "EXTRACT(1 FROM d)",
     "ERROR sql parser error: Expected: date/time field, found: 1 at Line: 1, Column: 9"},
};

TEST(ExprForms, CaseSubstringTrimExtract) {
  expect_forms(kSpecialForms);
  expect_round_trips(kSpecialForms);
}

const FormCase kIntervalForms[] = {
    {Under::Postgres, "INTERVAL '1 day'", "INTERVAL '1 day'"},
    {Under::Both, "INTERVAL '1' DAY", "INTERVAL '1' DAY"},
    {Under::Both, "INTERVAL '1:2' HOUR TO MINUTE", "INTERVAL '1:2' HOUR TO MINUTE"},
    {Under::Both, "INTERVAL '1.5' SECOND (3, 2)", "INTERVAL '1.5' SECOND (3, 2)"},
    {Under::Both, "INTERVAL '1 2:3:4' DAY(2) TO SECOND(3)", "INTERVAL '1 2:3:4' DAY (2) TO SECOND (3)"},
    {Under::Both, "INTERVAL '1' MINUTE TO HOUR(3)", "INTERVAL '1' MINUTE TO HOUR <rest: (>"},
    {Under::Postgres, "INTERVAL '1' (3)", "INTERVAL '1' (3)"},
    {Under::Postgres, "INTERVAL '1' TO DAY", "INTERVAL '1' TO DAY"},
    {Under::Postgres, "INTERVAL '1' ISOWEEK", "INTERVAL '1' <rest: ISOWEEK>"},
    {Under::Postgres, "INTERVAL '5 days' > INTERVAL '1 day'", "INTERVAL '5 days' > INTERVAL '1 day'"},
    {Under::MySql, "INTERVAL 1 + 1 DAY", "INTERVAL 1 + 1 DAY"},
    {Under::MySql, "INTERVAL '1'", "ERROR sql parser error: INTERVAL requires a unit after the literal value"},
    {Under::MySql, "INTERVAL 1 DAYOFWEEK",
     "ERROR sql parser error: INTERVAL requires a unit after the literal value at Line: 1, Column: "
     "12"},
    {Under::Postgres, "INTERVAL '1' DAY (x)", "INTERVAL <rest: '1'>"},
    {Under::MySql, "INTERVAL '1' DAY (x)",
     "ERROR sql parser error: Expected: literal int, found: x at Line: 1, Column: 19"},
    {Under::MySql, "INTERVAL '1' DAY (99999999999999999999)",
     "ERROR sql parser error: Could not parse '99999999999999999999' as u64: number too large to "
     "fit in target type at Line: 1, Column: 19"},
    {Under::MySql, "INTERVAL '1' DAY TO 5",
     "ERROR sql parser error: Expected: date/time field, found: 5 at Line: 1, Column: 21"},
};

TEST(ExprForms, IntervalLiterals) {
  expect_forms(kIntervalForms);
  expect_round_trips(kIntervalForms);
}

const FormCase kConvertAndCastForms[] = {
    {Under::Both, "CONVERT(x, CHAR)", "CONVERT(x, CHAR)"},
    {Under::Both, "CONVERT(x USING utf8mb4)", "CONVERT(x USING utf8mb4)"},
    {Under::Both, "CONVERT(x, CHAR CHARACTER SET utf8mb4)", "CONVERT(x, CHAR CHARACTER SET utf8mb4)"},
    {Under::Both, "CONVERT(x CHAR)", "ERROR sql parser error: Expected: ,, found: CHAR at Line: 1, Column: 11"},
    {Under::Both, "CONVERT(x, CHAR CHARACTER y)",
     "ERROR sql parser error: Expected: ), found: CHARACTER at Line: 1, Column: 17"},
    {Under::Both, "{fn UCASE('a')}", "{fn UCASE('a')}"},
    {Under::Both, "{fn UCASE('a')", "ERROR sql parser error: Expected: }, found: EOF"},
    {Under::Both, "{d '2020-01-01'}", "{d '2020-01-01'}"},
    {Under::Both, "{ts '2020-01-01 10:00:00'}", "{ts '2020-01-01 10:00:00'}"},
    {Under::Both, "{t '10:00:00'}", "{t '10:00:00'}"},
    {Under::Both, "{t 5}", "{t 5}"},
    {Under::Both, "{D '2020-01-01'}",
     "ERROR sql parser error: Expected: an expression, found: { at Line: 1, Column: 1"},
    {Under::Both, "{}", "ERROR sql parser error: Expected: an expression, found: { at Line: 1, Column: 1"},
    {Under::Both, "TRY_CONVERT(x, INT)", "TRY_CONVERT(x, INT)"},
    {Under::Both, "CAST(x AS INT)", "CAST(x AS INT)"},
    {Under::Both, "TRY_CAST(x AS INT)", "TRY_CAST(x AS INT)"},
    {Under::Both, "SAFE_CAST(x AS INT)", "SAFE_CAST(x AS INT)"},
    {Under::Both, "CAST(a + b AS NUMERIC(10,2))", "CAST(a + b AS NUMERIC(10,2))"},
    {Under::Both, "CAST(x AS INT ARRAY)", "CAST(x AS INT ARRAY)"},
    {Under::Postgres, "CAST(x AS INT[])", "CAST(x AS INT[])"},
    {Under::Both, "CAST(x AS DATE FORMAT 'YYYY')", "CAST(x AS DATE FORMAT 'YYYY')"},
    {Under::Both, "CAST(x AS TIMESTAMP FORMAT 'HH24' AT TIME ZONE 'UTC')",
     "CAST(x AS TIMESTAMP FORMAT 'HH24' AT TIME ZONE 'UTC')"},
    {Under::Both, "CAST(x AS DATE FORMAT 'YYYY' AT LOCAL)",
     "ERROR sql parser error: Expected: ), found: AT at Line: 1, Column: 30"},
    {Under::Both, "CAST(x INT)", "ERROR sql parser error: Expected: AS, found: INT at Line: 1, Column: 8"},
    {Under::Both, "CAST(x AS INT", "ERROR sql parser error: Expected: ), found: EOF"},
    {Under::Both, "CAST(x AS ARRAY<INT>>)",
     "ERROR sql parser error: unmatched > after parsing data type ARRAY<INT>)"},
};

TEST(ExprForms, ConvertOdbcEscapesAndCasts) {
  expect_forms(kConvertAndCastForms);
  expect_round_trips(kConvertAndCastForms);
}

const FormCase kKeywordForms[] = {
    {Under::Both, "EXISTS SELECT 1", "ERROR sql parser error: Expected: (, found: SELECT at Line: 1, Column: 8"},
    {Under::Both, "CEIL(x)", "CEIL(x)"},
    {Under::Both, "CEIL(ts TO DAY)", "CEIL(ts TO DAY)"},
    {Under::Both, "FLOOR(x, 2)", "FLOOR(x, 2)"},
    {Under::Both, "FLOOR(x, 'a')", "FLOOR(x, 'a')"},
    {Under::Both, "POSITION('a' IN s)", "POSITION('a' IN s)"},
    {Under::Both, "POSITION('a', s)", "POSITION('a', s)"},
    {Under::Both, "POSITION('a' IN)",
     "ERROR sql parser error: Expected: (, found: ) at Line: 1, Column: 16"},
    {Under::Both, "position", "position"},
    {Under::Both, "OVERLAY(s PLACING 'x' FROM 2 FOR 3)", "OVERLAY(s PLACING 'x' FROM 2 FOR 3)"},
    {Under::Both, "OVERLAY(s PLACING 'x' FROM 2)", "OVERLAY(s PLACING 'x' FROM 2)"},
    {Under::Both, "OVERLAY(s 'x')",
     "ERROR sql parser error: Expected: PLACING, found: 'x' at Line: 1, Column: 11"},
    {Under::MySql, "MATCH (a, t.b) AGAINST ('x' IN BOOLEAN MODE)",
     "MATCH (a, t.b) AGAINST ('x' IN BOOLEAN MODE)"},
    {Under::MySql, "MATCH (a) AGAINST ('x' IN NATURAL LANGUAGE MODE WITH QUERY EXPANSION)",
     "MATCH (a) AGAINST ('x' IN NATURAL LANGUAGE MODE WITH QUERY EXPANSION)"},
    {Under::MySql, "MATCH (a) AGAINST ('x' IN BOOLEAN)", "MATCH(a) <rest: AGAINST>"},
    {Under::Both, "CURRENT_TIMESTAMP", "CURRENT_TIMESTAMP"},
    {Under::Both, "CURRENT_TIMESTAMP(3)", "CURRENT_TIMESTAMP(3)"},
    {Under::Both, "current_timestamp", "current_timestamp"},
    {Under::Postgres, "POINT '(1,2)'", "point '(1,2)'"},
    {Under::Postgres, "CIRCLE '<(0,0),1>'", "circle '<(0,0),1>'"},
};

TEST(ExprForms, KeywordSpecialForms) {
  expect_forms(kKeywordForms);
  expect_round_trips(kKeywordForms);
}

// Grammar that stands behind gates neither dialect of the program opens.
const FormCase kGatedForms[] = {
    {Under::OpenGates, "a IN ()", "a IN ()"},
    {Under::OpenGates, "TRY_CONVERT(x, INT)", "TRY_CONVERT(x, INT)"},
    {Under::OpenGates, "EXTRACT(YEAR, d)", "EXTRACT(YEAR, d)"},
    {Under::OpenGates, "f(x IGNORE NULLS)", "f(x IGNORE NULLS)"},
    {Under::OpenGates, "a.b[0].c", "a.b[0].c"},
};

TEST(ExprForms, GrammarBehindClosedGates) {
  expect_forms(kGatedForms);
  expect_round_trips(kGatedForms);
}

}  // namespace
}  // namespace qsql::testing
