#include "util/quote_escape.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "util/writer.h"

namespace qsql {
namespace {

std::string escaped(std::string_view text, char quote = '\'') {
  return to_string(QuoteDoublingEscape{text, quote});
}

TEST(QuoteDoublingEscape, DoublesLoneQuotesAndKeepsPairs) {
  struct Case {
    std::string_view text;
    char quote;
    std::string_view out;
  };
  const Case cases[] = {
      {"", '\'', ""},
      {"abc", '\'', "abc"},
      {"a'b", '\'', "a''b"},
      {"a''b", '\'', "a''b"},
      {"a'''b", '\'', "a''''b"},
      {"'", '\'', "''"},
      {"''", '\'', "''"},
      {"'''", '\'', "''''"},
      {"''''", '\'', "''''"},
      {"'''''", '\'', "''''''"},
      {"a'", '\'', "a''"},
      {"'a", '\'', "''a"},
      {"it's", '\'', "it''s"},
      {"line\nbreak's", '\'', "line\nbreak''s"},
      {"a\"b", '"', "a\"\"b"},
      {"a'b", '"', "a'b"},
      {"a`b``c", '`', "a``b``c"},
      // A backslash escapes nothing between standard-conforming quotes, so the
      // quote after it is doubled like any other; pairs after it stay pairs.
      {"a\\'b", '\'', "a\\''b"},
      {"a\\''b", '\'', "a\\''b"},
      {"a\\'''b", '\'', "a\\''''b"},
      {"a\\'x'b", '\'', "a\\''x''b"},
      {"\\'", '\'', "\\''"},
      {"a\\", '\'', "a\\"},
      {"\\\\'", '\'', "\\\\''"},
      {"a\\\"b", '"', "a\\\"\"b"},
  };
  for (const Case& c : cases) EXPECT_EQ(escaped(c.text, c.quote), c.out) << c.text;
}

// Reads a quoted literal as PostgreSQL does with standard-conforming strings:
// a doubled quote stands for one quote, the first lone quote closes it. Returns
// the value, or nothing when the literal does not close exactly at the end.
std::optional<std::string> read_back(std::string_view sql) {
  if (sql.empty() || sql[0] != '\'') return std::nullopt;
  std::string value;
  for (std::size_t i = 1; i < sql.size(); ++i) {
    if (sql[i] != '\'') {
      value += sql[i];
    } else if (i + 1 < sql.size() && sql[i + 1] == '\'') {
      value += '\'';
      ++i;
    } else {
      if (i + 1 != sql.size()) return std::nullopt;  // closed early
      return value;
    }
  }
  return std::nullopt;  // never closed
}

// Every text of up to seven characters drawn from a letter, a quote and a
// backslash: the quoted output always closes exactly at the closing quote, and
// a text without adjacent quotes reads back as itself.
TEST(QuoteDoublingEscape, NoTextEndsTheLiteralEarly) {
  const std::string alphabet = "a'\\";
  std::vector<std::string> texts = {""};
  for (std::size_t length = 1; length <= 7; ++length) {
    std::vector<std::string> longer;
    for (const std::string& text : texts) {
      if (text.size() != length - 1) continue;
      for (char c : alphabet) {
        longer.push_back(text);
        longer.back().push_back(c);
      }
    }
    texts.insert(texts.end(), longer.begin(), longer.end());
  }
  for (const std::string& text : texts) {
    std::string literal = "'";
    literal.append(escaped(text)).push_back('\'');
    std::optional<std::string> value = read_back(literal);
    ASSERT_TRUE(value.has_value()) << text;
    if (text.find("''") == std::string::npos) {
      EXPECT_EQ(*value, text);
    }
  }
}

// The text goes out in pieces that end with a lone quote, the next piece
// starting with that quote again.
TEST(QuoteDoublingEscape, WritesInPiecesBetweenDoubledQuotes) {
  struct Case {
    std::size_t byte_limit;
    std::string left;
  };
  const Case cases[] = {{2, ""}, {3, "ab'"}, {6, "ab'"}, {7, "ab''cd'"}, {9, "ab''cd'"}, {10, "ab''cd''ef"}};
  for (const Case& c : cases) {
    Writer w = Writer::failing_after(c.byte_limit);
    w.put(QuoteDoublingEscape{"ab'cd'ef", '\''});
    EXPECT_EQ(w.output(), c.left) << c.byte_limit;
  }
}

}  // namespace
}  // namespace qsql
