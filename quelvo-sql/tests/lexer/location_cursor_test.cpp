// The cursor is the tokenizer's inverse: every token's span, turned back into
// offsets, must cut the text exactly where the token stands, whatever the line
// ends and however many bytes a character takes. The split, the secret mask
// and the MySQL routine lines all cut the text this way.
#include "lexer/location_cursor.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "token_description.h"

namespace qsql::testing {
namespace {

TEST(LocationCursor, CutsTheTextWhereTheTokenizerPlacedEachToken) {
  const std::string_view texts[] = {
      "SELECT a,\n  b FROM t;\n",
      "SELECT a\r\nFROM t;\r\n",
      "SELECT a\rFROM\r\rt;",                               // lone carriage returns are columns
      "SELECT \xC3\xA9t\xC3\xA9, '\xE2\x82\xAC\n\xF0\x9F\x98\x80' FROM \xE6\x97\xA5;",
      "/* a\nb */ x -- c\r\n\ty",
  };
  for (const std::string_view text : texts) {
    TokenList tokens;
    ASSERT_FALSE(Tokenizer(dialect_of(PG), text, false).tokenize_with_location_into_buf(tokens)) << text;
    LocationCursor cursor(text);
    std::size_t expected_start = 0;
    for (const TokenWithSpan& token : tokens) {
      const std::size_t start = cursor.offset(token.span.start);
      const std::size_t end = cursor.offset(token.span.end);
      EXPECT_EQ(start, expected_start) << describe(token.token) << " in " << text;
      if (token.token.kind == TokenKind::Word) {
        EXPECT_EQ("Word(" + std::string(text.substr(start, end - start)) + ")", describe(token.token)) << text;
      }
      expected_start = end;
    }
    EXPECT_EQ(expected_start, text.size()) << text;
  }
}

TEST(LocationCursor, WalksBackOnlyToItsRestartAndCountsLinesAtLineFeeds) {
  const std::string_view text = "ab\ncd\r\nef\rgh\n\xC3\xA9z";
  LocationCursor cursor(text);
  EXPECT_EQ(cursor.offset(3, 4), 10u);   // g: the lone carriage return is a column
  EXPECT_EQ(cursor.offset(1, 2), 1u);    // asked again from the start
  EXPECT_EQ(cursor.offset(4, 2), 15u);   // z: é is one column of two bytes
  EXPECT_EQ(cursor.offset(9, 1), text.size());

  cursor.restart(3, 2, 1);               // a piece that starts at "cd"
  EXPECT_EQ(cursor.offset(2, 2), 4u);
  EXPECT_EQ(cursor.offset(2, 1), 3u);
  EXPECT_EQ(cursor.line_at(7), 3u);      // the pair ends one line
  EXPECT_EQ(cursor.line_at(13), 4u);     // the lone carriage return ends none
}

}  // namespace
}  // namespace qsql::testing
