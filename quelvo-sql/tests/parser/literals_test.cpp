// Literal values, numbers and the unsigned conversion.

#include <gtest/gtest.h>

#include "ast/ast_statements.h"
#include "parser/common/common.h"
#include "parser_test_support.h"

namespace qsql::testing {
namespace {

// Turns short SQL texts into literal values, signed numbers, 64-bit unsigned integers and comment
// strings, and compares each outcome with an expected node or a full error text. A test loads its
// text into a new parser with loaded_parser, calls one parse function on it, and then often looks
// at the next token to see how far the call read. Cases that differ only in data sit in tables,
// whose rows name the dialect because the same spelling can read differently under PostgreSQL and
// MySQL. The u64 conversion is the exception: it takes plain text and a location, with no parser
// involved.
struct ValueCase {
  const Dialect& dialect;
  std::string_view sql;
  Value expected;
};

// Takes the content as it stands after unquoting: no outer quotes, and a doubled inner quote
// already reduced to one.
Value text_value(std::string text) { return Value{Value::SingleQuotedString{std::move(text)}}; }

// Number text is kept as written, so 00012.50 keeps its leading and trailing zeros, and X'1F'
// keeps its two digits as text. Strings, in contrast, arrive decoded: 'it''s' holds one quote, and
// the backslash and n inside E'a\nb' have become a real line break.
TEST(Values, TokensBecomeValuesUnconverted) {
  const ValueCase cases[] = {
      {postgres(), "NULL", Value{Value::Null{}}},
      {postgres(), "null", Value{Value::Null{}}},
      {postgres(), "true", Value{Value::Boolean{true}}},
      {mysql(), "FALSE", Value{Value::Boolean{false}}},
      {postgres(), "00012.50", Value{Value::Number{"00012.50", false}}},
      {postgres(), "'it''s'", text_value("it's")},
      {postgres(), "\"x\"", Value{Value::DoubleQuotedString{"x"}}},
      {mysql(), "\"x\"", Value{Value::DoubleQuotedString{"x"}}},
      {postgres(), "E'a\\nb'", Value{Value::EscapedStringLiteral{"a\nb"}}},
      {postgres(), "X'1F'", Value{Value::HexStringLiteral{"1F"}}},
      {postgres(), "N'n'", Value{Value::NationalStringLiteral{"n"}}},
      {postgres(), "$tag$body$tag$",
       Value{Box<DollarQuotedString>(DollarQuotedString{"body", std::string("tag")})}},
      {postgres(), ":name", Value{Value::Placeholder{":name"}}},
      // A quoted name keeps its quotes, doubled inner ones too, so that the
      // placeholder is written back as it reads.
      {postgres(), ":\"b \"\"c\"", Value{Value::Placeholder{":\"b \"\"c\""}}},
      {mysql(), ":`b`", Value{Value::Placeholder{":`b`"}}},
      {postgres(), "@1", Value{Value::Placeholder{"@1"}}},
      {postgres(), "$1", Value{Value::Placeholder{"$1"}}},
  };
  for (const ValueCase& c : cases) {
    Parser parser = loaded_parser(c.dialect, c.sql);
    Result<ValueWithSpan> value = parse_value(parser);
    // A failed assertion leaves the whole test, not just this row, because the lines below read a
    // value that a failed result does not hold.
    ASSERT_TRUE(value.ok()) << c.sql << ": " << error_text(value);
    EXPECT_EQ(value.value().value, c.expected) << c.sql;
    // A right value could still leave tokens behind. Reaching the end shows that the call took all
    // of the text, such as both the colon and the name of ":name".
    EXPECT_EQ(parser.peek_token_ref(), EOF_TOKEN) << c.sql;
  }
}

// The error is the complete message. Rows that fail at a real token include its position, while
// rows that fail at the end of the text have none.
struct ValueErrorCase {
  const Dialect& dialect;
  std::string_view sql;
  std::string error;
};

// The wording depends on the token met: an unquoted word or keyword gives "a concrete value", a
// backquoted word "A value?", and a parenthesis or the end "a value". After a colon even a blank
// counts as the token found, so ": name" fails at column 2 instead of skipping ahead to the name.
TEST(Values, ErrorsNameTheTokenTaken) {
  const ValueErrorCase cases[] = {
      {postgres(), "x", syntax_error("a concrete value", "x", " at Line: 1, Column: 1")},
      {postgres(), "TABLE", syntax_error("a concrete value", "TABLE", " at Line: 1, Column: 1")},
      {mysql(), "`x`", syntax_error("A value?", "`x`", " at Line: 1, Column: 1")},
      {postgres(), "(", syntax_error("a value", "(", " at Line: 1, Column: 1")},
      {postgres(), "", syntax_error("a value", "EOF")},
      {postgres(), ": name", syntax_error("placeholder", " ", " at Line: 1, Column: 2")},
      {postgres(), ":", syntax_error("placeholder", "EOF")},
  };
  for (const ValueErrorCase& c : cases) {
    Parser parser = loaded_parser(c.dialect, c.sql);
    EXPECT_EQ(error_text(parse_value(parser)), c.error) << c.sql;
  }
}

// Columns start at 1 and the end is exclusive. After one blank the colon stands in column 2 and
// the name in columns 3 to 6, which gives a span from 2 to 7.
TEST(Values, PlaceholderSpansBothTokens) {
  Parser parser = loaded_parser(postgres(), " :name");
  Result<ValueWithSpan> value = parse_value(parser);
  ASSERT_TRUE(value.ok());
  EXPECT_EQ(value.value().span, (Span{{1, 2}, {1, 7}}));
}

// Under MySQL the first string decides the kind of the joined value, and later strings add only
// their content, whichever quotes they use. Blanks and comments between them do not break the run.
TEST(Values, AdjacentStringsJoinOnlyUnderMySql) {
  Parser joined = loaded_parser(mysql(), "'ab' \"cd\" /* c */ 'ef' x");
  Result<ValueWithSpan> value = parse_value(joined);
  ASSERT_TRUE(value.ok());
  EXPECT_EQ(value.value().value, text_value("abcdef"));
  // The span stays that of the first string alone: 'ab' with its quotes fills columns 1 to 4, so
  // the end is 5, although the value also holds the text of two later strings.
  EXPECT_EQ(value.value().span, (Span{{1, 1}, {1, 5}}));
  // Joining stops at the first token that is no string and leaves it unread for the caller.
  EXPECT_EQ(joined.next_token().token, Token::make_word("x", std::nullopt));

  Parser double_first = loaded_parser(mysql(), "\"ab\" 'cd'");
  value = parse_value(double_first);
  ASSERT_TRUE(value.ok());
  EXPECT_EQ(value.value().value, Value{Value::DoubleQuotedString{"abcd"}});

  Parser separate = loaded_parser(postgres(), "'a' 'b'");
  value = parse_value(separate);
  ASSERT_TRUE(value.ok());
  EXPECT_EQ(value.value().value, text_value("a"));
  // The second string is still waiting in the parser, so under PostgreSQL it was neither joined
  // nor dropped.
  EXPECT_EQ(separate.next_token().token.kind, TokenKind::SingleQuotedString);
}

// A sign becomes a unary node around an unsigned number. For "-5" the number text is still "5" and
// the minus is the operator, and "+5" likewise keeps its plus as a node instead of reading the
// same as a bare 5.
TEST(Numbers, SignStaysAnOperator) {
  Parser minus = loaded_parser(postgres(), "-5");
  Result<Expr> negative = parse_number(minus);
  ASSERT_TRUE(negative.ok()) << error_text(negative);
  Expr five{ValueWithSpan{Value{Value::Number{"5", false}}, {}}};
  EXPECT_EQ(negative.value(), (Expr{Expr::UnaryOp{UnaryOperator::Minus, Box<Expr>(five)}}));

  Parser plus = loaded_parser(postgres(), "+5");
  Result<Expr> positive = parse_number(plus);
  ASSERT_TRUE(positive.ok());
  EXPECT_EQ(positive.value(), (Expr{Expr::UnaryOp{UnaryOperator::Plus, Box<Expr>(five)}}));

  Parser bare = loaded_parser(postgres(), "5");
  Result<Expr> unsigned_number = parse_number(bare);
  ASSERT_TRUE(unsigned_number.ok());
  EXPECT_EQ(unsigned_number.value(), five);

  Parser word = loaded_parser(postgres(), "'x'");
  EXPECT_EQ(error_text(parse_number(word)),
            syntax_error("literal number", "'x'", " at Line: 1, Column: 1"));
}

TEST(Numbers, PragmaValueAcceptsNumbersStringsAndPlaceholders) {
  Parser text = loaded_parser(mysql(), "\"v\"");
  EXPECT_TRUE(parse_pragma_value(text).ok());
  Parser boolean = loaded_parser(postgres(), "TRUE");
  EXPECT_EQ(error_text(parse_pragma_value(boolean)),
            syntax_error("number or string or ? placeholder", "TRUE", " at Line: 1, Column: 1"));
}

// An empty value marks a row that must fail, and the reason is compared only then. Rows that
// succeed leave the reason blank.
struct U64Case {
  std::string_view text;
  std::optional<std::uint64_t> value;
  std::string_view reason;
};

// The upper bound is tested on both sides: 18446744073709551615 is the largest 64-bit value and
// passes, while the next number is too large. A leading plus is accepted, but a sign with no
// digits after it counts as an invalid digit, not as empty text.
TEST(Numbers, U64ConversionAndItsMessages) {
  const U64Case cases[] = {
      {"+7", 7, ""},
      {"0", 0, ""},
      {"18446744073709551615", UINT64_MAX, ""},
      {"18446744073709551616", std::nullopt, "number too large to fit in target type"},
      {"99999999999999999999", std::nullopt, "number too large to fit in target type"},
      {"1.0", std::nullopt, "invalid digit found in string"},
      {"-1", std::nullopt, "invalid digit found in string"},
      {"+", std::nullopt, "invalid digit found in string"},
      {"-", std::nullopt, "invalid digit found in string"},
      {"1_000", std::nullopt, "invalid digit found in string"},
      {"1e3", std::nullopt, "invalid digit found in string"},
      {"", std::nullopt, "cannot parse integer from empty string"},
  };
  for (const U64Case& c : cases) {
    Result<std::uint64_t> value = parse_u64_text(c.text, Location{1, 13});
    // This asks whether a value is present, not whether it is nonzero, so the row for "0" goes
    // through the success branch.
    if (c.value) {
      ASSERT_TRUE(value.ok()) << c.text;
      EXPECT_EQ(value.value(), *c.value);
    } else {
      EXPECT_EQ(error_text(value), "sql parser error: Could not parse '" + std::string(c.text) +
                                       "' as u64: " + std::string(c.reason) +
                                       " at Line: 1, Column: 13");
    }
  }
  EXPECT_EQ(error_text(parse_u64_text("x", Location{})),
            "sql parser error: Could not parse 'x' as u64: invalid digit found in string");
}

// Quotes take away the keyword meaning, so "TABLE" in double quotes is accepted and the bare word
// is refused.
TEST(LiteralStrings, WordsAndStringsButNoKeywords) {
  Parser quoted = loaded_parser(postgres(), "\"TABLE\"");
  EXPECT_EQ(parse_literal_string(quoted).value(), "TABLE");
  Parser escaped = loaded_parser(postgres(), "E'a'");
  EXPECT_EQ(parse_literal_string(escaped).value(), "a");
  Parser keyword = loaded_parser(postgres(), "TABLE");
  EXPECT_EQ(error_text(parse_literal_string(keyword)),
            syntax_error("literal string", "TABLE", " at Line: 1, Column: 1"));
}

// The blanks inside the dollar quotes are part of the comment and survive. The tag is dropped
// here, whereas parse_value keeps it beside the content.
TEST(CommentValues, DollarQuotedContentWithoutItsTag) {
  Parser dollar = loaded_parser(postgres(), "$t$ hi $t$");
  EXPECT_EQ(parse_comment_value(dollar).value(), " hi ");
  Parser number = loaded_parser(postgres(), "1");
  EXPECT_EQ(error_text(parse_comment_value(number)),
            syntax_error("string literal", "1", " at Line: 1, Column: 1"));
}

}  // namespace
}  // namespace qsql::testing
