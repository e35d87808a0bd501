/*
 * Scans short snippets of words, blanks, numbers and operators and compares the resulting tokens,
 * written as text, with the expected list. Tables of good input go through expect_scans and tables
 * of bad input through expect_errors, which adds the "error: " that scan puts before a failure.
 * Several inputs appear under both dialects with different results, so the dialect in a row
 * matters as much as its text.
 */
#include <gtest/gtest.h>

#include "token_description.h"

namespace qsql::testing {
namespace {

// Checks each row on its own, so one mismatch does not hide the next. The dialect is printed with
// the input because a text such as x.5 stands in the tables once for PostgreSQL and once for
// MySQL.
void expect_scans(const std::vector<ScanCase>& cases) {
  for (const ScanCase& c : cases) {
    EXPECT_EQ(scan(c.sql, c.input), c.expected)
        << (c.sql == Sql::Postgres ? "postgres: " : "mysql: ") << c.input;
  }
}

TEST(TokenizerWords, WordsAndKeywords) {
  // A prefix letter counts only when a quote follows: "U&x" falls apart into a word, an ampersand
  // and a word, and nx, bx and ex stay plain words. MySQL does not take E or U& as a prefix even
  // before a quote, so the string after it is an ordinary one.
  expect_scans({
      {PG, "", ""},
      {PG, "SELECT a1$ FROM _t", "Word(SELECT) Space Word(a1$) Space Word(FROM) Space Word(_t)"},
      {PG, "\xC3\xA9t\xC3\xA9 \xC2\xA0x", "Word(\xC3\xA9t\xC3\xA9) Space Word(\xC2\xA0x)"},
      {MY, "$x @var _x", "Word($x) Space Word(@var) Space Word(_x)"},
      {PG, "U&x", "Word(U) Ampersand Word(x)"},
      {PG, "nx bx ex", "Word(nx) Space Word(bx) Space Word(ex)"},
      {MY, "E'a' U&'a'", "Word(E) SingleQuotedString(a) Space Word(U) Ampersand SingleQuotedString(a)"},
  });
  // The text from scan does not show which keyword a word was matched to, so the tokens are read
  // directly. Index 1 is the space; the quoted word at index 2 must carry NoKeyword, or a quoted
  // name would be taken for syntax.
  auto tokens = Tokenizer(dialect_of(PG), "select \"select\"", true).tokenize();
  ASSERT_TRUE(tokens.ok());
  EXPECT_EQ(tokens.value()[0].word()->keyword, Keyword::SELECT);
  EXPECT_EQ(tokens.value()[2].word()->keyword, Keyword::NoKeyword);
}

TEST(TokenizerWhitespace, BlanksBreaksAndOddCharacters) {
  // A \r\n pair gives one Newline and a lone \r gives one too, so the first row ends in three. The
  // row with a zero byte passes its length, 3, because a string_view built from the bare literal
  // would stop at that byte and lose it.
  expect_scans({
      {PG, " \t\n\r\n\r", "Space Tab Newline Newline Newline"},
      {PG, "\v\f", "Space Space"},
      {PG, std::string_view("\x01\x7F\0", 3), "Char(\\x01) Char(\x7F) Char(\\0)"},
      {PG, "`", "Char(`)"},
      {PG, "\xFF", "Word(\xFF)"},
  });
}

TEST(TokenizerNumbers, DigitsPeriodsExponentsUnderscores) {
  // PostgreSQL starts a new number at a second period, so 1.2.3 gives 1.2 and .3, and it accepts a
  // single underscore between digits, so 1__0 stops after the 1. An exponent needs digits: "1e x"
  // gives the number 1 and the word e. MySQL lets a name begin with digits, which makes 1col one
  // word, and after a word it reads a period as a name step: x.5 is Period and Number(5) there,
  // but Number(.5) under PostgreSQL.
  expect_scans({
      {PG, "a.b", "Word(a) Period Word(b)"},
      {PG, "t._a", "Word(t) Period Word(_a)"},
      // A placeholder takes a name step as a word does.
      {PG, "$1._a $._", "Placeholder($1) Period Word(_a) Space Placeholder($) Period Word(_)"},
      {MY, "?2.1a", "Placeholder(?2) Period Word(1a)"},
      {PG, ".5 . 1. 1.2.3", "Number(.5) Space Period Space Number(1.) Space Number(1.2) Number(.3)"},
      {PG, "1_000 1__0 1_a", "Number(1_000) Space Number(1) Word(__0) Space Number(1) Word(_a)"},
      // An underscore before a letter ends a decimal number, so the number can be written back.
      {PG, "1_c 0x1_c", "Number(1) Word(_c) Space HexStringLiteral(1_c)"},
      {PG, "1.5_5e1_0", "Number(1.5_5e1) Word(_0)"},
      {MY, "1_000", "Word(1_000)"},
      {PG, "0x1F 0X1F 00x1 0x", "HexStringLiteral(1F) Space Number(0) Word(X1F) Space Number(00) "
                               "Word(x1) Space HexStringLiteral()"},
      {PG, "0xA_B", "HexStringLiteral(A_B)"},
      {PG, "1e5 1e+5 1E-5 1e x", "Number(1e5) Space Number(1e+5) Space Number(1E-5) Space "
                                 "Number(1) Word(e) Space Word(x)"},
      {MY, "1ex", "Number(1) Word(ex)"},
      {MY, "1col 123abc", "Word(1col) Space Word(123abc)"},
      {MY, "t.1e5 t.1col", "Word(t) Period Word(1e5) Space Word(t) Period Word(1col)"},
      // After a period an e that starts no exponent stays in the name, whole:
      // a name "5" cut off before it could never be written back.
      {MY, "t.5ESCAPE t.5e&x t.5E", "Word(t) Period Word(5ESCAPE) Space Word(t) Period Word(5e) "
                                    "Ampersand Word(x) Space Word(t) Period Word(5E)"},
      {MY, "1 ..5END", "Number(1) Space Period Word(.5END)"},
      {PG, "10L 10l", "Number(10L) Space Number(10) Word(l)"},
      {MY, "10L 10l", "Word(10L) Space Word(10l)"},
      {MY, "x.5", "Word(x) Period Number(5)"},
      {PG, "x.5", "Word(x) Number(.5)"},
      {PG, "t.1col", "Word(t) Number(.1) Word(col)"},
  });
}

TEST(TokenizerOperators, PostgresOperatorsAndCustomOperators) {
  // PostgreSQL joins operator characters into the longest operator it knows, and a run that
  // matches none becomes a CustomBinaryOperator with its text. Not every run joins: x>-1 holds the
  // custom operator ">-", while x<-1 gives Lt and Minus, and "+++" stays three Plus tokens. A
  // question mark is an operator here, so ?12 is Question and a number, not a placeholder.
  expect_scans({
      {PG, "a<->b a<<|b a&<|b a|&>b a@-@b a##b",
       "Word(a) TwoWayArrow Word(b) Space Word(a) ShiftLeftVerticalBar Word(b) Space Word(a) "
       "AmpersandLeftAngleBracketVerticalBar Word(b) Space Word(a) "
       "VerticalBarAmpersandRightAngleBracket Word(b) Space Word(a) AtDashAt Word(b) Space "
       "Word(a) DoubleSharp Word(b)"},
      {PG, "a <| b", "Word(a) Space ShiftLeftVerticalBar Space Word(b)"},
      {PG, "a!=b a+-b a&>b", "Word(a) Neq Word(b) Space Word(a) Plus Minus Word(b) Space Word(a) "
                             "AmpersandRightAngleBracket Word(b)"},
      {PG, "<=+ <+ @@ +++ %%", "LtEq Plus Space Lt Plus Space AtAt Space Plus Plus Plus Space "
                               "CustomBinaryOperator(%%)"},
      {PG, "x>-1 x<-1", "Word(x) CustomBinaryOperator(>-) Number(1) Space Word(x) Lt Minus Number(1)"},
      {PG, "x @-# y", "Word(x) Space CustomBinaryOperator(@-#) Space Word(y)"},
      {PG, "<|=", "CustomBinaryOperator(<<|=)"},
      {PG, ":: := : == => =", "DoubleColon Space Assignment Space Colon Space DoubleEq Space RArrow "
                              "Space Eq"},
      {PG, "!! != !~ !~* !~~ !~~* !", "DoubleExclamationMark Space Neq Space ExclamationMarkTilde "
                                      "Space ExclamationMarkTildeAsterisk Space "
                                      "ExclamationMarkDoubleTilde Space "
                                      "ExclamationMarkDoubleTildeAsterisk Space ExclamationMark"},
      {PG, "^@ ^ // /", "CaretAt Space Caret Space Div Div Space Div"},
      {PG, "-> ->> - ->>=", "Arrow Space LongArrow Space Minus Space CustomBinaryOperator(->>=)"},
      {PG, "% a%b", "Mod Space Word(a) Mod Word(b)"},
      {PG, "&& & &<", "Overlap Space Ampersand Space AmpersandLeftAngleBracket"},
      {PG, "<= <=> <> <@ << <^ <", "LtEq Space Spaceship Space Neq Space ArrowAt Space ShiftLeft "
                                   "Space LeftAngleBracketCaret Space Lt"},
      {PG, ">= >> >^ >", "GtEq Space ShiftRight Space RightAngleBracketCaret Space Gt"},
      {PG, "|/ ||/ || |>> |", "PGSquareRoot Space PGCubeRoot Space StringConcat Space "
                              "VerticalBarShiftRight Space Pipe"},
      {PG, "~* ~~* ~~ ~= ~", "TildeAsterisk Space DoubleTildeAsterisk Space DoubleTilde Space "
                             "TildeEqual Space Tilde"},
      {PG, "# #-x #> #>> #", "Sharp Space HashMinus Word(x) Space HashArrow Space HashLongArrow "
                             "Space Sharp"},
      {PG, "?# ?& ?- ?-| ?| ?|| ? ?12", "QuestionMarkSharp Space QuestionAnd Space "
                                        "QuestionMarkDash Space QuestionMarkDashVerticalBar "
                                        "Space QuestionPipe Space QuestionMarkDoubleVerticalBar "
                                        "Space Question Space Question Number(12)"},
      {PG, "@ @> @? @'x'", "AtSign Space AtArrow Space AtQuestion Space AtSign SingleQuotedString(x)"},
      {PG, "@x", "AtSign Word(x)"},
      {PG, "( ) [ ] { } , ; \\ * +", "LParen Space RParen Space LBracket Space RBracket Space "
                                    "LBrace Space RBrace Space Comma Space SemiColon Space "
                                    "Backslash Space Mul Space Plus"},
      {PG, "$1 $name $ $a.b", "Placeholder($1) Space Placeholder($name) Space Placeholder($) "
                              "Space Placeholder($a) Period Word(b)"},
  });
}

TEST(TokenizerOperators, MySqlOperators) {
  // MySQL rows show no custom operators: ">-" splits into Gt and Minus, and "%%" into two Mod
  // tokens. Two dashes open a comment only when a blank follows, so "--x" and a bare "--" are
  // minus signs. An @ directly before a name belongs to the word, while before a quote it stands
  // alone.
  expect_scans({
      {MY, "x>-1", "Word(x) Gt Minus Number(1)"},
      {MY, "@var @@version.x", "Word(@var) Space Word(@@version) Period Word(x)"},
      {MY, "@'x' @@ @", "AtSign SingleQuotedString(x) Space AtAt Space AtSign"},
      {MY, "? ?12 ?\xD9\xA3", "Placeholder(?) Space Placeholder(?12) Space Placeholder(?\xD9\xA3)"},
      {MY, "--x", "Minus Minus Word(x)"},
      {MY, "--", "Minus Minus"},
      {MY, "|> |& ~= <-> &<", "Pipe Gt Space Pipe Ampersand Space Tilde Eq Space Lt Arrow "
                              "Space Ampersand Lt"},
      {MY, "%%", "Mod Mod"},
  });
}

struct ErrorCase {
  Sql sql;
  std::string_view input;
  // The message without the leading "error: ", which expect_errors puts in front.
  std::string_view expected;
};

void expect_errors(const std::vector<ErrorCase>& cases) {
  for (const ErrorCase& c : cases) {
    EXPECT_EQ(scan(c.sql, c.input), "error: " + std::string(c.expected)) << c.input;
  }
}

TEST(TokenizerOperators, Errors) {
  // "|>", "|&" and "@-" are only beginnings of operators such as "|>>", "|&>" and "@-@", so
  // stopping there is an error. It is placed just past the characters read: in "a |> b" these are
  // columns 3 and 4, hence column 5. For "._a" the message names the underscore but gives the
  // column of the period; after a word the same text is a name step and scans.
  expect_errors({
      {PG, "._a", "Unexpected character '_' at Line: 1, Column: 1"},
      {PG, " ._a", "Unexpected character '_' at Line: 1, Column: 2"},
      {PG, "a |> b", "Expected a valid binary operator after '|>' at Line: 1, Column: 5"},
      {PG, "a |& b", "Expected a valid binary operator after '|&' at Line: 1, Column: 5"},
      {PG, "x @- y", "Expected a valid binary operator after '@-' at Line: 1, Column: 5"},
  });
}

}  // namespace
}  // namespace qsql::testing
