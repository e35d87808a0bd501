// Token navigation, keyword tests and the syntax-error shape.

#include <gtest/gtest.h>

#include "lexer/tokenizer.h"
#include "parser_test_support.h"

namespace qsql::testing {
namespace {

// Moves a parser through token lists and checks its position, the tokens it hands out and the
// errors it forms. The list keeps blanks and comments as tokens of their own, so an index counts
// them, while reading, peeking and stepping back pass over them. Many checks therefore look at the
// index, at the next token or at a token's address to show exactly where a call left the parser.
// Calls that do not match must put the position back, since a grammar tries one alternative after
// another. The ParseTokens test applies the same reading to part of a longer list.
TEST(Navigation, CommentsAndWhitespaceAreNeverSeen) {
  Parser parser = loaded_parser(postgres(), "SELECT /* c */ -- line\n 1");
  EXPECT_TRUE(parser.parse_keyword(Keyword::SELECT));
  EXPECT_EQ(parser.next_token().token, Token::make_number("1", false));
  EXPECT_EQ(parser.next_token().token.kind, TokenKind::EOF_);
}

// The first read past the end also steps over the trailing whitespace; the
// steps back past the end are one each, so they stop at the end of the list.
TEST(Navigation, ReadingPastTheEndMovesOnAndStepsBackEvenly) {
  // The list holds two tokens, the word and a blank. After the word the index is 1, the first read
  // past the end skips the blank and lands on 3, and the next two give 4 and 5, which is the size
  // plus 3.
  Parser parser = loaded_parser(postgres(), "a ");
  parser.next_token();
  EXPECT_EQ(parser.index(), 1u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(parser.next_token(), EOF_TOKEN);
  EXPECT_EQ(parser.index(), parser.tokens().size() + 3);
  for (int i = 0; i < 3; ++i) parser.prev_token();
  EXPECT_EQ(parser.index(), parser.tokens().size());
  // From the end of the list one step goes back over the blank and the word together, from 2 to 0.
  parser.prev_token();
  EXPECT_EQ(parser.index(), 0u);
}

// Stepping back before the first token is a fault of the grammar code, never
// of the input.
TEST(NavigationDeathTest, SteppingBackPastTheStartEndsTheProcess) {
  // The second text starts with blanks, yet a new parser stands at index 0 there as well, so
  // neither text has a token to go back to.
  for (std::string_view sql : {"a", "  a"}) {
    Parser parser = loaded_parser(postgres(), sql);
    // The death check runs the call in a separate process, so the abort does not end the test run.
    EXPECT_DEATH(parser.prev_token(), "assertion failed: self.index > 0") << sql;
  }
}

// Places beyond the end are filled with an end token and not with a null pointer, so a caller can
// read each entry without testing it first. Peeking leaves the index where it was.
TEST(Navigation, PeekTokensGivesEofForMissingTokens) {
  Parser parser = loaded_parser(postgres(), "x");
  const std::array<const Token*, 2> next = parser.peek_tokens();
  EXPECT_EQ(*next[0], Token::make_word("x", std::nullopt));
  EXPECT_EQ(next[1]->kind, TokenKind::EOF_);
  EXPECT_EQ(parser.index(), 0u);
}

// Whitespace and comments between tokens are skipped the same way going
// forward, peeking ahead and stepping back.
TEST(Navigation, StepsBackOverWhitespaceAndPeeksAgain) {
  Parser parser = loaded_parser(postgres(), "a /* c */ b\n\t-- x\n c  ");
  // Offsets count from 0 and skip blanks and comments, so 2 means the third real token.
  EXPECT_EQ(to_string(parser.peek_nth_token_ref(2)), "c");
  EXPECT_EQ(to_string(parser.next_token()), "a");
  EXPECT_EQ(to_string(parser.next_token()), "b");
  parser.prev_token();
  EXPECT_EQ(to_string(parser.peek_token_ref()), "b");
  EXPECT_EQ(to_string(parser.peek_nth_token_ref(1)), "c");
  EXPECT_EQ(parser.peek_nth_token_ref(2), EOF_TOKEN);
  parser.prev_token();
  EXPECT_EQ(parser.index(), 0u);
  EXPECT_TRUE(parser.consume_token(Token::make_word("a", std::nullopt)));
  EXPECT_TRUE(parser.consume_token(Token::make_word("b", std::nullopt)));
  const TokenWithSpan& c = parser.next_token();
  EXPECT_EQ(to_debug_string(c.span), "Span(Location(3,2)..Location(3,3))");
  EXPECT_EQ(parser.next_token(), EOF_TOKEN);
  parser.prev_token();
  // The read above went one past the end, and one step back still leaves the parser at the end and
  // not on c. Comparing addresses shows that the shared end token itself is returned.
  EXPECT_EQ(&parser.peek_token_ref(), &EOF_TOKEN);
}

// A moved parser reads the tokens it owns, and a text that fails to tokenize
// leaves none of the previous text's tokens to read.
TEST(Navigation, AMovedParserReadsItsOwnTokensAndAFailedLoadLeavesNone) {
  // The parser owns its list and also reads through it, so a move has to carry both. Reading both
  // words to the end from the new object shows that they still belong together.
  Parser first = loaded_parser(postgres(), "a b");
  Parser moved(std::move(first));
  EXPECT_TRUE(moved.consume_token(Token::make_word("a", std::nullopt)));
  EXPECT_TRUE(moved.consume_token(Token::make_word("b", std::nullopt)));
  EXPECT_EQ(moved.next_token(), EOF_TOKEN);

  // The string is never closed, so tokenizing fails. The word x before it must not remain
  // readable, and the index must be back at 0.
  EXPECT_FALSE(moved.load_sql("x 'open").ok());
  EXPECT_EQ(moved.tokens().size(), 0u);
  EXPECT_EQ(moved.index(), 0u);
  EXPECT_EQ(&moved.peek_token_ref(), &EOF_TOKEN);
}

// A caller's tokens are parsed where they lie: a run of a longer list reads as
// its own text, and the tokens after the run are past its end.
TEST(ParseTokens, ARunOfAListReadsAsItsOwnText) {
  const std::string text = "SELECT 1; SELECT 'it''s', x FROM t WHERE y = 2; DROP TABLE u; SELECT";
  // The list is tokenized once and must outlive all the runs below, which refer to it instead of
  // holding copies.
  auto tokenized = Tokenizer(postgres(), text, true).tokenize_with_location();
  ASSERT_TRUE(tokenized.ok());
  const TokenList& tokens = tokenized.value();
  std::vector<std::size_t> semicolons;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i].token.kind == TokenKind::SemiColon) semicolons.push_back(i);
  }
  // The table below indexes this vector up to 2, so a wrong count has to stop the test first.
  ASSERT_EQ(semicolons.size(), 3u);
  // A run goes from first up to but not including end, and same_as is the text that must parse to
  // the same outcome.
  struct Case {
    std::size_t first;
    std::size_t end;
    std::string_view same_as;
  };
  // Blanks count as tokens, which explains the offset of 7: WHERE, y, the equals sign, 2 and the
  // three blanks between them are cut off. A run may include its closing semicolon or leave it
  // out, and a run of length 0 reads as an empty text.
  const Case cases[] = {
      {0, semicolons[0], "SELECT 1"},
      {semicolons[0] + 1, semicolons[1], "SELECT 'it''s', x FROM t WHERE y = 2"},
      // Cut inside the statement: what follows in the list is not read.
      {semicolons[0] + 1, semicolons[1] - 7, "SELECT 'it''s', x FROM t"},
      {semicolons[1] + 1, semicolons[2] + 1, "DROP TABLE u;"},
      {0, semicolons[1] + 1, "SELECT 1; SELECT 'it''s', x FROM t WHERE y = 2;"},
      {semicolons[2] + 1, tokens.size(), "SELECT"},
      {semicolons[2], semicolons[2], ""},
  };
  for (const Case& c : cases) {
    const Result<std::vector<Statement>> expected = Parser::parse_sql(postgres(), c.same_as);
    // The range wants a start and a length, so the exclusive end is converted by subtraction.
    const Result<std::vector<Statement>> parsed =
        Parser::parse_tokens(postgres(), TokenRange(tokens, c.first, c.end - c.first));
    EXPECT_EQ(error_text(parsed), error_text(expected)) << c.same_as;
    // Statements exist to be compared only if both sides parsed. The line above has already made
    // sure that they succeed or fail alike.
    if (parsed.ok() && expected.ok()) {
      EXPECT_EQ(parsed.value(), expected.value()) << c.same_as;
    }
  }
}

