/*
 * Checks how a value or a ParserError travels through functions that return Result, and how such
 * errors read as text. Small parsers feed one another: two digits, then the end of the text, then
 * the number as a string, with TRY or TRY_ASSIGN leaving the enclosing function at the first
 * failure. The inputs fail at the first digit, the second digit or the end.
 */
#include "util/result.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "util/writer.h"

namespace qsql {
namespace {

Result<int> parse_digit(char c) {
  if (c < '0' || c > '9') return ParserError::syntax(std::string("Expected: digit, found: ") + c);
  return c - '0';
}

Result<void> expect_end(std::string_view rest) {
  if (!rest.empty()) return ParserError::syntax("Expected: end of statement, found: more");
  return {};
}

// Needs at least two characters, since indexing a string_view is unchecked and substr(2) throws on
// a shorter one. "42" gives 4 * 10 + 2; for "x2" the second digit is not looked at.
Result<int> parse_two_digits(std::string_view text) {
  int tens = TRY(parse_digit(text[0]));
  TRY_ASSIGN(int ones, parse_digit(text[1]));
  TRY(expect_end(text.substr(2)));
  return tens * 10 + ones;
}

// A failure passes through a function of another result type unchanged.
Result<std::string> describe(std::string_view text) {
  TRY_ASSIGN(auto number, parse_two_digits(text));
  return std::to_string(number);
}

TEST(Result, TryPassesValuesOnAndReturnsTheFirstFailure) {
  EXPECT_EQ(describe("42").value(), "42");

  struct Case {
    std::string_view text;
    std::string message;
  };
  const Case cases[] = {
      {"x2", "Expected: digit, found: x"},
      {"4y", "Expected: digit, found: y"},
      {"42z", "Expected: end of statement, found: more"},
  };
  for (const Case& c : cases) {
    Result<std::string> result = describe(c.text);
    ASSERT_FALSE(result.ok()) << c.text;
    EXPECT_EQ(result.error(), ParserError::syntax(c.message)) << c.text;
  }
}

TEST(Result, TryAssignsToAnExistingVariableAndNests) {
  auto sum = [](std::string_view text) -> Result<int> {
    int total = 0;
    TRY_ASSIGN(total, parse_digit(text[0]));
    // For "34" the inner TRY yields 4, which becomes the character '4' and is parsed again, so the
    // sum is 3 + 4. For "3-" the inner TRY returns from the lambda before the outer call runs.
    return total + TRY(parse_digit(static_cast<char>('0' + TRY(parse_digit(text[1])))));
  };
  EXPECT_EQ(sum("34").value(), 7);
  EXPECT_EQ(sum("3-").error().message, "Expected: digit, found: -");
}

TEST(Result, HoldsMoveOnlyValues) {
  auto make = []() -> Result<std::unique_ptr<int>> { return std::make_unique<int>(5); };
  auto take = [&]() -> Result<int> {
    // unique_ptr has no copy, so this compiles only if TRY hands the value on by move.
    std::unique_ptr<int> p = TRY(make());
    return *p;
  };
  EXPECT_EQ(take().value(), 5);
}

TEST(ParserError, RendersItsKind) {
  struct Case {
    ParserError error;
    std::string text;
  };
  const Case cases[] = {
      {ParserError::tokenizer("Unterminated string literal at Line: 1, Column: 8"),
       "sql parser error: Unterminated string literal at Line: 1, Column: 8"},
      {ParserError::syntax("Expected: an SQL statement, found: x at Line: 1, Column: 1"),
       "sql parser error: Expected: an SQL statement, found: x at Line: 1, Column: 1"},
      {ParserError::recursion_limit_exceeded(), "sql parser error: recursion limit exceeded"},
  };
  for (const Case& c : cases) EXPECT_EQ(to_string(c.error), c.text);
  EXPECT_TRUE(ParserError::recursion_limit_exceeded().is_recursion_limit_exceeded());
  EXPECT_FALSE(ParserError::syntax("x").is_recursion_limit_exceeded());
}

}  // namespace
}  // namespace qsql
