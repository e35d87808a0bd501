/*
 * Checks how quoted strings and quoted names are read: which prefix selects which literal, what
 * text the token keeps, and where a broken literal is reported. Ordinary rows go through scan with
 * an unescape flag, under PostgreSQL or MySQL rules. The triple-quoted and quote-delimited forms
 * go through scan_literal_forms, which runs the tokenizer with a dialect defined here for that
 * purpose.
 */
#include <gtest/gtest.h>

#include "token_description.h"

namespace qsql::testing {
namespace {

struct StringCase {
  Sql sql;
  std::string_view input;
  std::string_view expected;
  // When true, the token text has doubled quotes and backslash escapes resolved; when false,
  // quoted strings and names keep them as written, so 'it''s' stays it''s. Rows that leave it out
  // get true.
  bool unescape = true;
};

void expect_string_scans(const std::vector<StringCase>& cases) {
  for (const StringCase& c : cases) {
    EXPECT_EQ(scan(c.sql, c.input, c.unescape), c.expected)
        << (c.sql == PG ? "postgres: " : "mysql: ") << c.input << (c.unescape ? "" : " (raw)");
  }
}

TEST(TokenizerStrings, QuotedStringsAndIdentifiers) {
  // A backslash is plain text in a PostgreSQL '...' string, so 'a\' is complete, while under MySQL
  // it escapes the next character and would keep that string open. MySQL keeps the backslash in \%
  // and \_ because those pairs have a meaning of their own in LIKE patterns; an unknown escape
  // such as \q just loses it.
  expect_string_scans({
      {PG, "'it''s'", "SingleQuotedString(it's)"},
      {PG, "'it''s'", "SingleQuotedString(it''s)", false},
      {PG, "'' 'a''b' 'a' 'b'", "SingleQuotedString() Space SingleQuotedString(a'b) Space "
                                "SingleQuotedString(a) Space SingleQuotedString(b)"},
      {PG, "'a\nb'x", "SingleQuotedString(a\\nb) Word(x)"},
      {PG, "'a\\'", "SingleQuotedString(a\\)"},
      {MY, "'a\\'b'", "SingleQuotedString(a'b)"},
      {MY, "'\\0\\Z\\a\\b\\f\\n\\r\\t\\q\\\\'",
       "SingleQuotedString(\\0\\x1A\\x07\\x08\\x0C\\n\\r\\tq\\)"},
      {MY, "'a\\%b\\_c'", "SingleQuotedString(a\\%b\\_c)"},
      {MY, "'a\\\nb'", "SingleQuotedString(a\\nb)"},
      {MY, "'a\\nb' 'a\\'b'", "SingleQuotedString(a\\nb) Space SingleQuotedString(a\\'b)", false},
      {MY, "'\\\xC3\xA9'", "SingleQuotedString(\xC3\xA9)"},
      {PG, "X'a\\'b' B'a\\'", "HexStringLiteral(a'b) Space SingleQuotedByteStringLiteral(a\\)"},
      {MY, "x'1F' b'01' B\"01\"", "HexStringLiteral(1F) Space SingleQuotedByteStringLiteral(01) "
                                  "Space DoubleQuotedByteStringLiteral(01)"},
      {MY, "B'a\\'", "SingleQuotedByteStringLiteral(a\\)"},
      {PG, "N'x' n'y'", "NationalStringLiteral(x) Space NationalStringLiteral(y)"},
      {MY, "\"a\"\"b\"", "DoubleQuotedString(a\"b)"},
      {PG, "\"a\"\"b\"", "Word(\"a\"b\")"},
      {PG, "\"a\"\"b\"", "Word(\"a\"\"b\")", false},
      {PG, "\"\" \"select\"", "Word(\"\") Space Word(\"select\")"},
      {MY, "`a``b` `\xC3\xA9`", "Word(`a`b`) Space Word(`\xC3\xA9`)"},
  });
}

TEST(TokenizerStrings, EscapedStrings) {
  // \x takes at most two hex digits, so \x414 is A followed by 4, and with no digit after it the x
  // stands for itself. Octal takes up to three digits and keeps the low eight bits: \501 is 321,
  // and 321 - 256 = 65, which is A. The last row shows that E strings are decoded even when
  // unescape is false.
  expect_string_scans({
      {PG, "E'a''b' E'a\\'b' e'\\q\\\\'",
       "EscapedStringLiteral(a'b) Space EscapedStringLiteral(a'b) Space EscapedStringLiteral(q\\)"},
      {PG, "E'\\x41\\x4a' E'\\x414' E'\\x' E'\\xZ'",
       "EscapedStringLiteral(AJ) Space EscapedStringLiteral(A4) Space EscapedStringLiteral(x) "
       "Space EscapedStringLiteral(xZ)"},
      {PG, "E'\\101' E'\\1018' E'\\501'",
       "EscapedStringLiteral(A) Space EscapedStringLiteral(A8) Space EscapedStringLiteral(A)"},
      {PG, "E'\\u00e9' E'\\u+041' E'\\U0001F600'",
       "EscapedStringLiteral(\xC3\xA9) Space EscapedStringLiteral(A) Space "
       "EscapedStringLiteral(\xF0\x9F\x98\x80)"},
      {PG, "E'\\b\\f\\n\\r\\t\\8\\\n'", "EscapedStringLiteral(\\x08\\x0C\\n\\r\\t8\\n)"},
      {PG, "E'a\\'b'", "EscapedStringLiteral(a'b)", false},
  });
  for (std::string_view bad : {"E'\\x80'", "E'\\200'", "E'\\08'", "E'\\0'", "E'\\x00'",
                               "E'\\u004'", "E'\\uD800'", "E'\\u0000'", "E'\\u-041'", "E'\\",
                               "E'\\u12"}) {
    EXPECT_EQ(scan(PG, bad), "error: Unterminated encoded string literal at Line: 1, Column: 1")
        << bad;
  }
  EXPECT_EQ(scan(PG, "x E'abc"),
            "error: Unterminated encoded string literal at Line: 1, Column: 3");
}

TEST(TokenizerStrings, UnicodeStrings) {
  // Four hex digits follow the backslash, or six after \+. Unlike an E string, this form accepts
  // the zero character.
  expect_string_scans({
      {PG, "U&'\\0041\\00e9' u&'\\+01F600'",
       "UnicodeStringLiteral(A\xC3\xA9) Space UnicodeStringLiteral(\xF0\x9F\x98\x80)"},
      {PG, "U&'a\\\\b' U&'\\0000' U&'a''b'",
       "UnicodeStringLiteral(a\\b) Space UnicodeStringLiteral(\\0) Space UnicodeStringLiteral(a'b)"},
  });
  // These errors point to where reading stopped, not to the literal's start. In the first row the
  // bad z is the eighth character, and the column is 8.
  const StringCase errors[] = {
      {PG, "U&'\\00zz'", "error: Invalid hex digit in escaped unicode string: z at Line: 1, Column: 8"},
      {PG, "U&'\\d800'", "error: Invalid unicode character: d800 at Line: 1, Column: 9"},
      {PG, "U&'\\+110000'", "error: Invalid unicode character: 110000 at Line: 1, Column: 12"},
      {PG, "U&'\\00", "error: Unexpected EOF while parsing hex digit in escaped unicode string. "
                      "at Line: 1, Column: 7"},
      {PG, "U&'ab", "error: Unterminated unicode encoded string literal at Line: 1, Column: 6"},
  };
  for (const StringCase& c : errors) EXPECT_EQ(scan(c.sql, c.input), c.expected) << c.input;
}

TEST(TokenizerStrings, DollarQuotedStrings) {
  // The description puts the tag and a colon before the body. The closing tag must match in case,
  // so $TAG$ is body text inside $tag$, and a digit may serve as the tag.
  expect_string_scans({
      {PG, "$$a$b$$", "DollarQuotedString(a$b)"},
      {PG, "$tag$x$TAG$y$tag$", "DollarQuotedString(tag:x$TAG$y)"},
      {PG, "$a$$a$x", "DollarQuotedString(a:) Word(x)"},
      {PG, "$1$x$1$ $\xC3\xA9_t$b$\xC3\xA9_t$",
       "DollarQuotedString(1:x) Space DollarQuotedString(\xC3\xA9_t:b)"},
      {PG, "$$a\nb$$x", "DollarQuotedString(a\\nb) Word(x)"},
      {MY, "$$", "Word($$)"},
  });
  // The third dollar sign is body text, and the position is the end of the input, one past column
  // 3.
  EXPECT_EQ(scan(PG, "$$$"), "error: Unterminated dollar-quoted string at Line: 1, Column: 4");
  EXPECT_EQ(scan(PG, "$tag$body\n"),
            "error: Unterminated dollar-quoted, expected $ at Line: 2, Column: 1");
  EXPECT_EQ(scan_with_spans(PG, "$f$\nx\n$f$ y"),
            "DollarQuotedString(f:\\nx\\n)@1:1-3:4 Space@3:4-3:5 Word(y)@3:5-3:6");
}

TEST(TokenizerStrings, UnterminatedLiteralsPointAtTheirStart) {
  // The position is that of the opening quote, not of the prefix: in the second row N is at column
  // 4 minus 1 and the quote at 4.
  const StringCase cases[] = {
      {PG, "'abc", "error: Unterminated string literal at Line: 1, Column: 1"},
      {PG, "x\n  N'abc", "error: Unterminated string literal at Line: 2, Column: 4"},
      {MY, "'ab\\", "error: Unterminated string literal at Line: 1, Column: 1"},
      {MY, "\xC3\xA9 \"ab", "error: Unterminated string literal at Line: 1, Column: 3"},
      {PG, "X'", "error: Unterminated string literal at Line: 1, Column: 2"},
      {PG, "\"abc", "error: Expected close delimiter '\"' before EOF. at Line: 1, Column: 1"},
      {MY, "`abc", "error: Expected close delimiter '`' before EOF. at Line: 1, Column: 1"},
  };
  for (const StringCase& c : cases) EXPECT_EQ(scan(c.sql, c.input), c.expected) << c.input;
}

// The triple-quoted and quote-delimited forms belong to dialects outside this
// program; a dialect that turns them on shows the scanners at work.
class LiteralFormsDialect final : public PostgreSqlDialect {
 public:
  LiteralFormsDialect() : PostgreSqlDialect(with_literal_forms()) {}

