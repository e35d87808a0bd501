// The program end to end on scripts with real findings: the lint report, the
// fixed file and its report, and the COPY rows that the fixed file keeps.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "test_support.h"

namespace qlint::testing {
namespace {

TEST(EngineRun, LintReportsEveryFinding) {
  TempDir dir;
  std::filesystem::copy_file(fixture("findings.sql"), dir / "findings.sql");
  const RunResult result = run_quelvo_lint({.args = {"findings.sql"}, .cwd = dir.path()});
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "findings.sql:1: WARNING — \\restrict is a psql meta-command, not SQL.\n"
      "  → Run the file with psql, or remove the line before running it with another client.\n"
      "  | \\restrict Key1\n"
      "findings.sql:3: ERROR — Setting configuration parameter 'default_transaction_isolation' is not supported in Quelvo.\n"
      "  → Specify isolation with `BEGIN ISOLATION LEVEL REPEATABLE READ` or `SET SESSION CHARACTERISTICS AS TRANSACTION ISOLATION LEVEL REPEATABLE READ` instead.\n"
      "  | SET default_transaction_isolation = 'serializable'\n"
      "findings.sql:5: WARNING — Transaction isolation level SERIALIZABLE is not supported in Quelvo. Only REPEATABLE READ is supported.\n"
      "  → Remove the isolation level clause, or use ISOLATION LEVEL REPEATABLE READ.\n"
      "  | BEGIN ISOLATION LEVEL SERIALIZABLE\n"
      "findings.sql:10: WARNING — \\unrestrict is a psql meta-command, not SQL.\n"
      "  → Run the file with psql, or remove the line before running it with another client.\n"
      "  | \\unrestrict Key1\n"
      "findings.sql:5: ERROR — Transaction contains 2 DDL statements. Quelvo supports only one DDL statement per transaction.\n"
      "  → Split into separate transactions: wrap each DDL statement in its own BEGIN/COMMIT block. Note: this changes semantics — the original transaction's atomicity guarantee is lost. If a later statement fails, earlier statements remain committed.\n"
      "  | BEGIN ISOLATION LEVEL SERIALIZABLE\n"
      "\n"
      "5 issue(s) found.\n");
}

TEST(EngineRun, FixWritesTheFixedScript) {
  TempDir dir;
  std::filesystem::copy_file(fixture("findings.sql"), dir / "findings.sql");
  const RunResult result = run_quelvo_lint({.args = {"--fix", "findings.sql"}, .cwd = dir.path()});
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "findings.sql:1: WARNING — Kept the psql meta-command \\restrict as written, for psql to run\n"
      "findings.sql:3: ERROR (unfixable) — Setting configuration parameter 'default_transaction_isolation' is not supported in Quelvo.\n"
      "  → Specify isolation with `BEGIN ISOLATION LEVEL REPEATABLE READ` or `SET SESSION CHARACTERISTICS AS TRANSACTION ISOLATION LEVEL REPEATABLE READ` instead.\n"
      "  | SET default_transaction_isolation = 'serializable'\n"
      "findings.sql:5: WARNING — Changed isolation level from SERIALIZABLE to REPEATABLE READ — this changes the transaction's concurrency semantics (e.g. SERIALIZABLE no longer prevents the anomalies it guarded against; READ COMMITTED now sees a frozen snapshot and may hit more OCC aborts); verify the application's correctness assumptions still hold\n"
      "findings.sql:10: WARNING — Kept the psql meta-command \\unrestrict as written, for psql to run\n"
      "findings.sql:5: WARNING — Split multi-DDL transaction into individual BEGIN/COMMIT blocks; atomicity guarantee LOST — if a later statement fails after fix, earlier statements remain committed. Review carefully before applying.\n"
      "Partial fix written to: findings-fixed.sql (1 unfixable error(s) remain)\n"
      "\n"
      "Fix complete: 1 file(s) had unfixable errors and require manual review.\n");
  EXPECT_EQ(read_file(dir / "findings-fixed.sql"), "\\restrict Key1\n"
      "\n"
      "SET default_transaction_isolation = 'serializable';\n"
      "\n"
      "BEGIN ISOLATION LEVEL REPEATABLE READ;\n"
      "\n"
      "COMMENT ON TABLE items IS 'catalogue';\n"
      "\n"
      "COMMIT;\n"
      "\n"
      "BEGIN ISOLATION LEVEL REPEATABLE READ;\n"
      "\n"
      "DROP TABLE items;\n"
      "\n"
      "COMMIT;\n"
      "\n"
      "\\unrestrict Key1\n");
}

