#include "util/quote_escape.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "util/writer.h"

namespace qsql {
namespace {

std::string escaped(std::string_view text, char quote = '\'') {
  return to_string(QuoteDoublingEscape{text, quote});
}

// Stored texts hold the real characters, so every quote is one character of
// the value and is doubled, whatever stands beside it.
TEST(QuoteDoublingEscape, DoublesEveryQuote) {
  struct Case {
    std::string_view text;
    char quote;
    std::string_view out;
  };
  const Case cases[] = {
      {"", '\'', ""},
      {"abc", '\'', "abc"},
      {"a'b", '\'', "a''b"},
      {"a''b", '\'', "a''''b"},
      {"a'''b", '\'', "a''''''b"},
      {"'", '\'', "''"},
      {"''", '\'', "''''"},
      {"'''", '\'', "''''''"},
      {"a'", '\'', "a''"},
      {"'a", '\'', "''a"},
      {"line\nbreak's", '\'', "line\nbreak''s"},
      {"a\"b", '"', "a\"\"b"},
      {"a'b", '"', "a'b"},
      {"a`b``c", '`', "a``b````c"},
      // A backslash escapes nothing between standard-conforming quotes.
      {"a\\'b", '\'', "a\\''b"},
      {"a\\''b", '\'', "a\\''''b"},
      {"a\\'x'b", '\'', "a\\''x''b"},
      {"a\\", '\'', "a\\"},
      {"a\\\"b", '"', "a\\\"\"b"},
  };
  for (const Case& c : cases) EXPECT_EQ(escaped(c.text, c.quote), c.out) << c.text;
}

TEST(QuotedText, WrapsTheEscapedTextInItsQuotes) {
  EXPECT_EQ(to_string(QuotedText{"it's", '\''}), "'it''s'");
  EXPECT_EQ(to_string(QuotedText{"", '"'}), "\"\"");
  EXPECT_EQ(to_string(QuotedText{"a\"b", '"'}), "\"a\"\"b\"");
}

// Reads a literal quoted with `quote` as PostgreSQL does with
// standard-conforming strings, or, with backslash escapes, as MySQL does: a
// backslash takes the character after it (\a being a bell). A doubled quote
// stands for one quote, the first lone quote closes the literal. Returns the
// value, or nothing when the literal does not close exactly at the end.
std::optional<std::string> read_back(std::string_view sql, char quote = '\'',
                                     bool backslash_escapes = false) {
  if (sql.empty() || sql[0] != quote) return std::nullopt;
  std::string value;
  for (std::size_t i = 1; i < sql.size(); ++i) {
    if (backslash_escapes && sql[i] == '\\') {
      if (++i == sql.size()) return std::nullopt;
      value += sql[i] == 'a' ? '\a' : sql[i];
    } else if (sql[i] != quote) {
      value += sql[i];
    } else if (i + 1 < sql.size() && sql[i + 1] == quote) {
      value += quote;
      ++i;
    } else {
      if (i + 1 != sql.size()) return std::nullopt;  // closed early
      return value;
    }
  }
  return std::nullopt;  // never closed
}

// Every text of up to `max_length` characters drawn from `alphabet`.
std::vector<std::string> every_text(std::string_view alphabet, std::size_t max_length) {
  std::vector<std::string> texts = {""};
  for (std::size_t start = 0; texts[start].size() < max_length; ++start) {
    for (char c : alphabet) texts.push_back(texts[start] + c);
  }
  return texts;
}

// Every text of up to seven characters drawn from a letter, a quote and a
// backslash reads back as itself, and its literal ends at its closing quote.
TEST(QuotedText, EveryTextReadsBackAsItself) {
  for (const std::string& text : every_text("a'\\", 7)) {
    EXPECT_EQ(read_back(to_string(QuotedText{text, '\''})), text) << text;
  }
}

// For a reader that takes backslash escapes, a string's backslashes are
// doubled too: a text ending in a backslash would otherwise escape its
// closing quote. A backtick-quoted name takes no escapes.
TEST(QuotedText, EveryTextReadsBackAsItselfUnderBackslashEscapes) {
  for (const std::string& text : every_text("a'\"\\", 6)) {
    for (char quote : {'\'', '"'}) {
      Result<std::string> sql =
          render(QuotedText{text, quote}, RenderMode::Plain, StringBackslashes::Escape);
      EXPECT_EQ(read_back(sql.value(), quote, true), text) << text;
    }
  }
  EXPECT_EQ(render(QuotedText{"a\\`", '`'}, RenderMode::Plain, StringBackslashes::Escape).value(),
            "`a\\```");
}

// Under ANSI_QUOTES double quotes delimit a name, which takes no escapes, while
// a single-quoted string still does.
TEST(QuotedText, EveryTextReadsBackAsItselfUnderEscapesOutsideDoubleQuotedNames) {
  for (const std::string& text : every_text("a'\"\\", 6)) {
    for (char quote : {'\'', '"'}) {
      Result<std::string> sql =
          render(QuotedText{text, quote}, RenderMode::Plain, StringBackslashes::EscapeOutsideDoubleQuotedNames);
      EXPECT_EQ(read_back(sql.value(), quote, quote == '\''), text) << text;
    }
  }
  EXPECT_EQ(render(QuotedText{"a\\b", '"'}, RenderMode::Plain, StringBackslashes::EscapeOutsideDoubleQuotedNames)
                .value(),
            "\"a\\b\"");
}

// The text goes out in pieces that end with a quote, the next piece starting
// with that quote again.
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

TEST(BackslashEscapedString, EscapesQuoteBackslashAndLineControls) {
  EXPECT_EQ(to_string(BackslashEscapedString{"'\\\t\n\r\f\b"}), "\\'\\\\\\t\\n\\r\f\b");
  EXPECT_EQ(to_string(BackslashEscapedString{"plain"}), "plain");
}

TEST(UnicodeEscapedString, EscapesQuotesBackslashesAndNonAscii) {
  struct Case {
    std::string_view text;
    std::string_view out;
  };
  const Case cases[] = {
      {"it's", "it''s"},
      {"a\\b", "a\\\\b"},
      {"\xC3\xA9", "\\00E9"},                     // é
      {"x\xE2\x82\xACy", "x\\20ACy"},             // €
      {"\xF0\x9F\x98\x80", "\\+01F600"},          // U+1F600
      {"\x7F", "\x7F"},
      {"\xC3", "\xC3"},                           // a truncated sequence stays a byte
      // No escape can make what is not a character: an overlong form, a
      // surrogate and a value above U+10FFFF stay bytes too.
      {"\xC0\x80", "\xC0\x80"},
      {"\xED\xA0\x80", "\xED\xA0\x80"},
      {"\xF4\x90\x80\x80", "\xF4\x90\x80\x80"},
  };
  for (const Case& c : cases) EXPECT_EQ(to_string(UnicodeEscapedString{c.text}), c.out) << c.text;
}

}  // namespace
}  // namespace qsql