  std::string_view name() const override { return "LiteralFormsDialect"; }
  // A double quote opens a string here, so identifiers take backticks.
  bool is_delimited_identifier_start(char32_t c) const override { return c == '`'; }
  std::optional<char> identifier_quote_style(std::string_view) const override { return '`'; }
  bool is_custom_operator_part(char32_t) const override { return false; }
  bool is_reserved_for_identifier(Keyword) const override { return false; }

 private:
  // Static because it runs while the base class is still being constructed. It edits a copy of
  // kAnswers, so PostgreSqlDialect itself keeps its settings.
  static DialectAnswers with_literal_forms() {
    DialectAnswers answers = PostgreSqlDialect::kAnswers;
    answers.supports_triple_quoted_string = true;
    answers.supports_quote_delimited_string = true;
    return answers;
  }
};

std::string scan_literal_forms(std::string_view input) {
  // One dialect object serves all calls and outlives each Tokenizer built on it.
  static const LiteralFormsDialect dialect;
  auto tokens = Tokenizer(dialect, input, true).tokenize();
  if (!tokens.ok()) return "error: " + to_string(tokens.error());
  return describe(tokens.value());
}

TEST(TokenizerStrings, TripleQuotedForms) {
  // Two quotes not followed by a third are an empty string. Inside a triple-quoted string, shorter
  // runs of quotes are content and are not collapsed, so a''b keeps both.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"'''a''b'''", "TripleSingleQuotedString(a''b)"},
      {"'''''a'''", "TripleSingleQuotedString(''a)"},
      {"''x", "SingleQuotedString() Word(x)"},
      {"'a''b'", "SingleQuotedString(a'b)"},
      {"\"\"\"a\"\"\"", "TripleDoubleQuotedString(a)"},
      {"B'''a'''", "TripleSingleQuotedByteStringLiteral(a)"},
      {"''''", "error: Unterminated string literal at Line: 1, Column: 4"},
  };
  for (const auto& [input, expected] : cases) EXPECT_EQ(scan_literal_forms(input), expected) << input;
}

TEST(TokenizerStrings, QuoteDelimitedForms) {
  // An opening bracket is closed by its partner, any other delimiter by itself, and only when a
  // quote follows directly. So in q'(a)b)' the first parenthesis is content. The token shows the
  // prefix in capitals, but the error text repeats it as typed.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"Q'!abc!'", "QuoteDelimitedStringLiteral(Q'!abc!')"},
      {"q'(a)b)'", "QuoteDelimitedStringLiteral(Q'(a)b)')"},
      {"Q'(a))'", "QuoteDelimitedStringLiteral(Q'(a))')"},
      {"Q'!a'!'", "QuoteDelimitedStringLiteral(Q'!a'!')"},
      {"nq'<x>'", "NationalQuoteDelimitedStringLiteral(NQ'<x>')"},
      {"Qx NQx", "Word(Qx) Space Word(NQx)"},
      {"Q' x '", "error: Invalid space, tab, newline, or EOF after 'Q'' at Line: 1, Column: 3"},
      {"nq'", "error: Invalid space, tab, newline, or EOF after 'nq'' at Line: 1, Column: 4"},
      {"Q'[abc", "error: Unterminated string literal at Line: 1, Column: 2"},
  };
  for (const auto& [input, expected] : cases) EXPECT_EQ(scan_literal_forms(input), expected) << input;
}

}  // namespace
}  // namespace qsql::testing
