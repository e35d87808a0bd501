// Transaction blocks over chunk outlines, so that every statement class can be
// shown, DML included, whatever the parser reads today.
#include <gtest/gtest.h>

#include "ast/ast_statements.h"
#include "chunks/parse_postgres.h"
#include "engine/check_chunks.h"
#include "engine/split_statements.h"
#include "engine/transaction_analysis.h"
#include "engine/transaction_split.h"
#include "engine_test_support.h"

namespace qlint::testing {
namespace {

using C = StatementClass;

// One chunk per entry: its text names it, its line is its position + 1.
struct Piece {
  std::string text;
  std::vector<C> classes;
  bool unparsable = false;
};

std::vector<OutputChunk> chunks_of(const std::vector<Piece>& pieces) {
  std::vector<OutputChunk> chunks;
  for (const Piece& piece : pieces) {
    ChunkOutline outline{piece.unparsable ? std::optional<std::string>("bad") : std::nullopt, piece.classes};
    chunks.push_back(OutputChunk{StatementChunk{chunks.size() + 1, piece.text, "", false}, outline});
  }
  return chunks;
}

// The pieces' script after the split, handed to it as the fix road does.
ScriptChunks split_script(const std::vector<Piece>& pieces, std::vector<Diagnostic>& diagnostics) {
  // Script and marks are parallel lists: entry i of one describes entry i of the other, so both
  // must grow together in the same loop.
  ScriptChunks script;
  TransactionMarks marks;
  for (OutputChunk& chunk : chunks_of(pieces)) {
    script.push_back(std::move(chunk.chunk));
    marks.push_back(transaction_mark(std::move(chunk.outline)));
  }
  split_transactions(script, std::move(marks), diagnostics);
  return script;
}

std::vector<std::string> texts_of(const ScriptChunks& chunks) {
  std::vector<std::string> texts;
  for (const StatementChunk& chunk : chunks) texts.emplace_back(chunk.text);
  return texts;
}

// Written in lower case on purpose of comparison: a block that is split ends in an upper-case
// "COMMIT", its last one included, while an untouched block keeps "commit". The copied begins keep
// the text of the original.
const Piece BEGIN{"begin", {C::Open}};
const Piece COMMIT{"commit", {C::Commit}};
Piece ddl(const std::string& name) { return Piece{name, {C::Ddl}}; }
Piece dml(const std::string& name) { return Piece{name, {C::Dml}}; }
Piece other(const std::string& name) { return Piece{name, {C::Other}}; }

// The counts are of statements, not chunks, so a chunk holding two DDL statements adds 2 to the
// first number.
std::string mixed_message(int ddl, int dml) {
  return "Transaction mixes DDL and DML (" + std::to_string(ddl) + " DDL, " + std::to_string(dml) +
         " DML). Quelvo does not allow DDL and DML in the same transaction.";
}

// The expected texts are the whole script after the split, in order, and the rules are the
// reported ones in the order they were reported; an empty list means that nothing may be reported.
struct TransactionSplitCase {
  std::string name;
  std::vector<Piece> pieces;
  std::vector<std::string> texts;
  std::vector<std::string> rules;
  friend void PrintTo(const TransactionSplitCase& c, std::ostream* os) { *os << c.name; }
};

class SplitBlocks : public ::testing::TestWithParam<TransactionSplitCase> {};

TEST_P(SplitBlocks, RewritesTheOutput) {
  std::vector<Diagnostic> diagnostics;
  EXPECT_EQ(texts_of(split_script(GetParam().pieces, diagnostics)), GetParam().texts);
  std::vector<std::string> rules;
  for (const Finding& finding : findings_of(diagnostics)) rules.push_back(finding.rule);
  EXPECT_EQ(rules, GetParam().rules);
}

// In the mixed case i1, c and i2 each end up between their own begin and COMMIT, so five pieces
// become nine. Blocks stay as written, with no report, when they hold a single DDL and no DML,
// hold only DML, never close or end in a rollback. The chunk "b-and-commit" counts only as the
// commit, which leaves one DDL in its block and so nothing to split. After the unparsable piece
// the first block is left alone, and the next begin starts a block that is split as usual.
INSTANTIATE_TEST_SUITE_P(
    Blocks, SplitBlocks,
    ::testing::Values(
        TransactionSplitCase{"MixedMakesThreeBlocks",
                  {BEGIN, dml("i1"), ddl("c"), dml("i2"), COMMIT},
                  {"begin", "i1", "COMMIT", "begin", "c", "COMMIT", "begin", "i2", "COMMIT"},
                  {"mixed_ddl_dml_transaction"}},
        TransactionSplitCase{"MultiAndMixedBothReported",
                  {other("x"), BEGIN, ddl("a"), dml("i"), ddl("b"), COMMIT, other("y")},
                  {"x", "begin", "a", "COMMIT", "begin", "i", "COMMIT", "begin", "b", "COMMIT", "y"},
                  {"multi_ddl_transaction", "mixed_ddl_dml_transaction"}},
        TransactionSplitCase{"OneDdlWithoutDml", {BEGIN, other("s"), ddl("a"), other("t"), COMMIT},
                  {"begin", "s", "a", "t", "commit"}, {}},
        TransactionSplitCase{"DmlOnly", {BEGIN, dml("i"), dml("j"), COMMIT}, {"begin", "i", "j", "commit"}, {}},
        TransactionSplitCase{"NeverClosed", {BEGIN, ddl("a"), ddl("b")}, {"begin", "a", "b"}, {}},
        TransactionSplitCase{"ChunkClassedOnceCommitFirst",
                  {BEGIN, ddl("a"), Piece{"b-and-commit", {C::Ddl, C::Commit}}},
                  {"begin", "a", "b-and-commit"},
                  {}},
        TransactionSplitCase{"RollbackAmongCloses", {BEGIN, ddl("a"), ddl("b"), Piece{"rb", {C::Rollback}}},
                  {"begin", "a", "b", "rb"}, {}},
        TransactionSplitCase{"GivenUpBlockScansOnFromItsBegin",
                  {BEGIN, ddl("a"), Piece{"bad", {}, true}, BEGIN, ddl("b"), ddl("c"), COMMIT},
                  {"begin", "a", "bad", "begin", "b", "COMMIT", "begin", "c", "COMMIT"},
                  {"parse_error", "multi_ddl_transaction"}},
        TransactionSplitCase{"SecondBlockAfterASplit",
                  {BEGIN, ddl("a"), ddl("b"), COMMIT, BEGIN, dml("i"), ddl("c"), COMMIT},
                  {"begin", "a", "COMMIT", "begin", "b", "COMMIT", "begin", "i", "COMMIT", "begin", "c", "COMMIT"},
                  {"multi_ddl_transaction", "mixed_ddl_dml_transaction"}}),
    [](const auto& info) { return info.param.name; });

TEST(SplitBlocks, BeginAndCommitCopiesCarryTheBeginLine) {
  std::vector<Diagnostic> diagnostics;
  std::vector<std::uint64_t> lines;
  for (const StatementChunk& chunk : split_script({other("x"), BEGIN, ddl("a"), ddl("b"), COMMIT}, diagnostics)) {
    lines.push_back(chunk.line);
  }
  EXPECT_EQ(lines, (std::vector<std::uint64_t>{1, 2, 3, 2, 2, 4, 2}));
  ASSERT_EQ(diagnostics.size(), 1u);
  EXPECT_EQ(diagnostics[0].line, 2u);
  EXPECT_EQ(diagnostics[0].preview, "begin");
}

// A chunk counts once in a block, by the first of close, open, DDL and DML it
// holds, but opens a block whenever it holds an open.
TEST(SplitBlocks, MarksEachChunkByTheClassThatCounts) {
  struct Case {
    std::string name;
    ChunkOutline outline;
    StatementClass counted;
    bool opens;
  };
  // Most cases list the class that wins after the one it beats, so taking the first class in the
  // list would fail. CommitBeforeOpen shows the two results parting: the chunk counts as Commit
  // and still opens a block.
  const Case cases[] = {
      {"NoStatement", {std::nullopt, {}}, C::Other, false},
      {"OtherOnly", {std::nullopt, {C::Other, C::Other}}, C::Other, false},
      {"CommitBeforeOpen", {std::nullopt, {C::Open, C::Commit}}, C::Commit, true},
      {"RollbackBeforeDdl", {std::nullopt, {C::Ddl, C::Rollback}}, C::Rollback, false},
      {"OpenBeforeDdl", {std::nullopt, {C::Ddl, C::Open}}, C::Open, true},
      {"DdlBeforeDml", {std::nullopt, {C::Dml, C::Other, C::Ddl}}, C::Ddl, false},
      {"DmlBeforeOther", {std::nullopt, {C::Other, C::Dml}}, C::Dml, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TransactionMark mark = transaction_mark(c.outline);
    EXPECT_EQ(mark.counted, c.counted);
    EXPECT_EQ(mark.opens, c.opens);
    EXPECT_EQ(mark.parse_error, nullptr);
  }
  // The outline is a temporary that is gone after this line, so reading the message below also
  // requires the mark to keep it alive by itself.
  const TransactionMark unparsed = transaction_mark(ChunkOutline{"syntax error at end", {}});
  ASSERT_NE(unparsed.parse_error, nullptr);
  EXPECT_EQ(*unparsed.parse_error, "syntax error at end");
}

TEST(AnalyseTransactions, CountsStatementsAndReportsMultiBeforeMixed) {
  std::vector<Diagnostic> diagnostics;
  TransactionAnalysis analysis;
  // The same analysis object must see the chunks one by one in script order, since a block's
  // statements arrive over several calls.
  for (const OutputChunk& chunk : chunks_of({other("x"), BEGIN, Piece{"two", {C::Ddl, C::Ddl}}, dml("i"), COMMIT})) {
    analysis.see(chunk, diagnostics);
  }
  const std::vector<Finding> findings = findings_of(diagnostics);
  ASSERT_EQ(findings.size(), 2u);
  EXPECT_EQ(findings[0].rule, "multi_ddl_transaction");
  EXPECT_EQ(findings[1], (Finding{"mixed_ddl_dml_transaction", 2, mixed_message(2, 1), unfixable()}));
  EXPECT_EQ(diagnostics[1].preview, "begin");
}

// What the one chunk loop hands on to each road's transaction pass.
std::vector<ParsedChunk> parsed_script(const std::string& sql) {
  // std::get throws if the split gave its other alternative instead of chunks, so a script that
  // cannot be split fails the test here.
  auto split = split_statements(sql, postgres_dialect());
  return parse_chunks(std::move(std::get<std::vector<StatementChunk>>(split)));
}

// The default comparison covers text, classes and the error flag, but a failure prints only the
// text; two entries that print alike can still differ in the other two.
struct HandedOn {
  std::string text;
  std::vector<StatementClass> classes;
  bool parse_error = false;
  bool operator==(const HandedOn&) const = default;
  friend void PrintTo(const HandedOn& h, std::ostream* os) { *os << h.text; }
};

std::vector<HandedOn> handed_on(Road road) {
  std::vector<Diagnostic> diagnostics;
  std::vector<HandedOn> out;
  // The string made from this literal lives until the whole call ends, callbacks included. Each
  // callback copies the chunk's text into a string of its own, so the returned list does not
  // depend on the script. The diagnostics are collected but not compared.
  check_chunks(parsed_script("SET a = 1;\nbegin   isolation level serializable;\nFROBNICATE x;"), road, diagnostics,
               [&out](OutputChunk chunk) {
                 out.push_back(HandedOn{std::string(chunk.chunk.text), chunk.outline.classes,
                                        chunk.outline.parse_error.has_value()});
               });
  return out;
}

// The lint road keeps every chunk as written; the fix road writes the one it
// fixed as rendered. Both outline the same statements.
TEST(CheckChunks, EachRoadHandsOnEveryChunkWithItsOutline) {
  // The lint road keeps the three spaces and the lower case of the begin. The statement that does
  // not parse is handed on too, with no classes and its error flag set, so it does not stop the
  // chunks from coming through.
  EXPECT_EQ(handed_on(Road::Lint),
            (std::vector<HandedOn>{{"SET a = 1", {StatementClass::Other}},
                                   {"begin   isolation level serializable", {StatementClass::Open}},
                                   {"FROBNICATE x", {}, true}}));
  // Only the begin differs from the lint road: it is rendered in upper case with single spaces,
  // and SERIALIZABLE has become REPEATABLE READ. Its class is still Open, so the transaction pass
  // sees the same block on both roads.
  EXPECT_EQ(handed_on(Road::Fix),
            (std::vector<HandedOn>{{"SET a = 1", {StatementClass::Other}},
                                   {"BEGIN ISOLATION LEVEL REPEATABLE READ", {StatementClass::Open}},
                                   {"FROBNICATE x", {}, true}}));
}

}  // namespace
}  // namespace qlint::testing
