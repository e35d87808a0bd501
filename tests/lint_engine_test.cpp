// The lint road on whole texts: tokenizer failures, unparsable chunks, meta-
// command lines, transaction blocks and the isolation and SET rules. The DDL
// statements are ones no per-statement rule reports: COMMENT ON and DROP
// TABLE.
#include <gtest/gtest.h>

#include <cstddef>
#include <limits>

#include "cli/allocator_settings.h"
#include "engine/lint.h"
#include "engine_test_support.h"

namespace qlint::testing {
namespace {

// Follows "Changed isolation level from <level>" in the detail, so it has to start with a space.
const std::string ISOLATION_DETAIL_TAIL =
    " to REPEATABLE READ — this changes the transaction's concurrency semantics (e.g. SERIALIZABLE no longer "
    "prevents the anomalies it guarded against; READ COMMITTED now sees a frozen snapshot and may hit more OCC "
    "aborts); verify the application's correctness assumptions still hold";

Finding isolation(std::uint64_t line, const std::string& level) {
  return Finding{"transaction_isolation", line,
                 "Transaction isolation level " + level +
                     " is not supported in Quelvo. Only REPEATABLE READ is supported.",
                 warned("Changed isolation level from " + level + ISOLATION_DETAIL_TAIL)};
}
Finding set_transaction(std::uint64_t line) {
  return Finding{"set_transaction", line, "SET TRANSACTION is not supported in Quelvo.", unfixable()};
}
// Shares its rule name with set_transaction() and differs in the message. The name is expected in
// the script's own letter case, as in 'Transaction_Isolation'.
Finding set_parameter(std::uint64_t line, const std::string& name) {
  return Finding{"set_transaction", line,
                 "Setting configuration parameter '" + name + "' is not supported in Quelvo.", unfixable()};
}
// The line is that of the statement that opened the block, not of a DDL statement inside it.
Finding multi_ddl(std::uint64_t line, int count) {
  return Finding{"multi_ddl_transaction", line,
                 "Transaction contains " + std::to_string(count) +
                     " DDL statements. Quelvo supports only one DDL statement per transaction.",
                 unfixable()};
}
// Reported under the same rule as a parse failure, but with a warning in place of unfixable(),
// because the command is kept in the output.
Finding meta(std::uint64_t line, const std::string& command) {
  return Finding{"parse_error", line, command + " is a psql meta-command, not SQL.",
                 warned("Kept the psql meta-command " + command + " as written, for psql to run")};
}

const std::string BAD_STATEMENT = "FROBNICATE x";
const std::string BAD_STATEMENT_ERROR = "sql parser error: Expected: an SQL statement, found: FROBNICATE at Line: 1, Column: 1";

struct LintCase {
  std::string name;
  std::string sql;
  std::vector<Finding> findings;
  // Lets GoogleTest print a failing case by its name instead of dumping the parameter's bytes.
  friend void PrintTo(const LintCase& c, std::ostream* os) { *os << c.name; }
};

// The instantiations below run under prefixed names such as Failures/Lint, so the plain TEST(Lint,
// ...) cases further down can share the name without using this fixture.
class Lint : public ::testing::TestWithParam<LintCase> {};

// Compares whole lists, so a missing, extra or swapped finding fails. Previews are not part of a
// Finding and have their own tests below.
TEST_P(Lint, ReportsInOrderOfProduction) { EXPECT_EQ(findings_of(lint_sql(GetParam().sql)), GetParam().findings); }

INSTANTIATE_TEST_SUITE_P(
    Failures, Lint,
    ::testing::Values(
        LintCase{"UnterminatedLiteralIsOneFindingAtLineOne",
                 "SET a = 1;\nSET b = 'x;\n",
                 {{"parse_error", 1, "Failed to tokenize SQL: Unterminated string literal at Line: 2, Column: 9",
                   unfixable()}}},
        LintCase{"UnparsableChunkAtItsLine",
                 "SET a = 1;\n\n" + BAD_STATEMENT + ";\nSET b = 2;",
                 {{"parse_error", 3, "Failed to parse SQL: " + BAD_STATEMENT_ERROR, unfixable()}}},
        LintCase{"UnparsableInsideABlockIsReportedTwice",
                 "BEGIN;\n" + BAD_STATEMENT + ";\nCOMMIT;",
                 {{"parse_error", 2, "Failed to parse SQL: " + BAD_STATEMENT_ERROR, unfixable()},
                  {"parse_error", 2,
                   "Cannot parse statement inside transaction block: " + BAD_STATEMENT_ERROR +
                       ". DDL transaction analysis may be incomplete.",
                   unfixable()}}},
        LintCase{"MetaCommandsAroundADump",
                 "\\restrict Key1\nSET a = 1;\n\\unrestrict Key1\n",
                 {meta(1, "\\restrict"), meta(3, "\\unrestrict")}},
        LintCase{"MetaCommandInsideABlockIsNoParseFailure", "BEGIN;\n\\set x 1\nCOMMIT;", {meta(2, "\\set")}},
        // Findings made before the chunk loop and in it keep the order of
        // their chunks.
        LintCase{"FindingsOfEveryKindOfChunkInChunkOrder",
                 "SET TRANSACTION READ ONLY;\n\\set x 1\nSET TRANSACTION READ ONLY;\n" + BAD_STATEMENT +
                     ";\nSET TRANSACTION READ ONLY;",
                 {set_transaction(1), meta(2, "\\set"), set_transaction(3),
                  {"parse_error", 4, "Failed to parse SQL: " + BAD_STATEMENT_ERROR, unfixable()},
                  set_transaction(5)}}),
    [](const auto& info) { return info.param.name; });

// A block gives a finding when COMMIT or END closes it with more than one DDL statement in it;
// ROLLBACK or the end of the script drops the count. A second BEGIN leaves the open block alone:
// with one DROP TABLE before it and one after, the count is 2 and the line remains that of the
// first BEGIN.
INSTANTIATE_TEST_SUITE_P(
    Transactions, Lint,
    ::testing::Values(
        LintCase{"TwoDdlAtTheBeginLine",
                 "SET a = 1;\n\nBEGIN;\nCOMMENT ON TABLE a IS 'x';\nDROP TABLE b;\nCOMMIT;",
                 {multi_ddl(3, 2)}},
        LintCase{"EndClosesLikeCommit", "BEGIN;\nDROP TABLE a;\nDROP TABLE b;\nDROP TABLE c;\nEND;", {multi_ddl(1, 3)}},
        LintCase{"RollbackClosesWithoutFinding", "BEGIN;\nDROP TABLE a;\nDROP TABLE b;\nROLLBACK;", {}},
        LintCase{"OneDdlAmongOthers", "BEGIN;\nSET a = 1;\nDROP TABLE a;\nSHOW a;\nCOMMIT;", {}},
        LintCase{"NeverClosed", "BEGIN;\nDROP TABLE a;\nDROP TABLE b;", {}},
        LintCase{"SecondBeginNeitherRestartsNorCounts",
                 "BEGIN;\nDROP TABLE a;\nBEGIN;\nDROP TABLE b;\nCOMMIT;",
                 {multi_ddl(1, 2)}},
        LintCase{"CommitWithoutBegin", "DROP TABLE a;\nDROP TABLE b;\nCOMMIT;", {}},
        LintCase{"StatementsCountedNotChunks",
                 "START TRANSACTION;\nCOMMENT ON TABLE a IS 'x';\nCOMMENT ON COLUMN a.b IS 'y';\nCOMMIT;",
                 {multi_ddl(1, 2)}}),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    IsolationAndSet, Lint,
    ::testing::Values(
        LintCase{"BeginSerializable", "BEGIN ISOLATION LEVEL SERIALIZABLE;", {isolation(1, "SERIALIZABLE")}},
        LintCase{"RepeatableReadAndAccessModesPass",
                 "BEGIN ISOLATION LEVEL REPEATABLE READ;\nBEGIN READ ONLY;\nSTART TRANSACTION READ WRITE;",
                 {}},
        LintCase{"EveryReplacedLevelHasAFinding",
                 "SET a = 1;\nSTART TRANSACTION\n  READ WRITE,\n  ISOLATION LEVEL READ COMMITTED,\n"
                 "  ISOLATION LEVEL READ UNCOMMITTED;",
                 {isolation(4, "READ COMMITTED"), isolation(4, "READ UNCOMMITTED")}},
        LintCase{"SessionCharacteristics",
                 "SET SESSION CHARACTERISTICS AS TRANSACTION ISOLATION LEVEL READ COMMITTED;",
                 {isolation(1, "READ COMMITTED")}},
        LintCase{"SetTransactionWhateverTheLevel",
                 "SET TRANSACTION ISOLATION LEVEL READ COMMITTED;\nSET TRANSACTION ISOLATION LEVEL REPEATABLE READ;",
                 {set_transaction(1), set_transaction(2)}},
        LintCase{"KeywordNotInTheTextGivesTheChunkLine",
                 "SET a = 1;\nSET\n  TRANSACTION READ ONLY;",
                 {set_transaction(2)}},
        LintCase{"IsolationParametersAsWritten",
                 "SET default_transaction_isolation = 'serializable';\n"
                 "SET SESSION Transaction_Isolation TO 'read committed';\n"
                 "SET LOCAL\n  transaction_isolation = 'repeatable read';",
                 {set_parameter(1, "default_transaction_isolation"), set_parameter(2, "Transaction_Isolation"),
                  set_parameter(4, "transaction_isolation")}},
        LintCase{"OtherParametersAndQualifiedNamesPass",
                 "SET search_path = public;\nSET pg_catalog.transaction_isolation = 'serializable';\n"
                 "SET transaction_isolation_x = 1;",
                 {}},
        LintCase{"TransactionFindingsComeLast",
                 "BEGIN ISOLATION LEVEL SERIALIZABLE;\nDROP TABLE a;\nDROP TABLE b;\nCOMMIT;\nSET TRANSACTION READ ONLY;",
                 {isolation(1, "SERIALIZABLE"), set_transaction(5), multi_ddl(1, 2)}}),
    [](const auto& info) { return info.param.name; });

// Each finding holds the statement's preview, never the statement: a copy of
// a long statement in each of its many findings made memory grow with the
// square of their number.
TEST(Lint, FindingsOfALongStatementHoldOnlyItsPreview) {
  std::string columns;
  // Builds "c0 DESC, c1 DESC, ..." with 2000 columns, so that one statement yields a finding for
  // each of them and more.
  for (int i = 0; i < 2000; ++i) columns += (i == 0 ? "c" : ", c") + std::to_string(i) + " DESC";
  const std::vector<Diagnostic> diagnostics = lint_sql("CREATE INDEX wi ON w (" + columns + ");");
  // Stops the test here if findings are lacking; with an empty list the loop below would pass
  // without comparing a preview.
  ASSERT_GT(diagnostics.size(), 2000u);
  for (const Diagnostic& diagnostic : diagnostics) {
    // The preview is the first 80 characters and an ellipsis: 22 up to the opening parenthesis,
    // six columns of 9 with their separators, and "c6 D".
    EXPECT_EQ(diagnostic.preview, "CREATE INDEX wi ON w (c0 DESC, c1 DESC, c2 DESC, c3 DESC, c4 DESC, c5 DESC, c6 D…");
  }
}

TEST(Lint, FindingsCarryTheirChunkPreview) {
  // The script gives an isolation finding and a block finding. Both carry the preview of the BEGIN
  // chunk, even though the second is about the DROP TABLE statements, and the run of spaces after
  // BEGIN shrinks to one.
  const std::vector<Diagnostic> diagnostics = lint_sql("SET a = 1;\n\nBEGIN   ISOLATION LEVEL SERIALIZABLE;\nDROP TABLE a;\nDROP TABLE b;\nCOMMIT;");
  // Has to hold before the two elements are indexed.
  ASSERT_EQ(diagnostics.size(), 2u);
  EXPECT_EQ(diagnostics[0].preview, "BEGIN ISOLATION LEVEL SERIALIZABLE");
  EXPECT_EQ(diagnostics[1].preview, "BEGIN ISOLATION LEVEL SERIALIZABLE");
}

// Only the COPY statement itself is linted: its rows never reach the
// tokenizer or the parser.
TEST(Lint, CopyRowsAreNeitherTokenizedNorParsed) {
  for (const Diagnostic& diagnostic :
       lint_sql("SET a = 1;\nCOPY t FROM stdin;\nit's\t;\\N\n$$;\n\\.\nCOMMENT ON TABLE t IS 'x';\n")) {
    EXPECT_EQ(diagnostic.line, 2u) << diagnostic.message;
    EXPECT_EQ(diagnostic.preview, "COPY t FROM stdin");
  }
}

TEST(Lint, ATokenizerFailureCarriesNoStatement) {
  // The open dollar quote fails the text as a whole, before there is a chunk whose preview could
  // be attached.
  const std::vector<Diagnostic> diagnostics = lint_sql("SELECT $$never closed");
  ASSERT_EQ(diagnostics.size(), 1u);
  EXPECT_EQ(diagnostics[0].preview, "");
}

// The heap made ready for an input changes nothing a road makes, whatever size
// it is made ready for: none, one under the smallest reservation, a
// reservation of hundreds of megabytes, and a size whose peak would not fit in
// a size_t.
TEST(LintEngine, RoadsMakeTheSameAfterTheHeapIsPreparedForAnySize) {
  const std::string script =
      "CREATE TABLE t (id serial PRIMARY KEY, ref integer REFERENCES u (id), label text NOT NULL);\n"
      "CREATE INDEX t_label ON t USING btree (label);\n"
      "ALTER TABLE ONLY t ADD CONSTRAINT t_ref FOREIGN KEY (ref) REFERENCES u (id);\n";
  // Both reference results have to be made before the first prepare_heap_for call, or the
  // comparison would be between prepared runs only.
  const std::vector<Finding> linted = findings_of(lint_sql(script));
  const FixOutput fixed = fix_sql(script);
  // Guards against a comparison of empty lists, which would hold whatever the heap settings did.
  ASSERT_FALSE(linted.empty());
  for (const std::size_t input_bytes :
       {std::size_t{0}, std::size_t{1} << 10, std::size_t{64} << 20, std::numeric_limits<std::size_t>::max()}) {
    SCOPED_TRACE(input_bytes);
    prepare_heap_for(input_bytes);
    // Linting and fixing are both repeated after each preparation; the fix is compared by its text
    // as well as by its findings, since either could change alone.
    EXPECT_EQ(findings_of(lint_sql(script)), linted);
    const FixOutput again = fix_sql(script);
    EXPECT_EQ(again.fixed_sql, fixed.fixed_sql);
    EXPECT_EQ(findings_of(again.diagnostics), findings_of(fixed.diagnostics));
  }
}

}  // namespace
}  // namespace qlint::testing
