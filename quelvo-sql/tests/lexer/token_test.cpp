/*
 * Pins how tokens, words, spans, locations and tokenizer errors turn into text, and how tokens
 * compare and spans join. The values are built by hand through the token factories and plain
 * initializers, so no tokenizer runs and a failure points at the value types themselves. Most
 * checks go through to_string, which gives SQL text for tokens and message text for errors and
 * locations.
 */
#include "lexer/token.h"

#include <gtest/gtest.h>

namespace qsql {
namespace {

struct RenderCase {
  Token token;
  std::string_view expected;
};

// Payloads are held without their delimiters, and rendering adds those that belong to the kind.
// The payload itself goes out as stored: it's becomes 'it's', with the inner quote not doubled. A
// single-line comment carries its own line end in its text, so none is added after it.
TEST(TokenText, RendersEachPayloadShape) {
  const RenderCase cases[] = {
      {Token::of(TokenKind::EOF_), "EOF"},
      {Token::of(TokenKind::Backslash), "\\"},
      {Token::of(TokenKind::ExclamationMarkDoubleTildeAsterisk), "!~~*"},
      {Token::of(TokenKind::DuckIntDiv), "//"},
      {Token::make_number("10", true), "10L"},
      {Token::make_number("10", false), "10"},
      {Token::make_char(U'\u00e9'), "\xC3\xA9"},
      {Token::with_text(TokenKind::SingleQuotedString, "it's"), "'it's'"},
      {Token::with_text(TokenKind::DoubleQuotedString, "a"), "\"a\""},
      {Token::with_text(TokenKind::TripleDoubleQuotedString, "a"), "\"\"\"a\"\"\""},
      {Token::with_text(TokenKind::TripleSingleQuotedByteStringLiteral, "a"), "B'''a'''"},
      {Token::with_text(TokenKind::DoubleQuotedRawStringLiteral, "a"), "R\"a\""},
      {Token::with_text(TokenKind::NationalStringLiteral, "a"), "N'a'"},
      {Token::with_text(TokenKind::EscapedStringLiteral, "a"), "E'a'"},
      {Token::with_text(TokenKind::UnicodeStringLiteral, "a"), "U&'a'"},
      {Token::with_text(TokenKind::HexStringLiteral, "1F"), "X'1F'"},
      {Token::with_text(TokenKind::Placeholder, "$1"), "$1"},
      {Token::with_text(TokenKind::CustomBinaryOperator, "%%"), "%%"},
      {Token::make_dollar_quoted({"body", std::nullopt}), "$$body$$"},
      {Token::make_dollar_quoted({"body", "tag"}), "$tag$body$tag$"},
      {Token::make_quote_delimited(TokenKind::QuoteDelimitedStringLiteral, {U'(', "a", U')'}), "Q'(a)'"},
      {Token::make_quote_delimited(TokenKind::NationalQuoteDelimitedStringLiteral, {U'!', "a", U'!'}),
       "NQ'!a!'"},
      {Token::make_word("Order", '"'), "\"Order\""},
      {Token::make_word("Order", '`'), "`Order`"},
      {Token::make_word("Order", '['), "[Order]"},
      {Token::make_word("Order", std::nullopt), "Order"},
      {Token::make_whitespace({Whitespace::Kind::Space}), " "},
      {Token::make_whitespace({Whitespace::Kind::Newline}), "\n"},
      {Token::make_whitespace({Whitespace::Kind::Tab}), "\t"},
      {Token::make_whitespace({Whitespace::Kind::SingleLineComment, " note\n", "--"}), "-- note\n"},
      {Token::make_whitespace({Whitespace::Kind::MultiLineComment, " a /* b */ c "}),
       "/* a /* b */ c */"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(to_string(c.token), c.expected) << token_kind_name(c.token.kind);
  }
}

// The numbers fix the declaration order: a kind inserted before Comma moves it from 23 to 24 and
// fails here. The name of EOF_ keeps its underscore, while its rendered text is "EOF".
TEST(TokenText, KindNamesFollowDeclaredOrder) {
  EXPECT_EQ(token_kind_name(TokenKind::EOF_), "EOF_");
  EXPECT_EQ(static_cast<int>(TokenKind::Comma), 23);
  EXPECT_EQ(static_cast<int>(TokenKind::Placeholder), 75);
  EXPECT_EQ(token_kind_name(TokenKind::CustomBinaryOperator), "CustomBinaryOperator");
}

// The same letters give a keyword or none depending on the quote style alone.
TEST(Word, QuotedWordIsNeverKeyword) {
  EXPECT_EQ(Token::make_word("select", '"').word()->keyword, Keyword::NoKeyword);
  EXPECT_EQ(Token::make_word("select", std::nullopt).word()->keyword, Keyword::SELECT);
  EXPECT_TRUE(Token::make_keyword("auto_increment").is_keyword(Keyword::AUTO_INCREMENT));
}

// Each statement runs in a child process, which must die with the given message on stderr. A
// single quote does not open a quoted word, and rendering and the end-quote lookup each reject it
// with their own message.
TEST(WordDeathTest, UnknownQuoteStyleEndsProcess) {
  EXPECT_DEATH(to_string(Token::make_word("x", '\'')), "Unexpected quote_style!");
  EXPECT_DEATH(Word::matching_end_quote('\''), "unexpected quoting style!");
}

// Comparing tokens with spans therefore says nothing about positions; a test that cares about them
// has to compare the spans too.
TEST(TokenWithSpan, EqualityIgnoresSpan) {
  TokenWithSpan a{Token::of(TokenKind::Comma), Span{{1, 1}, {1, 2}}};
  TokenWithSpan b{Token::of(TokenKind::Comma), Span{{3, 4}, {3, 5}}};
  EXPECT_EQ(a, b);
  EXPECT_NE(a, TokenWithSpan::wrap(Token::of(TokenKind::SemiColon)));
  EXPECT_EQ(to_string(a), ",");
}

TEST(TokenizerError, MessageThenLocation) {
  EXPECT_EQ(to_string(TokenizerError{"Unterminated string literal", {3, 14}}),
            "Unterminated string literal at Line: 3, Column: 14");
  EXPECT_EQ(to_string(TokenizerError{"bare", {}}), "bare");
  // A zero line is enough to drop the position, even with a column set.
  EXPECT_EQ(to_string(TokenizerError{"bare", {0, 7}}), "bare");
}

struct UnionCase {
  Span a;
  Span b;
  Span expected;
};

// The union takes the earlier start and the later end, comparing lines before columns: 2:1-2:4
// with 1:8-1:9 gives 1:8-2:4, although column 8 is past column 1. An empty span has to be skipped,
// since its zeros would otherwise win as the earliest start.
TEST(Span, UnionCoversBothAndIgnoresEmpty) {
  const Span s{{1, 5}, {1, 9}};
  const UnionCase cases[] = {
      {Span{}, s, s},
      {s, Span{}, s},
      {Span{}, Span{}, Span{}},
      {s, Span{{1, 2}, {1, 7}}, Span{{1, 2}, {1, 9}}},
      {Span{{2, 1}, {2, 4}}, Span{{1, 8}, {1, 9}}, Span{{1, 8}, {2, 4}}},
      // Emptiness needs all four numbers zero.
      {Span{{0, 3}, {0, 0}}, Span{{1, 1}, {1, 2}}, Span{{0, 3}, {1, 2}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.a.union_(c.b), c.expected) << to_debug_string(c.a) << " " << to_debug_string(c.b);
  }
  // An absent span leaves the other unchanged, and a present one joins as in the table above.
  EXPECT_EQ(s.union_opt(std::nullopt), s);
  EXPECT_EQ(Span{}.union_opt(s), s);
}

// The plain form starts with a space so that it can directly follow a message, and an unset
// location adds nothing to it.
TEST(Location, TextAndDebugForms) {
  EXPECT_EQ(to_string(Location{3, 14}), " at Line: 3, Column: 14");
  EXPECT_EQ(to_string(Location{}), "");
  EXPECT_EQ(to_debug_string(Span{{1, 1}, {1, 7}}), "Span(Location(1,1)..Location(1,7))");
}

}  // namespace
}  // namespace qsql
