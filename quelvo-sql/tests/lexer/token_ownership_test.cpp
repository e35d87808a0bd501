// Who owns a token's text: the input, the list's arena, or the token itself.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "token_description.h"

namespace qsql::testing {
namespace {

bool views_into(std::string_view text, std::string_view owner) {
  return std::less_equal<const char*>()(owner.data(), text.data()) &&
         std::less_equal<const char*>()(text.data() + text.size(), owner.data() + owner.size());
}

TokenList tokenize(Sql sql, std::string_view input, bool unescape = true) {
  auto tokens = Tokenizer(dialect_of(sql), input, unescape).tokenize_with_location();
  EXPECT_TRUE(tokens.ok());
  return std::move(tokens).value();
}

struct OwnerCase {
  Sql sql;
  std::string_view input;
  bool unescape;
  std::string_view text;
  bool from_input;
};

// A text the tokenizer takes as written stays in the input; one it changed is
// the list's.
TEST(TokenOwnership, UnchangedTextsViewTheInputChangedOnesTheList) {
  const OwnerCase cases[] = {
      {Sql::Postgres, "'plain'", true, "plain", true},
      {Sql::Postgres, "'it''s'", true, "it's", false},
      {Sql::Postgres, "'it''s'", false, "it''s", true},
      {Sql::Postgres, "\"a\"\"b\"", true, "a\"b", false},
      {Sql::Postgres, "\"a\"\"b\"", false, "a\"\"b", true},
      {Sql::Postgres, "E'a\\nb'", true, "a\nb", false},
      {Sql::Postgres, "E'ab'", true, "ab", true},
      {Sql::Postgres, "U&'\\0041b'", true, "Ab", false},
      {Sql::MySql, "'a\\'b'", true, "a'b", false},
      {Sql::MySql, "'a\\'b'", false, "a\\'b", true},
      {Sql::Postgres, "customer_order_1", true, "customer_order_1", true},
      {Sql::Postgres, "12.50", true, "12.50", true},
  };
  for (const OwnerCase& c : cases) {
    const std::string input(c.input);
    const TokenList tokens = tokenize(c.sql, input, c.unescape);
    ASSERT_EQ(tokens.size(), 1u) << c.input;
    const Token& token = tokens[0].token;
    std::string_view text;
    if (auto word = token.word()) {
      text = word->value;
    } else if (auto number = token.number()) {
      text = number->value;
    } else {
      text = *token.text();
    }
    EXPECT_EQ(text, c.text) << c.input;
    EXPECT_EQ(views_into(text, input), c.from_input) << c.input;
  }
}

TEST(TokenOwnership, TokensReadAfterTheListMovedKeepTheirTexts) {
  const std::string input = "SELECT 'it''s', \"a\"\"b\", E'x\\ty' -- note\n";
  TokenList original = tokenize(Sql::Postgres, input);
  const std::string before = describe_with_spans(original);
  std::vector<TokenList> lists;
  lists.push_back(std::move(original));
  // Growing the outer vector moves the list again.
  for (int i = 0; i < 20; ++i) lists.emplace_back();
  EXPECT_EQ(describe_with_spans(lists.front()), before);
  EXPECT_EQ(before,
            "Word(SELECT)@1:1-1:7 Space@1:7-1:8 SingleQuotedString(it's)@1:8-1:15 "
            "Comma@1:15-1:16 Space@1:16-1:17 Word(\"a\"b\")@1:17-1:23 Comma@1:23-1:24 "
            "Space@1:24-1:25 EscapedStringLiteral(x\\ty)@1:25-1:32 Space@1:32-1:33 "
            "SingleLineComment(--| note\\n)@1:33-2:1");
}

// A copy owns its text, so it outlives both the input and the list; this is
// what lets the syntax tree keep tokens.
TEST(TokenOwnership, CopiesOutliveTheInputAndTheList) {
  std::string input = "a_rather_long_identifier x 'it''s' -- c\n";
  std::vector<Token> copies;
  {
    const TokenList tokens = tokenize(Sql::Postgres, input);
    for (const TokenWithSpan& token : tokens) copies.push_back(token.token);
    EXPECT_EQ(strip_token_spans(tokens), copies);
  }
  input.assign(input.size(), '#');
  EXPECT_EQ(describe(copies), "Word(a_rather_long_identifier) Space Word(x) Space "
                              "SingleQuotedString(it's) Space SingleLineComment(--| c\\n)");
  EXPECT_FALSE(views_into(copies[0].word()->value, input));
}

TEST(TokenOwnership, MovingKeepsTheTextAndEmptiesTheSource) {
  for (std::string_view text : {"short", "a text longer than the token itself"}) {
    Token owned = Token::with_text(TokenKind::SingleQuotedString, text);
    Token moved = std::move(owned);
    EXPECT_EQ(*moved.text(), text);
    EXPECT_EQ(owned.kind, TokenKind::EOF_);  // NOLINT: the moved-from state is specified
    Token assigned = Token::make_keyword("x");
    assigned = moved;
    EXPECT_EQ(assigned, moved);
    assigned = Token::of(TokenKind::Comma);
    EXPECT_EQ(assigned, Token::of(TokenKind::Comma));
  }
}

// A list long enough to take its later blocks from huge-page chunks keeps
// every token where it was put, through a copy, a move and a reuse; tokens
// that own their texts are released with their blocks.
TEST(TokenOwnership, LongListsKeepEveryTokenAcrossBlocksAndChunks) {
  constexpr std::size_t kTokens = 300'000;  // several chunks past the first blocks
  const auto token_at = [](std::size_t i) {
    return i % 3 == 0 ? Token::with_text(TokenKind::SingleQuotedString,
                                         "text long enough to own " + std::to_string(i))
                      : Token::make_number(std::to_string(i), false);
  };
  TokenList list;
  for (std::size_t i = 0; i < kTokens; ++i) list.push_back(TokenWithSpan::wrap(token_at(i)));
  const TokenList copy = list;
  const TokenList moved = std::move(list);
  ASSERT_EQ(copy.size(), kTokens);
  ASSERT_EQ(moved.size(), kTokens);
  for (std::size_t i = 0; i < kTokens; i += 997) {
    EXPECT_EQ(copy[i].token, token_at(i)) << i;
    EXPECT_EQ(moved[i].token, token_at(i)) << i;
  }
  EXPECT_EQ(moved.back().token, token_at(kTokens - 1));

  TokenList reused = moved;
  reused.clear();
  for (std::size_t i = 0; i < kTokens; ++i) reused.push_back(TokenWithSpan::wrap(token_at(kTokens - i)));
  EXPECT_EQ(reused[0].token, token_at(kTokens));
  EXPECT_EQ(reused[kTokens - 1].token, token_at(1));
  EXPECT_EQ(reused.storage_bytes(), moved.storage_bytes());
}

// Every payload shape comes back out of the compact form unchanged.
TEST(TokenOwnership, PayloadsReadBackFromHandBuiltTokens) {
  EXPECT_EQ(Token::make_dollar_quoted({"b$ody", "tag"}).dollar_quoted(),
            (DollarQuotedString{"b$ody", "tag"}));
  EXPECT_EQ(Token::make_dollar_quoted({"body", ""}).dollar_quoted(), (DollarQuotedString{"body", ""}));
  EXPECT_NE(Token::make_dollar_quoted({"body", ""}), Token::make_dollar_quoted({"body", std::nullopt}));
  EXPECT_EQ(Token::make_quote_delimited(TokenKind::QuoteDelimitedStringLiteral,
                                        {U'\u00e9', "v", U'\U0001F600'})
                .quote_delimited(),
            (QuoteDelimitedString{U'\u00e9', "v", U'\U0001F600'}));
  const Whitespace comment{Whitespace::Kind::SingleLineComment, " c\n", "#"};
  EXPECT_EQ(Token::make_whitespace(comment).whitespace(), comment);
  EXPECT_EQ(Token::make_char(U'\U0001F600').character(), U'\U0001F600');
  EXPECT_NE(Token::make_char(U'a'), Token::make_char(U'b'));
  EXPECT_NE(Token::make_number("1", true), Token::make_number("1", false));
  EXPECT_NE(Token::make_word("a", '"'), Token::make_word("a", '`'));
}

TEST(TokenizerPosition, ColumnsCountCharactersOnVeryLongLines) {
  std::string input;
  for (int i = 0; i < 100000; ++i) input += "\xC3\xA9";
  input += " x";
  const TokenList tokens = tokenize(Sql::Postgres, input);
  ASSERT_EQ(tokens.size(), 3u);
  EXPECT_EQ(to_debug_string(tokens[2].span), "Span(Location(1,100002)..Location(1,100003))");
}

// Lines and columns stop at the largest value instead of wrapping to zero,
// which would read as "no position".
TEST(TokenizerPosition, PositionsSaturateAtTheLargestValue) {
  TokenList list;
  const Location near_end{Location::MAX_POSITION - 1, Location::MAX_POSITION - 1};
  TokenizerState state("ab\n\ncd", list, near_end);
  state.advance_to(2);
  EXPECT_EQ(state.location(), (Location{Location::MAX_POSITION - 1, Location::MAX_POSITION}));
  state.next();
  state.next();
  EXPECT_EQ(state.location(), (Location{Location::MAX_POSITION, 1}));
  state.next();
  state.advance_to(6);
  EXPECT_EQ(state.location(), (Location{Location::MAX_POSITION, 3}));
}

}  // namespace
}  // namespace qsql::testing