TEST(EngineRun, FixKeepsEveryCopyRow) {
  const std::string rows = "1\tit's; here\t\\N\n2\t\"q\"\t-- not a comment\n3\t$$\tback\\\\slash\n\\.\n";
  const RunResult result =
      run_quelvo_lint({.args = {"--fix", "-"}, .stdin_data = "\\restrict K\nCOPY items FROM stdin;\n" + rows + "\\unrestrict K\n"});
  EXPECT_EQ(result.out, "\\restrict K\n\nCOPY items FROM stdin;\n" + rows + "\n\\unrestrict K\n");
}

// A pg_dumpall file: each database's key and default stay with its own table.
TEST(EngineRun, FixKeepsEachDatabaseOfAPgDumpallFileApart) {
  TempDir dir;
  std::filesystem::copy_file(fixture("pg_dumpall.sql"), dir / "all.sql");
  const RunResult result = run_quelvo_lint({.args = {"--fix", "all.sql"}, .cwd = dir.path()});
  EXPECT_EQ(result.exit_code, 3) << result.err;
  EXPECT_EQ(read_file(dir / "all-fixed.sql"),
            "\\connect a\n"
            "\n"
            "CREATE TABLE public.job (id BIGINT NOT NULL GENERATED BY DEFAULT AS IDENTITY ( CACHE 1 ), CONSTRAINT "
            "job_pkey PRIMARY KEY (id));\n"
            "\n"
            "\\connect b\n"
            "\n"
            "CREATE TABLE public.job (id BIGINT NOT NULL GENERATED BY DEFAULT AS IDENTITY ( CACHE 1 ), name TEXT, "
            "CONSTRAINT job_pkey PRIMARY KEY (name));\n");
}

// The fixed file loads where the input did: a child table keeps its parent's
// columns, which its CHECK names, and an index keeps the method its operator
// class belongs to.
TEST(EngineRun, FixKeepsKnownTablesAndOperatorClassMethods) {
  const RunResult result = run_quelvo_lint(
      {.args = {"--fix", "-"},
       .stdin_data = "CREATE TABLE p (id bigint NOT NULL);\nCREATE TABLE c (CONSTRAINT k CHECK (id > 0)) INHERITS (p);\n"
                     "CREATE INDEX ASYNC i ON c USING gin (doc jsonb_path_ops);\n"});
  EXPECT_EQ(result.exit_code, 1) << result.err;
  EXPECT_EQ(result.out,
            "CREATE TABLE p (id bigint NOT NULL);\n\n"
            "CREATE TABLE c (id BIGINT NOT NULL, CONSTRAINT k CHECK (id > 0));\n\n"
            "CREATE INDEX ASYNC i ON c USING gin (doc jsonb_path_ops);\n");
}

// Two ways the statements after a line lost their place: rows read after
// COPY ... TO STDIN, and a statement cut one byte late after a backslash line.
TEST(EngineRun, StatementsAfterCopyToStdinOrABackslashLineAreChecked) {
  const RunResult copy =
      run_quelvo_lint({.args = {"-"}, .stdin_data = "COPY t TO STDIN;\nSELECT 1;\nCREATE TABLE x (id serial);\n"});
  EXPECT_NE(copy.err.find("<stdin>:3: WARNING — Column `id` uses SERIAL"), std::string::npos) << copy.err;
  const RunResult fixed = run_quelvo_lint(
      {.args = {"--fix", "-"}, .stdin_data = "SELECT 1\n\\\\; CREATE TABLE t (id serial);\nSELECT 2;\n"});
  EXPECT_EQ(fixed.out,
            "SELECT 1\n\\\\;\n\nCREATE TABLE t (id BIGINT GENERATED BY DEFAULT AS IDENTITY ( CACHE 1 ));\n\nSELECT 2;\n");
  EXPECT_EQ(fixed.err.find("CREATE TABLE t"), std::string::npos) << fixed.err;
}

