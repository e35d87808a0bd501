// The fix road on whole texts: which chunks keep their source text, which are
// rendered, how the script is joined, and what survives verbatim (COPY data,
// meta-command lines, chunks that do not parse).
#include <gtest/gtest.h>

#include "ast/statement.h"
#include "engine_test_support.h"
#include "parse_postgres.h"
#include "fix_chunks.h"
#include "lint.h"

namespace qlint::testing {
namespace {

// Feeds SQL scripts to fix_sql and compares the returned script and diagnostics with exact
// expectations. The parameterized fixture looks at the script text alone: a FixCase pairs an input
// with its full expected output, and the instantiations group cases by the rule they pin down. The
// single tests that follow look at the findings: their order, their line numbers and their
// agreement with lint_sql. The last two bypass the splitting of text and pass StatementChunk
// vectors straight to fix_chunks and render_statements.
struct FixCase {
  std::string name;
  std::string sql;
  std::string fixed_sql;
  // GoogleTest finds this friend by argument-dependent lookup, so a failing case shows its name
  // instead of a dump of the struct.
  friend void PrintTo(const FixCase& c, std::ostream* os) { *os << c.name; }
};

class Fix : public ::testing::TestWithParam<FixCase> {};

// Compares the whole string, so blank lines, semicolons and the final newline count as much as the
// SQL. Diagnostics are ignored here.
TEST_P(Fix, WritesTheFixedScript) { EXPECT_EQ(fix_sql(GetParam().sql).fixed_sql, GetParam().fixed_sql); }

INSTANTIATE_TEST_SUITE_P(
    Assembly, Fix,
    ::testing::Values(
        FixCase{"UntouchedStatementsKeepTheirText", "SET a = /* one */ 1 /* gone */; -- gone\n/* gone */ SHOW  a;",
                "SET a = /* one */ 1;\n\nSHOW  a;\n"},
        FixCase{"Empty", "", ""},
        FixCase{"OnlyComments", "-- nothing\n", ""},
        FixCase{"FixedStatementIsRendered", "SET a = 1;\nbegin   isolation level serializable;",
                "SET a = 1;\n\nBEGIN ISOLATION LEVEL REPEATABLE READ;\n"},
        FixCase{"AccessModeKept", "START TRANSACTION ISOLATION LEVEL READ COMMITTED, READ WRITE",
                "START TRANSACTION ISOLATION LEVEL REPEATABLE READ, READ WRITE;\n"},
        FixCase{"SessionCharacteristics", "SET SESSION CHARACTERISTICS AS TRANSACTION ISOLATION LEVEL SERIALIZABLE",
                "SET SESSION CHARACTERISTICS AS TRANSACTION ISOLATION LEVEL REPEATABLE READ;\n"},
        FixCase{"UnfixableStatementKeepsItsText", "SET  TRANSACTION  ISOLATION LEVEL SERIALIZABLE;",
                "SET  TRANSACTION  ISOLATION LEVEL SERIALIZABLE;\n"},
        FixCase{"UnparsableChunkAsWritten", "SET a = 1;\nFROBNICATE /* y */ x;", "SET a = 1;\n\nFROBNICATE /* y */ x;\n"},
        FixCase{"TokenizerFailureGivesTheInputBack", "SET a = 1;\nSET b = 'x", "SET a = 1;\nSET b = 'x"}),
    [](const auto& info) { return info.param.name; });

// The rows hold quotes, semicolons and $$ that would upset ordinary tokenizing, so they must pass
// through as data up to the "\." line. Neither that line nor a meta-command gets a semicolon, yet
// the blank line before the next chunk is still added.
INSTANTIATE_TEST_SUITE_P(
    Verbatim, Fix,
    ::testing::Values(
        FixCase{"CopyRowsByteForByte",
                "COPY t (a, b) FROM stdin;\nit's\t;semi;\n\\N\tback\\\\slash\ttab\t\n\"q\"\t$$\n\\.\nSET a = 1;\n",
                "COPY t (a, b) FROM stdin;\nit's\t;semi;\n\\N\tback\\\\slash\ttab\t\n\"q\"\t$$\n\\.\n\nSET a = 1;\n"},
        FixCase{"CopyAsLastStatement", "SET a = 1;\nCOPY t FROM stdin;\n1\n\\.\n",
                "SET a = 1;\n\nCOPY t FROM stdin;\n1\n\\.\n"},
        FixCase{"MetaCommandLines", "\\restrict K\n\nSET a = 1;\n\n\\unrestrict K\n",
                "\\restrict K\n\nSET a = 1;\n\n\\unrestrict K\n"}),
    [](const auto& info) { return info.param.name; });

// A committed block with two or more DDL statements is cut so that each DDL stands alone, and runs
// of other statements share a block: DROP a, SET x, SHOW x, DROP b, SET y becomes four blocks.
// COMMENT ON counts as DDL. Each new block repeats the opening text but closes with COMMIT, even
// where the input said "end". ROLLBACK, a single DDL or an unparsable chunk leaves the block
// whole.
INSTANTIATE_TEST_SUITE_P(
    TransactionSplit, Fix,
    ::testing::Values(
        FixCase{"TwoDdlEachInItsOwnBlock", "BEGIN;\nCOMMENT ON TABLE a IS 'x';\nDROP TABLE b;\nCOMMIT;",
                "BEGIN;\n\nCOMMENT ON TABLE a IS 'x';\n\nCOMMIT;\n\nBEGIN;\n\nDROP TABLE b;\n\nCOMMIT;\n"},
        FixCase{"BeginCopiesRepeatTheOpeningText", "start transaction read write;\nDROP TABLE a;\nDROP TABLE b;\nend;",
                "start transaction read write;\n\nDROP TABLE a;\n\nCOMMIT;\n\n"
                "start transaction read write;\n\nDROP TABLE b;\n\nCOMMIT;\n"},
        FixCase{"OthersBetweenDdlStayTogether", "BEGIN;\nDROP TABLE a;\nSET x = 1;\nSHOW x;\nDROP TABLE b;\nSET y = 2;\nCOMMIT;",
                "BEGIN;\n\nDROP TABLE a;\n\nCOMMIT;\n\nBEGIN;\n\nSET x = 1;\n\nSHOW x;\n\nCOMMIT;\n\n"
                "BEGIN;\n\nDROP TABLE b;\n\nCOMMIT;\n\nBEGIN;\n\nSET y = 2;\n\nCOMMIT;\n"},
        FixCase{"SecondBeginRemoved", "BEGIN;\nDROP TABLE a;\nBEGIN;\nDROP TABLE b;\nCOMMIT;",
                "BEGIN;\n\nDROP TABLE a;\n\nCOMMIT;\n\nBEGIN;\n\nDROP TABLE b;\n\nCOMMIT;\n"},
        FixCase{"RollbackBlockUnchanged", "BEGIN;\nDROP TABLE a;\nDROP TABLE b;\nROLLBACK;",
                "BEGIN;\n\nDROP TABLE a;\n\nDROP TABLE b;\n\nROLLBACK;\n"},
        FixCase{"OneDdlUnchanged", "BEGIN;\nSET x = 1;\nDROP TABLE a;\nCOMMIT;", "BEGIN;\n\nSET x = 1;\n\nDROP TABLE a;\n\nCOMMIT;\n"},
        FixCase{"UnparsableChunkStopsTheSplit", "BEGIN;\nDROP TABLE a;\nFROBNICATE;\nDROP TABLE b;\nCOMMIT;",
                "BEGIN;\n\nDROP TABLE a;\n\nFROBNICATE;\n\nDROP TABLE b;\n\nCOMMIT;\n"}),
    [](const auto& info) { return info.param.name; });

// Goes with a split finding because the new blocks commit one by one, so a late failure no longer
// undoes the earlier ones.
const std::string MULTI_DDL_DETAIL =
    "Split multi-DDL transaction into individual BEGIN/COMMIT blocks; atomicity guarantee LOST — if a later "
    "statement fails after fix, earlier statements remain committed. Review carefully before applying.";

TEST(FixFindings, SplitIsReportedAfterThePerChunkFindingsWithAWarning) {
  const FixOutput output = fix_sql("BEGIN ISOLATION LEVEL SERIALIZABLE;\nDROP TABLE a;\nDROP TABLE b;\nCOMMIT;");
  const std::vector<Finding> findings = findings_of(output.diagnostics);
  // Must be fatal: the lines below index both findings.
  ASSERT_EQ(findings.size(), 2u);
  EXPECT_EQ(findings[0].rule, "transaction_isolation");
  // The split is reported at the line of BEGIN, here 1, not at the line of the second DDL.
  EXPECT_EQ(findings[1], (Finding{"multi_ddl_transaction", 1,
                                  "Transaction contains 2 DDL statements. Quelvo supports only one DDL statement per "
                                  "transaction.",
                                  warned(MULTI_DDL_DETAIL)}));
  // The copies repeat the opening chunk as fixed.
  EXPECT_EQ(output.fixed_sql,
            "BEGIN ISOLATION LEVEL REPEATABLE READ;\n\nDROP TABLE a;\n\nCOMMIT;\n\n"
            "BEGIN ISOLATION LEVEL REPEATABLE READ;\n\nDROP TABLE b;\n\nCOMMIT;\n");
}

TEST(FixFindings, UnparsableChunkInsideABlockGivesUpTheBlock) {
  const FixOutput output = fix_sql("BEGIN;\nDROP TABLE a;\nFROBNICATE;\nDROP TABLE b;\nCOMMIT;");
  const std::vector<Finding> findings = findings_of(output.diagnostics);
  ASSERT_EQ(findings.size(), 2u);
  // The prefix is exactly 20 characters long; the parser's own wording after it is left open.
  EXPECT_EQ(findings[0].message.substr(0, 20), "Failed to parse SQL:");
  EXPECT_EQ(findings[1].line, 3u);
  EXPECT_TRUE(findings[1].message.starts_with("Cannot parse statement inside transaction: sql parser error: "))
      << findings[1].message;
  EXPECT_TRUE(findings[1].message.ends_with(". Skipping auto-fix for this transaction block.")) << findings[1].message;
}

TEST(FixFindings, LintAndFixReportTheSameChunkFindings) {
  // Mixes a meta-command, an unparsable chunk and isolation statements. The open block holds no
  // DDL, so nothing here calls for a split.
  const std::string sql =
      "\\restrict K\nFROBNICATE;\nBEGIN ISOLATION LEVEL READ COMMITTED;\nSET TRANSACTION READ ONLY;\n"
      "SET default_transaction_isolation = 'serializable';";
  const std::vector<Diagnostic> fixed = fix_sql(sql).diagnostics;
  const std::vector<Diagnostic> linted = lint_sql(sql);
  EXPECT_EQ(findings_of(fixed), findings_of(linted));
  // Guards the loop, which indexes both vectors with one counter.
  ASSERT_EQ(fixed.size(), linted.size());
  for (std::size_t i = 0; i < fixed.size(); ++i) EXPECT_EQ(fixed[i].preview, linted[i].preview);
}

TEST(FixChunks, LinesOfGivenChunksAreTheBase) {
  std::vector<StatementChunk> chunks = {{40, "SET TRANSACTION READ ONLY", "", false},
                                        {7, "BEGIN ISOLATION LEVEL SERIALIZABLE", "", false}};
  const FixOutput output = fix_chunks(std::move(chunks));
  const std::vector<Finding> findings = findings_of(output.diagnostics);
  ASSERT_EQ(findings.size(), 2u);
  EXPECT_EQ(findings[0].line, 40u);
  EXPECT_EQ(findings[1].line, 7u);
  EXPECT_EQ(output.fixed_sql, "SET TRANSACTION READ ONLY;\n\nBEGIN ISOLATION LEVEL REPEATABLE READ;\n");
}

TEST(RenderStatements, OneChunkPerStatementAtTheGivenLine) {
  // A chunk already in the vector shows that render_statements appends and leaves earlier entries
  // alone.
  std::vector<StatementChunk> chunks = {{1, "SHOW a", "", false}};
  auto statements = parse_postgres("set  b = 2; begin");
  ASSERT_TRUE(statements.ok());
  ASSERT_TRUE(render_statements(std::move(statements).value(), 9, chunks).ok());
  EXPECT_EQ(chunks, (std::vector<StatementChunk>{
                        {1, "SHOW a", "", false}, {9, "SET b = 2", "", false}, {9, "BEGIN", "", false}}));
}

}  // namespace
}  // namespace qlint::testing
