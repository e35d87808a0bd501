/*
 * Feeds short comment snippets to the tokenizer and compares the token list, written out as text
 * by scan, with the expected one. Each row names its dialect, because PostgreSQL and MySQL differ
 * in where a line comment ends and in whether block comments nest. A comment that is never closed
 * is checked as error text with its position.
 */
#include <gtest/gtest.h>

#include "token_description.h"

namespace qsql::testing {
namespace {

TEST(TokenizerComments, SingleAndMultiLine) {
  // The bar in the expected text parts the opener from the body, which keeps the line break that
  // ended it. PostgreSQL also ends a line comment at a lone \r, so \r\n leaves a Newline token
  // behind; MySQL reads on to \n.
  const ScanCase cases[] = {
      {PG, "-- c", "SingleLineComment(--| c)"},
      {PG, "--\nx", "SingleLineComment(--|\\n) Word(x)"},
      {PG, "--a\r\nb", "SingleLineComment(--|a\\r) Newline Word(b)"},
      {MY, "-- a\r\nb", "SingleLineComment(--| a\\r\\n) Word(b)"},
      {PG, "--a\rb", "SingleLineComment(--|a\\r) Word(b)"},
      {MY, "-- a\rb\nc", "SingleLineComment(--| a\\rb\\n) Word(c)"},
      {MY, "#a\rb", "SingleLineComment(#|a\\rb)"},
      {MY, "--\tx", "SingleLineComment(--|\\tx)"},
      {MY, "#x", "SingleLineComment(#|x)"},
      {PG, "#x", "Sharp Word(x)"},
      {PG, "/* a /* b */ c */", "MultiLineComment( a /* b */ c )"},
      {MY, "/* a /* b */ c */", "MultiLineComment( a /* b ) Space Word(c) Space Mul Div"},
      {PG, "/**/", "MultiLineComment()"},
      {PG, "/*/ x */", "MultiLineComment(/ x )"},
      {PG, "/* a\nb */x", "MultiLineComment( a\\nb ) Word(x)"},
  };
  for (const ScanCase& c : cases) EXPECT_EQ(scan(c.sql, c.input), c.expected) << c.input;
}

// An operator ends where a comment begins, so a statement separator inside the
// comment can never split the statement.
TEST(TokenizerComments, OperatorEndsBeforeComment) {
  // Without this rule "||/" would read as PGCubeRoot and "|/" as PGSquareRoot, and the comment's
  // star would be left over as Mul.
  const ScanCase cases[] = {
      {PG, "a ||/* x; y */ b",
       "Word(a) Space StringConcat MultiLineComment( x; y ) Space Word(b)"},
      {PG, "a |/* x */", "Word(a) Space Pipe MultiLineComment( x )"},
      {PG, "a -/* x */", "Word(a) Space Minus MultiLineComment( x )"},
      {PG, "a %%-- x\nb", "Word(a) Space CustomBinaryOperator(%%) SingleLineComment(--| x\\n) "
                          "Word(b)"},
      {PG, "a #-- x", "Word(a) Space Sharp SingleLineComment(--| x)"},
      {PG, "a ?-- x", "Word(a) Space Question SingleLineComment(--| x)"},
      {PG, "a @-- x", "Word(a) Space AtSign SingleLineComment(--| x)"},
      {PG, "a &-/* x */", "Word(a) Space CustomBinaryOperator(&-) MultiLineComment( x )"},
      {PG, "a <->/* x */", "Word(a) Space TwoWayArrow MultiLineComment( x )"},
  };
  for (const ScanCase& c : cases) EXPECT_EQ(scan(c.sql, c.input), c.expected) << c.input;
}

TEST(TokenizerComments, UnterminatedMultiLine) {
  EXPECT_EQ(scan(PG, "/*abc"),
            "error: Unexpected EOF while in a multi-line comment at Line: 1, Column: 6");
  EXPECT_EQ(scan(PG, "/* /* */\n"),
            "error: Unexpected EOF while in a multi-line comment at Line: 2, Column: 1");
  EXPECT_EQ(scan(MY, "/* /* */"), "MultiLineComment( /* )");
}

}  // namespace
}  // namespace qsql::testing
