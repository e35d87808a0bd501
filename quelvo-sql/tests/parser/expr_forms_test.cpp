// Every expression form as each dialect reads it: the rendered tree or the
// exact error. The round trips of the rows are checked with every family's
// (round_trip_test.cpp).

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "expr_form_rows.h"
#include "expr_test_support.h"
#include "parser/expressions/expressions.h"

namespace qsql::testing {
namespace {

// Runs tables of SQL texts through the expression parser and compares what comes back, as text,
// with the row. dialects_of turns a row's Under into the dialects to parse with, and expect_forms
// parses the row once under each and reports a mismatch with the dialect and the SQL. Tests that
// need a parser mode, a look inside the tree or a form's own entry point build a parser with
// parser_over and inspect the Result themselves. For those, describe_item and describe_items turn
// ORDER BY items into text, so that sort options can be compared as strings too.
std::vector<const Dialect*> dialects_of(Under under) {
  switch (under) {
    case Under::Postgres: return {&kPostgres};
    case Under::MySql: return {&kMySql};
    case Under::Both: return {&kPostgres, &kMySql};
    case Under::OpenGates: return {&kOpenGates};
  }
  return {};
}

// A row marked Both has to give the same text under both dialects; where they differ, the table
// needs one row for each. The check is EXPECT and not ASSERT, so one failing row doesn't hide the
// rows after it.
void expect_forms(std::span<const FormCase> cases) {
  for (const FormCase& c : cases) {
    for (const Dialect* dialect : dialects_of(c.under)) {
      EXPECT_EQ(parse_rendered(*dialect, c.sql), c.expected) << dialect->name() << ": " << c.sql;
    }
  }
}

// The prefix of every error text in the special-form table below, which leaves it out of its rows
// and adds it when comparing.
constexpr std::string_view kAt = "sql parser error: ";

TEST(ExprForms, PrefixOperandsLiteralsAndParentheses) {
  expect_forms(kPrefixForms);
}

// The same two words are read in two ways: inside the parentheses NOT NULL is a test on a, outside
// them it is left for the column definition. The rest shows NOT alone because describe prints just
// the next token.
TEST(ExprForms, ParenthesesResetTheColumnDefinitionMode) {
  Parser parser = parser_over(kPostgres, "(a NOT NULL) NOT NULL");
  parser.set_mode(ParserMode::ColumnDefinition);
  Result<Expr> result = parse_expr(parser);
  EXPECT_EQ(describe(parser, result, rendered), "(a IS NOT NULL) <rest: NOT>");
  // The parentheses change the mode for their content only, so the caller must find its own mode
  // again afterwards.
  EXPECT_EQ(parser.mode(), ParserMode::ColumnDefinition);
}

// The outer parentheses carry the proof. grouped adds them for the comparison, so "=" is the root
// and PRIOR took just a; had PRIOR taken a = b as its operand, the text would have come out
// without them.
TEST(ExprForms, PriorReadsItsOperandOnlyInConnectBy) {
  Parser parser = parser_over(kPostgres, "PRIOR a = b");
  parser.set_mode(ParserMode::ConnectBy);
  Result<Expr> result = parse_expr(parser);
  EXPECT_EQ(describe(parser, result, grouped), "(PRIOR a = b)");
}

TEST(ExprForms, InfixAndPostfixOperators) {
  expect_forms(kInfixForms);
}

TEST(ExprForms, CompoundAccessAndJsonPaths) {
  expect_forms(kCompoundForms);
}

// Checks the node types, which the rendered text alone can't tell apart: a dotted name before
// parentheses becomes one Function with a three-part name, while a dotted name before a subscript
// becomes a root with a chain of accesses.
TEST(ExprForms, CompoundAccessShapesTheResult) {
  Parser parser = parser_over(kPostgres, "a.b.f(x)");
  Result<Expr> call = parse_expr(parser);
  ASSERT_TRUE(call.ok());
  const auto* function = qsql::get_if<Box<Function>>(&call.value().kind);
  ASSERT_NE(function, nullptr);
  EXPECT_EQ(to_string((*function)->name), "a.b.f");

  Parser field = parser_over(kPostgres, "a.b[1]");
  Result<Expr> access = parse_expr(field);
  ASSERT_TRUE(access.ok());
  const auto* chain = qsql::get_if<Expr::CompoundFieldAccess>(&access.value().kind);
  ASSERT_NE(chain, nullptr);
  EXPECT_EQ(to_string(*chain->root), "a");
  // The root holds only a, so the chain has two steps: .b and then [1].
  ASSERT_EQ(chain->access_chain.size(), 2u);
}

struct WildcardCase {
  std::string_view sql;
  std::string_view expected;
};

// parse_wildcard_expr also takes what is no wildcard: t.x comes back as an ordinary name. The
// parentheses of (*) leave no trace in the result, and after a dot only a name or a star may
// follow, so t.(x) fails at the parenthesis in column 3.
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
  // The casts give both list elements one type. Without them the range-for couldn't deduce the
  // element type from pointers to two different classes.
  for (const Dialect* dialect : {static_cast<const Dialect*>(&kPostgres),
                                 static_cast<const Dialect*>(&kMySql)}) {
    for (const WildcardCase& c : cases) {
      Parser parser = parser_over(*dialect, c.sql);
      Result<Expr> result = parse_wildcard_expr(parser);
      EXPECT_EQ(describe(parser, result, rendered), c.expected) << dialect->name() << ": " << c.sql;
    }
  }
}

TEST(ExprForms, Predicates) {
  expect_forms(kPredicateForms);
}

TEST(ExprForms, FunctionCallsAndTheirClauses) {
  expect_forms(kCallForms);
}

TEST(ExprForms, WindowSpecificationsAndOrderByItems) {
  expect_forms(kWindowForms);
}

// ORDER BY items as text: the expression, then the sort and NULLS order.
std::string describe_item(const OrderByExpr& item) {
  std::string text = to_string(item.expr);
  if (const std::optional<OrderBySort>& sort = item.options.sort) {
    if (qsql::holds_alternative<OrderBySort::Asc>(sort->kind)) text += " ASC";
    if (qsql::holds_alternative<OrderBySort::Desc>(sort->kind)) text += " DESC";
    // The parts of the operator are joined with a bar instead of a dot, so the test sees where one
    // part ends: OPERATOR(pg_catalog.<) gives pg_catalog|<, and a name kept as a single part would
    // show no bar.
    if (const auto* using_ = qsql::get_if<OrderBySort::Using>(&sort->kind)) {
      text += " USING ";
      for (std::size_t i = 0; i < using_->operator_.parts.size(); ++i) {
        text += (i ? "|" : "") + to_string(using_->operator_.parts[i]);
      }
    }
  }
  // An optional bool with three outcomes: unset prints nothing, true prints NULLS FIRST and false
  // prints NULLS LAST. The outer test asks whether there is a value, the inner one reads it.
  if (item.options.nulls_first) text += *item.options.nulls_first ? " NULLS FIRST" : " NULLS LAST";
  return text;
}

// An empty text marks the first item, which gets no comma before it. An empty list gives an empty
// string.
std::string describe_items(const std::vector<OrderByExpr>& items) {
  std::string text;
  for (const OrderByExpr& item : items) text += (text.empty() ? "" : ", ") + describe_item(item);
  return text;
}

// With true as its second argument, parse_order_by_expr returns the item together with an optional
// operator class. The rows fix what counts as a class: DESC and a closing parenthesis don't, a
// qualified name does, and NULLS FIRST is still read after it.
TEST(ExprForms, IndexColumnsReadAnOperatorClass) {
  struct Case {
    std::string_view sql;
    std::string_view item;
    std::string_view operator_class;  // empty: none
    std::string_view rest;
  };
  // In the last row USING is taken as the name of the class, so the item has no sort order and "<"
  // is left over.
  const Case cases[] = {
      {"a text_pattern_ops", "a", "text_pattern_ops", "EOF"},
      {"a DESC", "a DESC", "", "EOF"},
      {"a)", "a", "", ")"},
      {"a public.ops NULLS FIRST", "a NULLS FIRST", "public.ops", "EOF"},
      {"a USING <", "a", "USING", "<"},
  };
  for (const Case& c : cases) {
    Parser parser = parser_over(kPostgres, c.sql);
    auto result = parse_order_by_expr(parser, true);
    // ASSERT, because the lines below read the value, which a failed result doesn't have.
    ASSERT_TRUE(result.ok()) << c.sql << ": " << to_string(result.error());
    EXPECT_EQ(describe_item(result.value().first), c.item) << c.sql;
    // A missing class is compared as an empty string, the way the table writes it.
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
  // Only the items are compared. The window name w and the frame in the first row are there to
  // show that they don't disturb the ORDER BY between them.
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
      Result<Expr> result = parse_expr(parser);
      ASSERT_TRUE(result.ok()) << c.sql << ": " << to_string(result.error());
      // These tests don't go through describe, so a leftover token has to be checked for here;
      // otherwise a half-read row could pass.
      EXPECT_EQ(parser.peek_token_ref().token.kind, TokenKind::EOF_) << c.sql;
      const auto& call = *qsql::get<Box<Function>>(result.value().kind);
      // The items sit in the window if the call has one and in within_group if not. A WindowSpec
      // is taken from OVER without asking, so each row with OVER must write its window in
      // parentheses and not as a bare name.
      const std::vector<OrderByExpr>& items =
          call.over ? qsql::get<WindowSpec>(call.over->kind).order_by : call.within_group;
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
  // The TRUNCATE filler is a whole expression, so the dialect shows in it: '...' || '!' stays a
  // concatenation under PostgreSQL and becomes OR under MySQL, which is why that text has two
  // rows.
  const Case cases[] = {
      {Under::MySql, "GROUP_CONCAT(DISTINCT x ORDER BY y DESC SEPARATOR ';')",
       "ORDER BY y DESC; SEPARATOR ';'"},
      {Under::Postgres, "LISTAGG(x, ',' ON OVERFLOW TRUNCATE '...' || '!' WITH COUNT)",
       "TRUNCATE '...' || '!' WITH COUNT"},
      {Under::MySql, "LISTAGG(x, ',' ON OVERFLOW TRUNCATE '...' || '!' WITH COUNT)",
       "TRUNCATE '...' OR '!' WITH COUNT"},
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
      Result<Expr> result = parse_expr(parser);
      ASSERT_TRUE(result.ok()) << c.sql << ": " << to_string(result.error());
      EXPECT_EQ(parser.peek_token_ref().token.kind, TokenKind::EOF_) << c.sql;
      const auto& call = *qsql::get<Box<Function>>(result.value().kind);
      // Each row must be a call with an argument list, since the list is taken from the call
      // without a test.
      const auto& list = qsql::get<FunctionArgumentList>(call.args.kind);
      std::string text;
      for (const FunctionArgumentClause& clause : list.clauses) {
        // The separator is written before every clause but the first, so the text also fixes the
        // order of the clauses. A kind that no branch below names would add the separator alone
        // and show up as a mismatch.
        if (!text.empty()) text += "; ";
        if (const auto* order = qsql::get_if<FunctionArgumentClause::OrderBy>(&clause.kind)) {
          text += "ORDER BY " + describe_items(order->exprs);
        } else if (const auto* limit = qsql::get_if<FunctionArgumentClause::Limit>(&clause.kind)) {
          text += "LIMIT " + to_string(*limit->limit);
        } else if (const auto* sep = qsql::get_if<FunctionArgumentClause::Separator>(&clause.kind)) {
          text += "SEPARATOR " + to_string(sep->value);
        } else if (const auto* null = qsql::get_if<JsonNullClause>(&clause.kind)) {
          text += *null == JsonNullClause::NullOnNull ? "NULL ON NULL" : "ABSENT ON NULL";
        } else if (const auto* ret = qsql::get_if<Box<JsonReturningClause>>(&clause.kind)) {
          text += "RETURNING " + to_string((*ret)->data_type);
        } else if (const auto* over = qsql::get_if<FunctionArgumentClause::OnOverflow>(&clause.kind)) {
          // Truncate is the one action with parts to show. The filler is optional and WITH or
          // WITHOUT COUNT is printed either way; the other action prints ERROR.
          if (const auto* t = qsql::get_if<ListAggOnOverflow::Truncate>(&over->action->kind)) {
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
  // A row's text starts after the keyword because the form functions expect the keyword to have
  // been read. Columns in the errors therefore count from that point: in "x THEN 1 END", THEN
  // stands in column 3.
  struct Case {
    std::string_view sql;  // after the form's keyword
    Form form;
    std::string_view error;
  };
  // The form functions take different arguments, so each is wrapped in a lambda of one signature.
  // The lambdas capture nothing, which lets them convert to the plain function pointer Form.
  const Form case_form = [](Parser& p) { return parse_case_expr(p); };
  const Form extract_form = [](Parser& p) { return parse_extract(p); };
  const Form floor_form = [](Parser& p) { return parse_ceil_floor(p, false); };
  const Form interval_form = [](Parser& p) { return parse_interval(p); };
  const Form position_form = [](Parser& p) { return parse_position(p, Ident{"POSITION", {}, {}}); };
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
    // A row that parses stops the test here, as there would be no error to read on the next line.
    ASSERT_FALSE(result.ok()) << c.sql;
    EXPECT_EQ(to_string(result.error()), std::string(kAt) + std::string(c.error)) << c.sql;
  }
}

// A caller may enter the form at the first token: there is no CASE before it
// to record, and nothing before the first token is read.
TEST(ExprForms, CaseEnteredAtTheFirstTokenRecordsNoCaseToken) {
  Parser parser = parser_over(kPostgres, "WHEN a THEN 1 END");
  Result<Expr> result = parse_case_expr(parser);
  ASSERT_TRUE(result.ok()) << to_string(result.error());
  // EOF_TOKEN stands for the absent keyword. The rendering below still writes CASE, so the text
  // doesn't depend on this token.
  EXPECT_EQ(qsql::get<Box<Expr::Case>>(result.value().kind)->case_token, EOF_TOKEN);
  EXPECT_EQ(to_string(result.value()), "CASE WHEN a THEN 1 END");
}

TEST(ExprForms, CaseSubstringTrimExtract) {
  expect_forms(kSpecialForms);
}

TEST(ExprForms, IntervalLiterals) {
  expect_forms(kIntervalForms);
}

TEST(ExprForms, ConvertOdbcEscapesAndCasts) {
  expect_forms(kConvertAndCastForms);
}

TEST(ExprForms, KeywordSpecialForms) {
  expect_forms(kKeywordForms);
}

// Only Under::OpenGates selects kOpenGates. Both means PostgreSQL and MySQL, so a row for grammar
// behind an opened gate has to name OpenGates itself.
TEST(ExprForms, GrammarBehindClosedGates) {
  expect_forms(kGatedForms);
}

}  // namespace
}  // namespace qsql::testing