// Reading hands out the list's own tokens, not copies.
TEST(Navigation, ReadsTokensInPlace) {
  Parser parser = loaded_parser(postgres(), "  a_long_identifier_name (");
  const TokenWithSpan& peeked = parser.peek_token_ref();
  // Each of the two leading blanks is a token, so the word has index 2. One more blank follows,
  // which puts the parenthesis at 4.
  EXPECT_EQ(&peeked, &parser.tokens()[2]);
  EXPECT_EQ(&parser.next_token(), &peeked);
  Result<TokenRef> paren = parser.expect_token(TokenKind::LParen);
  ASSERT_TRUE(paren.ok());
  EXPECT_EQ(&paren.value().get(), &parser.tokens()[4]);
}

// IF and NOT match before EXISTS fails, and the index returns to 0 as if nothing had been read. An
// empty list counts as no match, so an optional clause without keywords is not taken as present.
TEST(Navigation, ParseKeywordsIsAllOrNothing) {
  Parser parser = loaded_parser(postgres(), "IF NOT x");
  EXPECT_FALSE(parser.parse_keywords({Keyword::IF, Keyword::NOT, Keyword::EXISTS}));
  EXPECT_EQ(parser.index(), 0u);
  EXPECT_FALSE(parser.parse_keywords(std::span<const Keyword>{}));
  EXPECT_EQ(parser.index(), 0u);
  EXPECT_TRUE(parser.parse_keywords({Keyword::IF, Keyword::NOT}));
  EXPECT_EQ(parser.next_token().token, Token::make_word("x", std::nullopt));
}

