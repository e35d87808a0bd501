// The list readers and small services of the table functions: trailing
// commas, pattern bounds as unsigned 32-bit numbers, the query-start test and
// the REPLACE element.

#include <gtest/gtest.h>

#include "ast/select.h"
#include "expr_test_support.h"
#include "parser/queries/queries.h"
#include "parser_test_support.h"

namespace qsql::testing {
namespace {

// Calls the small readers directly on fragments of SQL instead of whole statements. Most tests put
// a fresh parser over a fragment, run one reader, then check the value, the error text or the
// token where the reader stopped. The number test needs no parser and passes a text and a location
// straight in.
TEST(TableFunctionLists, NumberTextsAsUnsigned32BitNumbers) {
  struct Row {
    std::string_view text;
    std::string outcome;
  };
  const std::string prefix = "sql parser error: Could not parse '";
  // 4294967295 is the largest value 32 bits hold, and one more is reported as too large, not as a
  // bad digit. A leading plus is accepted and dropped, but a plus alone is an invalid digit, while
  // an empty text has a message of its own.
  const Row rows[] = {
      {"4294967295", "4294967295"},
      {"+7", "7"},
      {"0", "0"},
      {"4294967296", prefix + "4294967296' as u32: number too large to fit in target type at Line: 2, Column: 3"},
      {"1.5", prefix + "1.5' as u32: invalid digit found in string at Line: 2, Column: 3"},
      {"-1", prefix + "-1' as u32: invalid digit found in string at Line: 2, Column: 3"},
      {"+", prefix + "+' as u32: invalid digit found in string at Line: 2, Column: 3"},
      {"", prefix + "' as u32: cannot parse integer from empty string at Line: 2, Column: 3"},
  };
  for (const Row& row : rows) {
    Result<std::uint32_t> value = parse_u32_text(row.text, Location{2, 3});
    // One column serves both outcomes: the number written back in decimal, or the full error text.
    EXPECT_EQ(value.ok() ? std::to_string(value.value()) : to_string(value.error()), row.outcome)
        << row.text;
  }
  // A default Location adds no position to the message.
  EXPECT_EQ(to_string(parse_u32_text("x", Location{}).error()),
            prefix + "x' as u32: invalid digit found in string");
}

TEST(TableFunctionLists, QueryStartIsSelectOrWith) {
  const std::pair<std::string_view, bool> rows[] = {
      {"SELECT 1", true}, {"with x", true}, {"VALUES (1)", false}, {"(SELECT 1)", false},
      {"\"select\"", false},
  };
  for (const auto& [sql, expected] : rows) {
    Parser parser = parser_over(kPostgres, sql);
    EXPECT_EQ(peek_subquery_start(parser), expected) << sql;
    // The test must leave the token unread, because the caller still has to parse the query from
    // its first word.
    EXPECT_EQ(parser.index(), 0u) << sql;
  }
}

TEST(TableFunctionLists, ReplaceElementTakesAnOptionalAs) {
  Parser with_as = parser_over(kPostgres, "a + 1 AS b");
  Result<ReplaceSelectElement> first = parse_replace_select_element(with_as);
  ASSERT_TRUE(first.ok());
  EXPECT_TRUE(first.value().as_keyword);
  EXPECT_EQ(first.value().column_name.value, "b");
  // The expression stops before AS, so the keyword is not taken for part of it.
  EXPECT_EQ(to_string(first.value().expr), "a + 1");

  Parser without_as = parser_over(kPostgres, "c d");
  Result<ReplaceSelectElement> second = parse_replace_select_element(without_as);
  ASSERT_TRUE(second.ok());
  EXPECT_FALSE(second.value().as_keyword);
  EXPECT_EQ(second.value().column_name.value, "d");

  // Once AS is read a name must follow, so the end of the text is an error here.
  Parser missing = parser_over(kPostgres, "c AS");
  EXPECT_EQ(error_text(parse_replace_select_element(missing)), syntax_error("identifier", "EOF"));
}

// A comma before ")" ends a list only when trailing commas are allowed.
TEST(TableFunctionLists, TrailingCommaEndsAListOnlyWhenAllowed) {
  const std::string_view sql = "a x, b AS y, )";
  Parser allowed = parser_over(kPostgres, sql);
  Result<std::vector<ExprWithAlias>> items = parse_expr_with_alias_list(allowed, true);
  ASSERT_TRUE(items.ok()) << error_text(items);
  ASSERT_EQ(items.value().size(), 2u);
  EXPECT_EQ(items.value()[0].alias->value, "x");
  EXPECT_EQ(items.value()[1].alias->value, "y");
  // The reader consumes the trailing comma but leaves the parenthesis for its caller to match.
  EXPECT_EQ(allowed.peek_token_ref().token.kind, TokenKind::RParen);

  Parser refused = parser_over(kPostgres, sql);
  // Without the permission another item must follow the last comma, and a closing parenthesis
  // cannot begin one.
  EXPECT_FALSE(parse_expr_with_alias_list(refused, false).ok());

  Parser symbols = parser_over(kPostgres, "a, b,)");
  Result<std::vector<MatchRecognizeSymbol>> names = parse_pattern_symbol_list(symbols, true);
  ASSERT_TRUE(names.ok());
  EXPECT_EQ(names.value().size(), 2u);

  Parser wildcards = parser_over(kPostgres, "*, t.*, a + 1");
  Result<std::vector<Expr>> exprs = parse_wildcard_expr_list(wildcards, false);
  ASSERT_TRUE(exprs.ok());
  // Both wildcard forms count as one expression apiece, next to the ordinary a + 1.
  EXPECT_EQ(exprs.value().size(), 3u);
}

}  // namespace
}  // namespace qsql::testing
