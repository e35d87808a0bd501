// The data block after COPY ... FROM STDIN is one token, whatever its rows
// hold; every other statement's next lines, COPY ... TO STDIN's too, are SQL.

#include <gtest/gtest.h>

#include "token_description.h"

namespace qsql::testing {
namespace {

// A row carries no dialect, since the loop below scans the whole table as PostgreSQL.
struct CopyDataCase {
  std::string_view input;
  std::string_view expected;
};

TEST(TokenizerCopyData, TheBlockAfterCopyStdinIsOneToken) {
  // The block begins after the line break that follows the semicolon; blanks or a line comment
  // before it stay tokens of their own. It runs through the \. line and that line's break, or to
  // the end of the input when no such line comes, as in the second row. With nothing after the
  // semicolon no CopyData token appears. A quoted 'stdin', a FROM stdin inside parentheses and one
  // in a SELECT start no block.
  const CopyDataCase cases[] = {
      {"COPY t FROM stdin;\nx'y\n\\.\nEND",
       "Word(COPY) Space Word(t) Space Word(FROM) Space Word(stdin) SemiColon Newline "
       "CopyData(x'y\\n\\.\\n) Word(END)"},
      {"copy t from STDIN with (format text);\n$$ -- /*",
       "Word(copy) Space Word(t) Space Word(from) Space Word(STDIN) Space Word(with) Space LParen "
       "Word(format) Space Word(text) RParen SemiColon Newline CopyData($$ -- /*)"},
      {"COPY t FROM STDIN; -- rows\n1\n\\.",
       "Word(COPY) Space Word(t) Space Word(FROM) Space Word(STDIN) SemiColon Space "
       "SingleLineComment(--| rows\\n) CopyData(1\\n\\.)"},
      {"COPY t FROM stdin;\r\n1\r\n\\.\r\nx",
       "Word(COPY) Space Word(t) Space Word(FROM) Space Word(stdin) SemiColon Newline "
       "CopyData(1\\r\\n\\.\\r\\n) Word(x)"},
      {"COPY t FROM stdin;", "Word(COPY) Space Word(t) Space Word(FROM) Space Word(stdin) SemiColon"},
      {"COPY t TO STDIN;\nSELECT 1;",
       "Word(COPY) Space Word(t) Space Word(TO) Space Word(STDIN) SemiColon Newline Word(SELECT) Space "
       "Number(1) SemiColon"},
      {"COPY t TO STDOUT;\nx", "Word(COPY) Space Word(t) Space Word(TO) Space Word(STDOUT) SemiColon Newline Word(x)"},
      {"COPY t FROM 'stdin';\nx",
       "Word(COPY) Space Word(t) Space Word(FROM) Space SingleQuotedString(stdin) SemiColon Newline "
       "Word(x)"},
      {"COPY (SELECT a FROM stdin) TO STDOUT;\nx",
       "Word(COPY) Space LParen Word(SELECT) Space Word(a) Space Word(FROM) Space Word(stdin) "
       "RParen Space Word(TO) Space Word(STDOUT) SemiColon Newline Word(x)"},
      {"SELECT 1 FROM stdin;\nx",
       "Word(SELECT) Space Number(1) Space Word(FROM) Space Word(stdin) SemiColon Newline Word(x)"},
  };
  // EXPECT_EQ lets the remaining rows run after a mismatch, and the streamed input tells which row
  // failed.
  for (const CopyDataCase& c : cases) EXPECT_EQ(scan(Sql::Postgres, c.input), c.expected) << c.input;
}

}  // namespace
}  // namespace qsql::testing
