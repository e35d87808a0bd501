#include <gtest/gtest.h>

#include "token_description.h"

namespace qsql::testing {
namespace {

struct SpanCase {
  Sql sql;
  std::string_view input;
  std::string_view expected;
};

TEST(TokenizerLocations, LinesAndColumns) {
  const SpanCase cases[] = {
      {PG, "a\nb", "Word(a)@1:1-1:2 Newline@1:2-2:1 Word(b)@2:1-2:2"},
      {PG, "a\r\nb", "Word(a)@1:1-1:2 Newline@1:2-2:1 Word(b)@2:1-2:2"},
      // A lone carriage return ends no line.
      {PG, "a\rb", "Word(a)@1:1-1:2 Newline@1:2-1:3 Word(b)@1:3-1:4"},
      {PG, "\tx", "Tab@1:1-1:2 Word(x)@1:2-1:3"},
      // Every character is one column, whatever its UTF-8 length.
      {PG, "'\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80' x",
       "SingleQuotedString(\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80)@1:1-1:6 Space@1:6-1:7 "
       "Word(x)@1:7-1:8"},
      {PG, "\xE2\x82\xAC\xE2\x82\xAC=1", "Word(\xE2\x82\xAC\xE2\x82\xAC)@1:1-1:3 Eq@1:3-1:4 "
                                         "Number(1)@1:4-1:5"},
      {PG, "'a\nbc'd", "SingleQuotedString(a\\nbc)@1:1-2:4 Word(d)@2:4-2:5"},
      {PG, "/* x\r\n */;", "MultiLineComment( x\\r\\n )@1:1-2:4 SemiColon@2:4-2:5"},
      {PG, "--x\r\ny", "SingleLineComment(--|x\\r)@1:1-1:5 Newline@1:5-2:1 Word(y)@2:1-2:2"},
      {MY, "-- x\r\ny", "SingleLineComment(--| x\\r\\n)@1:1-2:1 Word(y)@2:1-2:2"},
      {PG, "\"a\nb\" c", "Word(\"a\\nb\")@1:1-2:3 Space@2:3-2:4 Word(c)@2:4-2:5"},
  };
  for (const SpanCase& c : cases) EXPECT_EQ(scan_with_spans(c.sql, c.input), c.expected) << c.input;
}

// Comments and COPY data are passed over several bytes at a time; a line
// break or a multi-byte character anywhere in such a run still counts.
TEST(TokenizerLocations, LongRunsCountEveryLineAndCharacter) {
  const SpanCase cases[] = {
      {PG, "-- abcdefghijklmn\xC3\xA9opq\nx",
       "SingleLineComment(--| abcdefghijklmn\xC3\xA9opq\\n)@1:1-2:1 Word(x)@2:1-2:2"},
      {PG, "-- abcdefghij\rklmnop\nx",
       "SingleLineComment(--| abcdefghij\\r)@1:1-1:15 Word(klmnop)@1:15-1:21 Newline@1:21-2:1 "
       "Word(x)@2:1-2:2"},
      {MY, "-- abcdefghijklm\r\nx", "SingleLineComment(--| abcdefghijklm\\r\\n)@1:1-2:1 Word(x)@2:1-2:2"},
      {PG, "-- abcdefghijklmnopqrstuvw", "SingleLineComment(--| abcdefghijklmnopqrstuvw)@1:1-1:27"},
      {PG, "/* \xE2\x82\xAC abcdefgh\nijklmnopqrstu \xF0\x9F\x98\x80 */x",
       "MultiLineComment( \xE2\x82\xAC abcdefgh\\nijklmnopqrstu \xF0\x9F\x98\x80 )@1:1-2:19 Word(x)@2:19-2:20"},
      {PG, "COPY t FROM stdin;\n\xC3\xA9" "abcdefghij\tk\nabcdefg\n\\.\nx",
       "Word(COPY)@1:1-1:5 Space@1:5-1:6 Word(t)@1:6-1:7 Space@1:7-1:8 Word(FROM)@1:8-1:12 "
       "Space@1:12-1:13 Word(stdin)@1:13-1:18 SemiColon@1:18-1:19 Newline@1:19-2:1 "
       "CopyData(\xC3\xA9" "abcdefghij\\tk\\nabcdefg\\n\\.\\n)@2:1-5:1 Word(x)@5:1-5:2"},
  };
  for (const SpanCase& c : cases) EXPECT_EQ(scan_with_spans(c.sql, c.input), c.expected) << c.input;
}

TEST(TokenizerLocations, ErrorsAfterLineBreaks) {
  EXPECT_EQ(scan(PG, "a\r\n\r\n  'x"), "error: Unterminated string literal at Line: 3, Column: 3");
  EXPECT_EQ(scan(PG, "a\r\r'x"), "error: Unterminated string literal at Line: 1, Column: 4");
  EXPECT_EQ(scan(PG, "\xC3\xA9\xC3\xA9 'x"),
            "error: Unterminated string literal at Line: 1, Column: 4");
}

TEST(TokenizerHints, MySqlVersionCommentsBecomeTokens) {
  const SpanCase cases[] = {
      {MY, "/*!40101 SET x=1 */",
       "Space@1:1-1:2 Word(SET)@1:2-1:5 Space@1:5-1:6 Word(x)@1:6-1:7 Eq@1:7-1:8 "
       "Number(1)@1:8-1:9 Space@1:9-1:10"},
      {MY, "a /*!*/ /*!123*/b", "Word(a)@1:1-1:2 Space@1:2-1:3 Space@1:8-1:9 Word(b)@1:17-1:18"},
      {MY, "/*!1abc*/", "Word(abc)@1:1-1:4"},
      // Comments do not nest under MySQL: the hint ends at the first "*/" and
      // leaves an unterminated comment, located by the hint's own cursor.
      {MY, "/*!x /*!y*/", "error: Unexpected EOF while in a multi-line comment at Line: 1, Column: 7"},
      {PG, "/*!40101 x */", "MultiLineComment(!40101 x )@1:1-1:14"},
      {MY, "/* x */", "MultiLineComment( x )@1:1-1:8"},
  };
  for (const SpanCase& c : cases) EXPECT_EQ(scan_with_spans(c.sql, c.input), c.expected) << c.input;
  // The nested run sees the tokens before the hint: a period after a word.
  EXPECT_EQ(scan(MY, "t/*!.5*/"), "Word(t) Period Number(5)");
}

TEST(TokenizerHints, ErrorsInsideHintEndTheRun) {
  EXPECT_EQ(scan(MY, "x\n/*!40101 'abc */"),
            "error: Unterminated string literal at Line: 2, Column: 2");
}

TEST(TokenizerDriver, IntoBufKeepsTokensBeforeError) {
  TokenList buf;
  buf.push_back(TokenWithSpan::wrap(Token::make_keyword("t")));
  std::optional<TokenizerError> error =
      Tokenizer(dialect_of(MY), ".5 'x", true).tokenize_with_location_into_buf(buf);
  ASSERT_TRUE(error);
  EXPECT_EQ(to_string(*error), "Unterminated string literal at Line: 1, Column: 4");
  // The word already in the list counts as the previous token.
  EXPECT_EQ(describe_with_spans(buf), "Word(t)@0:0-0:0 Period@1:1-1:2 Number(5)@1:2-1:3 "
                                      "Space@1:3-1:4");
}

TEST(TokenizerDriver, TokenizeDropsSpans) {
  auto tokens = Tokenizer(dialect_of(PG), "a, b", true).tokenize();
  ASSERT_TRUE(tokens.ok());
  EXPECT_EQ(describe(tokens.value()), "Word(a) Comma Space Word(b)");
}

TEST(TokenizerDriver, HostileInputEndsWithTokensOrAnError) {
  std::string binary;
  for (int i = 0; i < 256; ++i) binary += static_cast<char>(i);
  binary += "\xC3\x28\xE2\x82\xF0\x9F\x98";  // truncated and broken sequences
  // The double quote among the bytes opens a name that never closes under
  // PostgreSQL, the single quote a string under MySQL.
  const std::string_view endings[] = {
      "error: Expected close delimiter '\"' before EOF. at Line: 2, Column: 24",
      "error: Unterminated string literal at Line: 2, Column: 24"};
  for (Sql sql : {PG, MY}) {
    auto tokens = Tokenizer(dialect_of(sql), binary, true).tokenize_with_location();
    const std::string ending = tokens.ok() ? std::to_string(tokens.value().size()) + " tokens"
                                           : "error: " + to_string(tokens.error());
    EXPECT_EQ(ending, endings[sql == PG ? 0 : 1]);
  }
  std::string nested(100000, '(');
  EXPECT_EQ(Tokenizer(dialect_of(PG), nested, true).tokenize().value().size(), nested.size());
}

}  // namespace
}  // namespace qsql::testing