// The tokenizer's quoted words carry the same letters as the keyword, so the match has to look at
// the quoting as well. Each dialect uses its own quote style here.
TEST(Navigation, QuotedWordsAreNeverKeywords) {
  struct Case {
    const Dialect& dialect;
    std::string_view sql;
  };
  for (const Case& c : {Case{postgres(), "\"TABLE\""}, Case{mysql(), "`TABLE`"}}) {
    Parser parser = loaded_parser(c.dialect, c.sql);
    EXPECT_FALSE(parser.parse_keyword(Keyword::TABLE)) << c.sql;
    EXPECT_FALSE(parser.parse_one_of_keywords({Keyword::TABLE}).has_value()) << c.sql;
    EXPECT_EQ(parser.index(), 0u);
  }
}

// COPY alone matches in the first attempt, but the comma does not, so the keyword is given back
// too. With no further tokens to match, the peek tests just the keyword.
TEST(Navigation, KeywordWithTokensMatchesWholeSequence) {
  Parser parser = loaded_parser(postgres(), "COPY ( x");
  const Token lparen = Token::of(TokenKind::LParen);
  const Token comma = Token::of(TokenKind::Comma);
  EXPECT_TRUE(parser.peek_keyword_with_tokens(Keyword::COPY, {}));
  // The span covers a single token by its address, so the token must live as long as the call.
  EXPECT_FALSE(parser.parse_keyword_with_tokens(Keyword::COPY, std::span(&comma, 1)));
  EXPECT_EQ(parser.index(), 0u);
  EXPECT_TRUE(parser.parse_keyword_with_tokens(Keyword::COPY, std::span(&lparen, 1)));
  EXPECT_EQ(parser.next_token().token, Token::make_word("x", std::nullopt));
}

