// Cutting a script into statement chunks: lines, exact texts, what never cuts
// a statement, COPY data blocks and psql meta-command lines.
#include <gtest/gtest.h>

#include <algorithm>

#include "dialect/postgresql.h"
#include "engine/split_statements.h"
#include "lexer/tokenizer.h"

namespace qlint {

void PrintTo(const StatementChunk& chunk, std::ostream* os) {
  *os << "{" << chunk.line << ", \"" << chunk.text.view() << "\", data \"" << chunk.copy_data.view() << "\""
      << (chunk.meta_command ? ", meta" : "") << "}";
}

namespace {

StatementChunk sql(std::uint64_t line, std::string text, std::string copy_data = "") {
  return StatementChunk{line, std::move(text), std::move(copy_data), false};
}
StatementChunk meta_chunk(std::uint64_t line, std::string text, std::string rows = "") {
  return StatementChunk{line, std::move(text), std::move(rows), true};
}

std::vector<StatementChunk> split(std::string_view text) {
  auto result = split_statements(text, qsql::PostgreSqlDialect{});
  if (const auto* error = std::get_if<std::string>(&result)) {
    ADD_FAILURE() << "tokenizer failed: " << *error;
    return {};
  }
  return std::get<std::vector<StatementChunk>>(result);
}

// The chunks as the sink takes them, each checked against its text tokenized
// alone: the same tokens, texts and spans, so that a parse of the handed
// tokens reads what a parse of the text would.
std::vector<StatementChunk> split_with_tokens(std::string_view text) {
  const qsql::PostgreSqlDialect dialect;
  std::vector<StatementChunk> handed;
  const std::optional<std::string> error =
      split_statements(text, dialect, ScriptClient::Psql, [&](StatementChunk chunk, qsql::TokenRange tokens) {
        qsql::TokenList alone;
        if (!chunk.meta_command) {
          EXPECT_FALSE(qsql::Tokenizer(dialect, chunk.text, true).tokenize_with_location_into_buf(alone));
        }
        const std::string_view shown = std::string_view(chunk.text).substr(0, 60);
        EXPECT_EQ(tokens.size(), alone.size()) << shown;
        std::size_t same = 0;
        while (same < std::min(tokens.size(), alone.size()) && tokens[same].token == alone[same].token &&
               tokens[same].span == alone[same].span) {
          ++same;
        }
        EXPECT_EQ(same, std::min(tokens.size(), alone.size())) << "first different token of " << shown;
        handed.push_back(std::move(chunk));
      });
  EXPECT_FALSE(error) << *error;
  return handed;
}

struct SplitCase {
  std::string name;
  std::string text;
  std::vector<StatementChunk> chunks;
  friend void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }
};

class Split : public ::testing::TestWithParam<SplitCase> {};

TEST_P(Split, CutsChunks) { EXPECT_EQ(split(GetParam().text), GetParam().chunks); }

TEST_P(Split, HandsEachChunkTheTokensOfItsTextAlone) {
  EXPECT_EQ(split_with_tokens(GetParam().text), GetParam().chunks);
}

TEST_P(Split, CountBoundCoversEveryChunk) {
  EXPECT_GE(chunk_count_bound(GetParam().text), GetParam().chunks.size());
}

INSTANTIATE_TEST_SUITE_P(
    Statements, Split,
    ::testing::Values(
        SplitCase{"TwoOnOneLine", "SELECT 1; SELECT 2", {sql(1, "SELECT 1"), sql(1, "SELECT 2")}},
        SplitCase{"OnlySemicolons", ";;\n ;", {}},
        SplitCase{"OnlyComments", "-- a\n/* b */\n\n", {}},
        SplitCase{"Empty", "", {}},
        SplitCase{"SemicolonOnItsOwnLine", "\n\nSELECT 1\n;\n", {sql(3, "SELECT 1")}},
        SplitCase{"CommentInsideStays", "SELECT /* x; */ 1 -- y;\n + 2;", {sql(1, "SELECT /* x; */ 1 -- y;\n + 2")}},
        SplitCase{"TrailingCommentsLeftOut", "SELECT 1 -- done\n;SELECT 2/*x*/;", {sql(1, "SELECT 1"), sql(2, "SELECT 2")}},
        SplitCase{"SemicolonsInLiterals",
                  "SELECT 'a;b', \"c;d\", $$e;f$$, $t$g;h$t$;",
                  {sql(1, "SELECT 'a;b', \"c;d\", $$e;f$$, $t$g;h$t$")}},
        SplitCase{"StartsMidLine", "SELECT 1;\nSELECT 2; SELECT\n3", {sql(1, "SELECT 1"), sql(2, "SELECT 2"), sql(2, "SELECT\n3")}},
        SplitCase{"MultiByteCharactersBefore",
                  "SELECT 'żółć', 'ß'; SELECT 'é';",
                  {sql(1, "SELECT 'żółć', 'ß'"), sql(1, "SELECT 'é'")}},
        SplitCase{"CommentLinesOfADump",
                  "--\n-- Name: t; Type: TABLE; Schema: public; Owner: -\n--\n\nCREATE TABLE t (a int);\n",
                  {sql(5, "CREATE TABLE t (a int)")}},
        // Lines that begin with "--" inside a literal, a quoted name or a
        // block comment, which closes before the line's ";".
        SplitCase{"DashesInsideALiteral",
                  "SELECT 'a\n--b'; SELECT 2; SELECT 3",
                  {sql(1, "SELECT 'a\n--b'"), sql(2, "SELECT 2"), sql(2, "SELECT 3")}},
        SplitCase{"DashesInsideAQuotedName",
                  "SELECT \"a\n--b\"; SELECT 2; SELECT 3",
                  {sql(1, "SELECT \"a\n--b\""), sql(2, "SELECT 2"), sql(2, "SELECT 3")}},
        SplitCase{"DashesInsideADollarQuote",
                  "SELECT $t$a\n--b$t$; SELECT 2; SELECT 3",
                  {sql(1, "SELECT $t$a\n--b$t$"), sql(2, "SELECT 2"), sql(2, "SELECT 3")}},
        SplitCase{"DashesInsideABlockComment",
                  "SELECT /* a\n--b */ 1; SELECT 2; SELECT 3",
                  {sql(1, "SELECT /* a\n--b */ 1"), sql(2, "SELECT 2"), sql(2, "SELECT 3")}},
        SplitCase{"StartsAfterACommentMidLine",
                  "SELECT 1; /* é\n */ SELECT 'it''s',\n  x.y -- z\n  , 2 ;",
                  {sql(1, "SELECT 1"), sql(2, "SELECT 'it''s',\n  x.y -- z\n  , 2")}}),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    CopyData, Split,
    ::testing::Values(
        SplitCase{"RowsKeptVerbatim",
                  "COPY t (a, b) FROM stdin;\nit's\t;x\\\\y\n\\N\t$$\n\\.\nSELECT 1;\n",
                  {sql(1, "COPY t (a, b) FROM stdin", "\nit's\t;x\\\\y\n\\N\t$$\n\\.\n"), sql(5, "SELECT 1")}},
        SplitCase{"UpperCaseAndOptions",
                  "copy public.t FROM STDIN WITH (FORMAT csv);\n\"a;\",'\n\\.\n",
                  {sql(1, "copy public.t FROM STDIN WITH (FORMAT csv)", "\n\"a;\",'\n\\.\n")}},
        SplitCase{"EmptyBlock", "COPY t FROM stdin;\n\\.\nSELECT 1", {sql(1, "COPY t FROM stdin", "\n\\.\n"), sql(3, "SELECT 1")}},
        SplitCase{"CarriageReturnLines",
                  "COPY t FROM stdin;\r\n1\r\n\\.\r\nSELECT 1;",
                  {sql(1, "COPY t FROM stdin", "\r\n1\r\n\\.\r\n"), sql(4, "SELECT 1")}},
        SplitCase{"BlockRunsToTheEnd", "COPY t FROM stdin;\n1\t'", {sql(1, "COPY t FROM stdin", "\n1\t'")}},
        SplitCase{"ToStdoutHasNoData", "COPY t TO stdout;\nSELECT 1;", {sql(1, "COPY t TO stdout"), sql(2, "SELECT 1")}},
        SplitCase{"ToStdinHasNoData",
                  "COPY t TO STDIN;\nSELECT 1;\nCREATE TABLE x (id serial);\n",
                  {sql(1, "COPY t TO STDIN"), sql(2, "SELECT 1"), sql(3, "CREATE TABLE x (id serial)")}},
        SplitCase{"FromStdinInsideAQueryIsNoData",
                  "COPY (SELECT 1 FROM stdin) TO stdout;\nSELECT 2;",
                  {sql(1, "COPY (SELECT 1 FROM stdin) TO stdout"), sql(2, "SELECT 2")}},
        SplitCase{"TwoBlocks",
                  "COPY a FROM stdin;\n1\n\\.\n\nCOPY b FROM stdin;\n2\n\\.\n",
                  {sql(1, "COPY a FROM stdin", "\n1\n\\.\n"), sql(5, "COPY b FROM stdin", "\n2\n\\.\n")}},
        // psql runs the statements after the ";" once the block is read: they
        // are chunks of their own, after the COPY, and the block begins after
        // the last of them, with whatever trails it on the line.
        SplitCase{"StatementsAfterTheSemicolon",
                  "COPY t (a) FROM stdin; CREATE INDEX i ON t (a);SELECT 1; -- x\n1\n\\.\nSELECT 2;\n",
                  {sql(1, "COPY t (a) FROM stdin", " -- x\n1\n\\.\n"), sql(1, "CREATE INDEX i ON t (a)"),
                   sql(1, "SELECT 1"), sql(4, "SELECT 2")}},
        SplitCase{"StatementAfterTheSemicolonWithCarriageReturns",
                  "COPY t FROM stdin; SELECT 1;\r\n1\r\n\\.\r\n",
                  {sql(1, "COPY t FROM stdin", "\r\n1\r\n\\.\r\n"), sql(1, "SELECT 1")}},
        // A statement that the line leaves open, or a second COPY, stays at the
        // head of the block as written.
        SplitCase{"OpenStatementAfterTheSemicolonStaysInTheBlock",
                  "COPY t FROM stdin; SELECT 1; SELECT\n1\n\\.\n",
                  {sql(1, "COPY t FROM stdin", " SELECT 1; SELECT\n1\n\\.\n")}},
        SplitCase{"SecondCopyAfterTheSemicolonStaysInTheBlock",
                  "COPY t FROM stdin; COPY u FROM stdin;\n1\n\\.\n",
                  {sql(1, "COPY t FROM stdin", " COPY u FROM stdin;\n1\n\\.\n")}}),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    MetaCommands, Split,
    ::testing::Values(
        SplitCase{"RestrictAroundADump",
                  "\\restrict AbC123\n\nSET x = 1;\n\n\\unrestrict AbC123\n",
                  {meta_chunk(1, "\\restrict AbC123"), sql(3, "SET x = 1"), meta_chunk(5, "\\unrestrict AbC123")}},
        SplitCase{"LastLineWithoutLineFeed", "SELECT 1;\n\\unrestrict k", {sql(1, "SELECT 1"), meta_chunk(2, "\\unrestrict k")}},
        SplitCase{"ArgumentThatDoesNotTokenize", "\\echo 'unterminated\nSELECT 1;", {meta_chunk(1, "\\echo 'unterminated"), sql(2, "SELECT 1")}},
        // A ";" on a later line never joins the psql line: the line's end stays.
        SplitCase{"InsideAStatementIsSql", "SELECT 1\n\\x\n;", {sql(1, "SELECT 1\n\\x\n")}},
        SplitCase{"InsideAStatementWithTheSemicolonOnItsLine", "SELECT 1\n\\x;\n", {sql(1, "SELECT 1\n\\x")}},
        SplitCase{"InsideAStatementWithCarriageReturnLineEnds", "SELECT 1\r\n\\x -- c\r\n\r\n;",
                  {sql(1, "SELECT 1\r\n\\x -- c\r\n")}},
        SplitCase{"InsideAStatementBeforeABlockCommentThatRunsOn", "SELECT 1\n\\x /* a\nb */\n;",
                  {sql(1, "SELECT 1\n\\x")}},
        SplitCase{"InsideAStatementAtTheEnd", "SELECT 1\n\\x\n", {sql(1, "SELECT 1\n\\x\n")}},
        SplitCase{"InsideAStatementAtTheEndWithoutALineEnd", "SELECT 1\n\\x", {sql(1, "SELECT 1\n\\x")}},
        SplitCase{"InsideAStatementWithTheNextStatementOnItsLine",
                  "SELECT 1\n\\\\; CREATE TABLE t (id serial);\n\\x\n",
                  {sql(1, "SELECT 1\n\\\\"), sql(2, "CREATE TABLE t (id serial)"), meta_chunk(3, "\\x")}},
        SplitCase{"InsideALiteralIsText",
                  "SELECT $$\n\\restrict\n\\x$$;\n\\connect db\n",
                  {sql(1, "SELECT $$\n\\restrict\n\\x$$"), meta_chunk(4, "\\connect db")}},
        // psql reads a meta-command wherever a statement would begin: after
        // blanks and tabs, and after a statement's ";" on the same line, to
        // the line's end, a ";" in it included.
        SplitCase{"AfterBlanksAndTabs", " \t\\connect db\nSELECT 1;", {meta_chunk(1, "\\connect db"), sql(2, "SELECT 1")}},
        SplitCase{"AfterAStatementOnItsLine",
                  "SELECT 1; \\echo a; b\nSELECT 2;",
                  {sql(1, "SELECT 1"), meta_chunk(1, "\\echo a; b"), sql(2, "SELECT 2")}},
        SplitCase{"AfterEachStatementOfTwoLines",
                  "SELECT 1; \\x\nSELECT 2; \\y",
                  {sql(1, "SELECT 1"), meta_chunk(1, "\\x"), sql(2, "SELECT 2"), meta_chunk(2, "\\y")}},
        SplitCase{"AfterAStatementWithAnArgumentThatDoesNotTokenize",
                  "SELECT 1;\\echo 'open\nSELECT 2;",
                  {sql(1, "SELECT 1"), meta_chunk(1, "\\echo 'open"), sql(2, "SELECT 2")}},
        SplitCase{"InsideAStatementAfterBlanksIsSql", "SELECT 1\n  \\x\n;", {sql(1, "SELECT 1\n  \\x\n")}}),
    [](const auto& info) { return info.param.name; });

// The rows of a \copy ... from stdin are the rows of a COPY block however the
// command is written and wherever on its line it begins: none is read as SQL,
// even one that does not tokenize.
INSTANTIATE_TEST_SUITE_P(
    CopyMetaCommandRows, Split,
    ::testing::Values(
        SplitCase{"LowerCase", "\\copy t from stdin\nit's\n\\.\nSELECT 1;",
                  {meta_chunk(1, "\\copy t from stdin", "\nit's\n\\.\n"), sql(4, "SELECT 1")}},
        SplitCase{"UpperCase", "\\COPY t FROM STDIN\nit's\n\\.\nSELECT 1;",
                  {meta_chunk(1, "\\COPY t FROM STDIN", "\nit's\n\\.\n"), sql(4, "SELECT 1")}},
        SplitCase{"MixedCase", "\\Copy t From Stdin\nSELECT 1;\n\\.\n",
                  {meta_chunk(1, "\\Copy t From Stdin", "\nSELECT 1;\n\\.\n")}},
        SplitCase{"AfterBlanksAndTabs", "\t \\copy t from stdin\n\tx\n\\.\n",
                  {meta_chunk(1, "\\copy t from stdin", "\n\tx\n\\.\n")}},
        SplitCase{"AfterAStatementOnItsLine",
                  "CREATE TABLE u (a text); \\copy u from stdin\nit's\n\\.\nSELECT 1;",
                  {sql(1, "CREATE TABLE u (a text)"), meta_chunk(1, "\\copy u from stdin", "\nit's\n\\.\n"),
                   sql(4, "SELECT 1")}},
        // Only the word copy starts a block: a longer word is another command.
        SplitCase{"AnotherCommandWord", "\\copyx t from stdin\nSELECT 1;",
                  {meta_chunk(1, "\\copyx t from stdin"), sql(2, "SELECT 1")}}),
    [](const auto& info) { return info.param.name; });

TEST(Split, AnUnterminatedLiteralAnywhereFailsTheWholeText) {
  auto result = split_statements("SELECT 1;\nSELECT 2;\nSELECT 'open", qsql::PostgreSqlDialect{});
  ASSERT_TRUE(std::holds_alternative<std::string>(result));
  EXPECT_EQ(std::get<std::string>(result), "Unterminated string literal at Line: 3, Column: 8");
}

TEST(Split, ATokenizerErrorAfterABackslashLineKeepsItsLine) {
  auto result = split_statements("\\restrict k\nSELECT 1;\n\nSELECT 'open", qsql::PostgreSqlDialect{});
  ASSERT_TRUE(std::holds_alternative<std::string>(result));
  EXPECT_EQ(std::get<std::string>(result), "Unterminated string literal at Line: 4, Column: 8");
}

// Large texts are tokenized in pieces; a piece boundary inside a literal or a
// comment must not change a single chunk.
TEST(Split, PiecesOfALargeTextCutNothing) {
  std::string text;
  std::vector<StatementChunk> expected;
  std::uint64_t line = 1;
  for (int i = 0; text.size() < (std::size_t{5} << 20); ++i) {
    const std::string statement = i % 3 == 0   ? "SELECT '" + std::string(70000, 'a') + "\n;b'"
                                  : i % 3 == 1 ? "SELECT /*\n" + std::string(30000, ';') + "\n*/ 1"
                                               : "SELECT $$\n\\x\n$$";
    text += statement + ";\n";
    expected.push_back(sql(line, statement));
    line += static_cast<std::uint64_t>(std::count(statement.begin(), statement.end(), '\n')) + 1;
  }
  EXPECT_EQ(split(text), expected);
}

// A line far longer than a piece is cut inside, after a ";": the chunks, their
// tokens and the columns of those tokens are those of the text read whole,
// whatever a cut would have split (a literal, a comment, a quoted name, a
// character of several bytes, a statement longer than a piece).
TEST(Split, PiecesOfALongLineCutNothing) {
  const std::vector<std::string> kinds{"SELECT 'a;b', \"c;d\" /* ; */, 'é;'",
                                        "SELECT $$;$$, E'\\';', x.y",
                                        "SELECT \\",
                                        "SELECT " + std::string(200000, '1') + "+1"};
  std::string text = "SET a = 1;\nSET b = 2;\n";
  std::vector<StatementChunk> expected{sql(1, "SET a = 1"), sql(2, "SET b = 2")};
  for (int i = 0; text.size() < (std::size_t{3} << 21); ++i) {
    const std::string& statement = kinds[static_cast<std::size_t>(i * 7 % 11) % kinds.size()];
    text += statement + (i % 2 == 0 ? "; " : ";");
    expected.push_back(sql(3, statement));
  }
  text += "SELECT 'end'";
  expected.push_back(sql(3, "SELECT 'end'"));
  EXPECT_EQ(split_with_tokens(text), expected);
  EXPECT_EQ(split(text), expected);
}

// A tokenizer error on a long line keeps its column.
TEST(Split, ATokenizerErrorFarIntoALongLineKeepsItsColumn) {
  std::string text;
  while (text.size() < (std::size_t{1} << 21)) text += "SELECT 'é'; ";
  const std::size_t characters = text.size() - std::count(text.begin(), text.end(), '\xC3');
  text += "SELECT 'open";
  auto result = split_statements(text, qsql::PostgreSqlDialect{});
  ASSERT_TRUE(std::holds_alternative<std::string>(result));
  EXPECT_EQ(std::get<std::string>(result),
            "Unterminated string literal at Line: 1, Column: " + std::to_string(characters + 8));
}

// A statement that runs over a piece boundary takes the tokens of both pieces,
// among them texts the tokenizer had to unescape, which live in the first
// piece's list.
TEST(Split, AStatementAcrossPiecesTakesTheTokensOfEach) {
  std::string statement = "SELECT";
  while (statement.size() < (std::size_t{3} << 19)) statement += "\n  'it''s é', \"a\"\"b\", x.y,";
  statement += " 1";
  const std::string text = "SET a = 1;\n" + statement + ";\n" + statement + ";\n" + statement;
  const auto lines = static_cast<std::uint64_t>(std::count(statement.begin(), statement.end(), '\n')) + 1;
  EXPECT_EQ(split_with_tokens(text), (std::vector<StatementChunk>{sql(1, "SET a = 1"), sql(2, statement),
                                                                  sql(2 + lines, statement), sql(2 + 2 * lines, statement)}));
}

// A statement whose last token ends a piece and whose ";" begins the next
// takes none of the next piece's tokens, and its text ends at its own last
// token.
TEST(Split, AStatementWhoseSemicolonBeginsTheNextPieceTakesOnlyItsOwnTokens) {
  const std::string head = "SELECT 1;\nSELECT\n";
  // The piece budget is 64 KiB: the line of "y" holds its last byte, so the
  // piece ends before the ";".
  const std::size_t budget = std::size_t{1} << 16;
  std::string filler((budget - 2 - head.size()) % 5, ' ');
  if (!filler.empty()) filler.back() = '\n';
  while (head.size() + filler.size() + 5 <= budget - 2) filler += "  x,\n";
  const std::string text = head + filler + "  y\n;\nSELECT 2;\n";
  ASSERT_EQ(text.find("  y\n"), budget - 2);
  const auto x_lines = static_cast<std::size_t>(std::count(filler.begin(), filler.end(), ','));
  std::vector<std::size_t> significant;
  std::vector<qsql::Token> last;
  const std::optional<std::string> error =
      split_statements(text, qsql::PostgreSqlDialect{}, ScriptClient::Psql,
                       [&](StatementChunk, qsql::TokenRange tokens) {
        ASSERT_FALSE(tokens.empty());
        significant.push_back(static_cast<std::size_t>(std::count_if(
            tokens.begin(), tokens.end(), [](const qsql::TokenWithSpan& token) { return !token.token.is_whitespace(); })));
        last.push_back(tokens.back().token);
      });
  EXPECT_FALSE(error);
  ASSERT_GE(significant.size(), 2u);
  EXPECT_EQ(significant[1], 2 + 2 * x_lines);  // SELECT, "x," on each line, y
  EXPECT_EQ(last[1], qsql::Token::make_word("y", std::nullopt));

  // The statement's text ends at its last token too, and the next statement
  // is cut as it stands.
  const std::string statement = "SELECT\n" + filler + "  y";
  const auto lines = static_cast<std::uint64_t>(std::count(statement.begin(), statement.end(), '\n'));
  const std::vector<StatementChunk> expected{sql(1, "SELECT 1"), sql(2, statement), sql(2 + lines + 2, "SELECT 2")};
  EXPECT_EQ(split_with_tokens(text), expected);
  EXPECT_EQ(split(text), expected);
}

// The chunks handed over view the text, which outlives them on either road;
// the list form owns its bytes, since it may outlive the text.
TEST(Split, HandedChunksViewTheTextAndListedOnesOwnTheirBytes) {
  const std::string text = "SELECT 1;\nCOPY t FROM stdin;\n1\n\\.\n\\x\n";
  const auto within_text = [&text](std::string_view bytes) {
    return bytes.data() >= text.data() && bytes.data() + bytes.size() <= text.data() + text.size();
  };
  std::size_t handed = 0;
  const std::optional<std::string> error =
      split_statements(text, qsql::PostgreSqlDialect{}, ScriptClient::Psql,
                       [&](StatementChunk chunk, qsql::TokenRange) {
        EXPECT_TRUE(within_text(chunk.text)) << chunk.text.view();
        if (!chunk.copy_data.empty()) {
          EXPECT_TRUE(within_text(chunk.copy_data));
        }
        ++handed;
      });
  EXPECT_FALSE(error);
  EXPECT_EQ(handed, 3u);
  for (const StatementChunk& chunk : split(text)) {
    EXPECT_FALSE(within_text(chunk.text)) << chunk.text.view();
    if (!chunk.copy_data.empty()) {
      EXPECT_FALSE(within_text(chunk.copy_data));
    }
  }
}

TEST(Split, HandingChunksOverEndsWithTheTokenizerError) {
  const std::optional<std::string> error =
      split_statements("SELECT 1;\nSELECT 'open", qsql::PostgreSqlDialect{}, ScriptClient::Psql,
                       [](StatementChunk, qsql::TokenRange) {});
  EXPECT_EQ(error, "Unterminated string literal at Line: 2, Column: 8");
}

// Backslash lines inside one literal make pieces fail and grow; growth by
// doubling keeps the work near linear instead of one retry per line.
TEST(Split, ManyBackslashLinesInsideOneLiteralFinish) {
  std::string body;
  for (int i = 0; i < 200000; ++i) body += "\\x\n";
  const std::string text = "SELECT $$\n" + body + "$$;\n\\unrestrict k\n";
  const std::vector<StatementChunk> chunks = split(text);
  ASSERT_EQ(chunks.size(), 2u);
  EXPECT_EQ(chunks[1], meta_chunk(200003, "\\unrestrict k"));
}

}  // namespace
}  // namespace qlint