// A statement kept as written whose last line psql reads as a meta-command
// keeps that line's end: a ";" glued onto it would be the command's argument
// ("on;"), and the statement would run on into the next one.
struct PsqlLineCase {
  std::string name;
  std::string script;
  std::string fixed;
  friend void PrintTo(const PsqlLineCase& c, std::ostream* os) { *os << c.name; }
};

class PsqlLineInAStatement : public ::testing::TestWithParam<PsqlLineCase> {};

TEST_P(PsqlLineInAStatement, KeepsTheSemicolonOffItsLine) {
  const RunResult fixed = run_quelvo_lint({.args = {"--fix", "-"}, .stdin_data = GetParam().script});
  EXPECT_EQ(fixed.exit_code, 1);
  EXPECT_EQ(fixed.out, GetParam().fixed);
  EXPECT_TRUE(fixed.err.starts_with("<stdin>:1: ERROR (unfixable) — Failed to parse SQL")) << fixed.err;
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, PsqlLineInAStatement,
    ::testing::Values(
        PsqlLineCase{"SetOnTheLastLine", "CREATE TABLE u (a int)\n\\set ON_ERROR_STOP on\n;\nCREATE TABLE v (b int);\n",
                     "CREATE TABLE u (a int)\n\\set ON_ERROR_STOP on\n;\n\nCREATE TABLE v (b int);\n"},
        PsqlLineCase{"OutputRedirected", "CREATE TABLE u (a int)\n\\o out.txt\n;\n",
                     "CREATE TABLE u (a int)\n\\o out.txt\n;\n"},
        PsqlLineCase{"CarriageReturnLineEnds", "CREATE TABLE u (a int)\r\n\\set X on\r\n;\r\nSELECT 1;\r\n",
                     "CREATE TABLE u (a int)\r\n\\set X on\r\n;\n\nSELECT 1;\n"},
        PsqlLineCase{"BlankLinesAndAStatementAfter", "CREATE TABLE u (a int)\n\\set X on\n\n  ;  SELECT 1;\n",
                     "CREATE TABLE u (a int)\n\\set X on\n;\n\nSELECT 1;\n"},
        PsqlLineCase{"AfterSqlOnItsLine", "CREATE TABLE u (a int) \\gset\n;\n", "CREATE TABLE u (a int) \\gset\n;\n"},
        // psql sends what is left at the end of the script; the ";" written
        // for it goes on a line of its own.
        PsqlLineCase{"AtTheEndWithoutASemicolon", "CREATE TABLE u (a int)\n\\set X on\n",
                     "CREATE TABLE u (a int)\n\\set X on\n;\n"},
        // Written on the line by the input, the ";" is the command's there too.
        PsqlLineCase{"SemicolonOnItsLineAsWritten", "CREATE TABLE u (a int)\n\\set X on;\n",
                     "CREATE TABLE u (a int)\n\\set X on;\n"}),
    [](const auto& info) { return info.param.name; });

// psql runs a statement that follows COPY ... FROM stdin; on its line once
// the rows are read: it is checked, and fixed, like any other, and comes out
// after the rows.
TEST(EngineRun, AStatementAfterCopyFromStdinOnItsLineIsChecked) {
  const std::string sql = "CREATE TABLE t (a int);\nCOPY t (a) FROM stdin; CREATE INDEX i ON t (a);\n1\n\\.\n";
  const RunResult lint = run_quelvo_lint({.args = {"-"}, .stdin_data = sql});
  EXPECT_EQ(lint.exit_code, 1) << lint.err;
  EXPECT_NE(lint.err.find("<stdin>:2: WARNING — CREATE INDEX without ASYNC"), std::string::npos) << lint.err;
  const RunResult fixed = run_quelvo_lint({.args = {"--fix", "-"}, .stdin_data = sql});
  EXPECT_EQ(fixed.out, "CREATE TABLE t (a int);\n\nCOPY t (a) FROM stdin;\n1\n\\.\n\nCREATE INDEX ASYNC i ON t(a);\n");
}