TEST(Navigation, ConsumeAndExpectToken) {
  Parser parser = loaded_parser(postgres(), "( x");
  EXPECT_FALSE(parser.consume_token(TokenKind::RParen));
  EXPECT_TRUE(parser.consume_token(TokenKind::LParen));
  Result<TokenRef> missing = parser.expect_token(TokenKind::LParen);
  EXPECT_EQ(error_text(missing), syntax_error("(", "x", " at Line: 1, Column: 3"));
  // The failed expectation did not take x, so a caller can report the error or try something else
  // from the same place.
  EXPECT_EQ(parser.next_token().token, Token::make_word("x", std::nullopt));
}

struct KeywordErrorCase {
  std::string_view sql;
  std::string expected;
};

TEST(Navigation, ExpectedKeywordErrors) {
  Parser table = loaded_parser(postgres(), "VIEW v");
  EXPECT_EQ(error_text(table.expect_keyword(Keyword::TABLE)),
            syntax_error("TABLE", "VIEW", " at Line: 1, Column: 1"));
  EXPECT_EQ(table.index(), 0u);

  // A text of blanks alone counts as ended, so the error has no position. The candidates are
  // listed in the order they were passed, joined by "or".
  Parser at_end = loaded_parser(postgres(), "  ");
  EXPECT_EQ(error_text(at_end.expect_one_of_keywords({Keyword::ALL, Keyword::DISTINCT})),
            syntax_error("one of ALL or DISTINCT", "EOF"));

  // The message prints the keyword with an underscore, just as the enumerator is spelled.
  Parser end_exec = loaded_parser(postgres(), "x");
  EXPECT_EQ(error_text(end_exec.expect_keyword_is(Keyword::END_EXEC)),
            syntax_error("END_EXEC", "x", " at Line: 1, Column: 1"));
}

// The result says which of the candidates matched, and lower case in the text makes no difference.
TEST(Navigation, ExpectOneOfKeywordsTakesTheMatch) {
  Parser parser = loaded_parser(postgres(), "distinct x");
  Result<Keyword> keyword = parser.expect_one_of_keywords({Keyword::ALL, Keyword::DISTINCT});
  ASSERT_TRUE(keyword.ok());
  EXPECT_EQ(keyword.value(), Keyword::DISTINCT);
}

// Each accented letter takes two bytes. Counted in characters, the string fills columns 1 to 4,
// the comma is in column 6 and x in column 8; counted in bytes, x would be in column 10.
TEST(SyntaxErrors, PositionCountsCharactersNotBytes) {
  Parser parser = loaded_parser(postgres(), "'\xC3\xA9\xC3\xA9' , x");
  parser.next_token();
  parser.next_token();
  EXPECT_EQ(to_string(parser.expected("thing", parser.peek_token_ref())),
            syntax_error("thing", "x", " at Line: 1, Column: 8"));
}

// The index is a raw place in the list, so 1 names the line break, which ordinary reading would
// skip. An index far past the end is allowed and reads as the end, without a position.
TEST(SyntaxErrors, ExpectedAtPointsAtExactlyThatToken) {
  Parser parser = loaded_parser(postgres(), "a\n b");
  EXPECT_EQ(to_string(parser.expected_at("thing", 1)),
            syntax_error("thing", "\n", " at Line: 1, Column: 2"));
  EXPECT_EQ(to_string(parser.expected_at("thing", 99)), syntax_error("thing", "EOF"));
}

}  // namespace
}  // namespace qsql::testing