// A report shows a masked literal where the statement holds a password,
// whether the statement parses or not, and in the parse error that quotes
// one; the fixed file keeps the password.
TEST(EngineRun, ReportsNeverShowAPassword) {
  TempDir dir;
  const std::string sql =
      "ALTER ROLE r WITH LOGIN PASSWORD 'hunter2' NOT_AN_OPTION;\n"
      "CREATE ROLE s PASSWORD 'SCRAM-SHA-256$4096:hunter2' 'SCRAM-SHA-256$4096:hunter2';\n";
  write_file(dir / "roles.sql", sql);
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"roles.sql"}, {"--format", "json", "roles.sql"},
        {"--fix", "roles.sql"}}) {
    const RunResult result = run_quelvo_lint({.args = args, .cwd = dir.path()});
    EXPECT_EQ(result.exit_code, 1) << args.front();
    EXPECT_EQ(result.out.find("hunter2"), std::string::npos) << result.out;
    EXPECT_EQ(result.err.find("hunter2"), std::string::npos) << result.err;
    EXPECT_NE((result.out + result.err).find("'********'"), std::string::npos) << args.front();
  }
  EXPECT_EQ(read_file(dir / "roles.sql"), sql);
  const std::string fixed = read_file(dir / "roles-fixed.sql");
  EXPECT_NE(fixed.find("PASSWORD 'hunter2'"), std::string::npos) << fixed;
  EXPECT_NE(fixed.find("PASSWORD 'SCRAM-SHA-256$4096:hunter2'"), std::string::npos) << fixed;
}

// A connection string may hold the password: a subscription's, as pg_dump
// writes it, and psql's \connect in its keyword and URI forms.
TEST(EngineRun, ReportsNeverShowAConnectionString) {
  TempDir dir;
  const std::string sql =
      "CREATE SUBSCRIPTION s CONNECTION 'host=db password=hunter2' PUBLICATION p;\n"
      "\\c \"host=db password=hunter2\"\n"
      "\\connect postgresql://u:hunter2@h/db\n";
  write_file(dir / "subscriber.sql", sql);
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"subscriber.sql"}, {"--format", "json", "subscriber.sql"},
        {"--fix", "subscriber.sql"}, {"--fix", "--format", "json", "subscriber.sql"}}) {
    const RunResult result = run_quelvo_lint({.args = args, .cwd = dir.path()});
    EXPECT_EQ(result.exit_code, 1) << args.front();
    EXPECT_EQ(result.out.find("hunter2"), std::string::npos) << result.out;
    EXPECT_EQ(result.err.find("hunter2"), std::string::npos) << result.err;
    EXPECT_NE((result.out + result.err).find("CONNECTION '********'"), std::string::npos) << args.front();
  }
  // The fix road shows no preview of a kept meta-command; the lint road does.
  const RunResult lint = run_quelvo_lint({.args = {"subscriber.sql"}, .cwd = dir.path()});
  const std::string report = lint.out + lint.err;
  EXPECT_NE(report.find("  | \\c '********'\n"), std::string::npos) << report;
  EXPECT_NE(report.find("  | \\connect '********'\n"), std::string::npos) << report;
  const std::string fixed = read_file(dir / "subscriber-fixed.sql");
  for (const std::string_view line : {"CONNECTION 'host=db password=hunter2'", "\\c \"host=db password=hunter2\"",
                                      "\\connect postgresql://u:hunter2@h/db"}) {
    EXPECT_NE(fixed.find(line), std::string::npos) << fixed;
  }
}

}  // namespace
}  // namespace qlint::testing
