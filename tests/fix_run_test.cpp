// Fix mode end to end: where fixed SQL goes, how it is written, and which
// destinations are refused.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <regex>

#include "test_support.h"

namespace qlint::testing {
namespace {

namespace fs = std::filesystem;

// Stays byte for byte the same through the fix road.
const std::string SQL = "COMMENT ON TABLE items IS 'catalogue';\n\nSHOW search_path;\n";

// One input path and the name the tool must choose for its output when no -o is given. Both are
// relative to the temporary directory in which the tool runs.
struct NamingCase {
  std::string input;
  std::string expected_dest;
  // This instantiation has no name generator, so its tests are merely numbered and the printed
  // input is what identifies a failing case.
  friend void PrintTo(const NamingCase& c, std::ostream* os) { *os << c.input; }
};

class DestinationName : public ::testing::TestWithParam<NamingCase> {};

TEST_P(DestinationName, IsASiblingOfTheInputWithTheModeOfANewFile) {
  const NamingCase& c = GetParam();
  TempDir dir;
  // For db/schema.sql nothing else in the test creates the db directory, so this relies on
  // write_file making it.
  write_file(dir / c.input, SQL);
  const RunResult result = run_quelvo_lint({.args = {"--fix", c.input}, .cwd = dir.path()});
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.err, "Fixed output written to: " + c.expected_dest + "\n");
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(read_file(dir / c.expected_dest), SQL);
  // 0644 is what 0666 leaves under a umask of 022. A temporary file made in the manner of mkstemp
  // starts as 0600, and that mode must not reach the result.
  EXPECT_EQ(file_mode(dir / c.expected_dest), 0644u);
  EXPECT_EQ(read_file(dir / c.input), SQL);
}

// The suffix goes before the last extension only, so a.tar.gz becomes a.tar-fixed.gz. A directory
// part is kept, a bare trailing dot is dropped, and the leading dot of .env does not start an
// extension, so the suffix lands at the end.
INSTANTIATE_TEST_SUITE_P(Paths, DestinationName,
                         ::testing::Values(NamingCase{"db/schema.sql", "db/schema-fixed.sql"},
                                           NamingCase{"dump", "dump-fixed"},
                                           NamingCase{"a.tar.gz", "a.tar-fixed.gz"},
                                           NamingCase{"schema.", "schema-fixed"},
                                           NamingCase{".env", ".env-fixed"}));

TEST(Destination, ASecondRunReplacesTheEarlierOutputWithTheInputsPermissions) {
  TempDir dir;
  write_file(dir / "x.sql", SQL);
  // Input and old output get different modes, 0640 and 0604, so the final check can tell which of
  // the two the new file took.
  fs::permissions(dir / "x.sql", fs::perms(0640));
  // Longer than the new text, so writing over it without truncating would leave a visible tail.
  write_file(dir / "x-fixed.sql", "stale output that is longer than the fixed SQL ................................");
  fs::permissions(dir / "x-fixed.sql", fs::perms(0604));
  const RunResult result = run_quelvo_lint({.args = {"--fix", "x.sql"}, .cwd = dir.path()});
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(read_file(dir / "x-fixed.sql"), SQL);
  EXPECT_EQ(file_mode(dir / "x-fixed.sql"), 0640u);
  // The exact listing also proves that no temporary file stays behind after a successful
  // replacement.
  EXPECT_EQ(dir.entries(), (std::vector<std::string>{"x-fixed.sql", "x.sql"}));
}

TEST(Destination, AnEmptyResultIsWrittenAndNamed) {
  TempDir dir;
  write_file(dir / "empty.sql", "");
  const RunResult result = run_quelvo_lint({.args = {"--fix", "empty.sql"}, .cwd = dir.path()});
  EXPECT_EQ(result.exit_code, 0);
  // An empty result is a success with its own message in place of the usual "written to" line, and
  // the empty file is still created.
  EXPECT_EQ(result.err, "Fixed output is empty — all statements were removed: empty-fixed.sql\n");
  EXPECT_EQ(read_file(dir / "empty-fixed.sql"), "");
}

TEST(Destination, StdinGoesToStandardOutputInTextMode) {
  TempDir dir;
  // With "-" as input and no -o there is no path to derive a sibling name from, so the SQL itself
  // goes to standard output and the directory must stay empty.
  const RunResult result = run_quelvo_lint({.args = {"--fix", "-"}, .stdin_data = SQL, .cwd = dir.path()});
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.out, SQL);
  EXPECT_EQ(result.err, "");
  EXPECT_TRUE(dir.entries().empty());
}

// A script of many writes' worth: a COPY block larger than one write and
// thousands of short statements after it, led by a byte-order mark. The file
// and standard output get the same bytes, the input's own.
TEST(Destination, ALargeScriptIsWrittenByteForByteToAFileAndToStandardOutput) {
  // The literal is split after \xBF because a hex escape takes every hex digit that follows:
  // joined up, the C of COPY would be read as part of the escape.
  std::string script = "\xEF\xBB\xBF" "COPY items (a, b) FROM stdin;\n";
  // Each row is its number plus 15 bytes, which makes 150,890 bytes for the 8000 rows.
  for (int row = 0; row < 8000; ++row) script += std::to_string(row) + "\tsome row text\n";
  script += "\\.\n";
  // The leading newline supplies the blank line between statements, so the script already has the
  // form the fixer writes and can serve as its own expected output. At 40 bytes each, these add
  // 200,000 bytes.
  for (int n = 0; n < 5000; ++n) script += "\nCOMMENT ON TABLE items IS 'catalogue';\n";
  TempDir dir;
  write_file(dir / "big.sql", script);
  const RunResult to_file = run_quelvo_lint({.args = {"--fix", "-o", "out.sql", "big.sql"}, .cwd = dir.path()});
  EXPECT_EQ(to_file.exit_code, 0);
  // Compared inside EXPECT_TRUE because EXPECT_EQ would print both strings, about 350 KB each, on
  // a mismatch.
  EXPECT_TRUE(read_file(dir / "out.sql") == script);
  const RunResult to_stdout = run_quelvo_lint({.args = {"--fix", "-"}, .stdin_data = script, .cwd = dir.path()});
  EXPECT_EQ(to_stdout.exit_code, 0);
  EXPECT_TRUE(to_stdout.out == script);
}

TEST(Destination, StdinWithOutputWritesThatFile) {
  TempDir dir;
  // An explicit -o overrides the standard output default for "-": the SQL goes to the file,
  // standard output stays empty and the usual message names the file.
  const RunResult result =
      run_quelvo_lint({.args = {"--fix", "-o", "out.sql", "-"}, .stdin_data = SQL, .cwd = dir.path()});
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.err, "Fixed output written to: out.sql\n");
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(read_file(dir / "out.sql"), SQL);
}

TEST(Destination, UnreadableInputWritesNothing) {
  TempDir dir;
  // A lone \xe9 followed by a quote is not valid UTF-8. It is reported at column 9 because "SELECT
  // '" fills the first eight.
  write_file(dir / "latin1.sql", "SELECT '\xe9'");
  // Two bad inputs in one run: the failure of the first must not keep the second from being tried
  // and reported.
  const RunResult result = run_quelvo_lint({.args = {"--fix", "latin1.sql", "missing.sql"}, .cwd = dir.path()});
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.err,
            "Error reading 'latin1.sql': file contained non-UTF-8 bytes, the first at line 1, column 9\n"
            "Error reading 'missing.sql': No such file or directory\n");
  // Neither input may leave an output file, not even an empty one.
  EXPECT_EQ(dir.entries(), (std::vector<std::string>{"latin1.sql"}));
}

// The input lives at dir/db/schema.sql; each destination reaches that same file.
struct RefusalCase {
  std::string name;
  std::string dest;
  friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
};

class RefusedDestination : public ::testing::TestWithParam<RefusalCase> {};

// A refusal has to come before anything is written: the input keeps its text, the db directory
// gains no entry, and the message quotes the destination as typed, not in a resolved form.
TEST_P(RefusedDestination, LeavesTheInputUntouched) {
  const RefusalCase& c = GetParam();
  TempDir dir;
  write_file(dir / "db/schema.sql", SQL);
  // The target "db" is resolved relative to the directory that holds the link, so link/schema.sql
  // reaches db/schema.sql.
  fs::create_directory_symlink("db", dir / "link");
  // A hard link is a second name for the same file. No path clean-up can reveal that; only the
  // identity of the file itself can.
  fs::create_hard_link(dir / "db/schema.sql", dir / "db/hard.sql");
  const RunResult result = run_quelvo_lint({.args = {"--fix", "-o", c.dest, "db/schema.sql"}, .cwd = dir.path()});
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.err, "Error: output path '" + c.dest +
                            "' is the same as input 'db/schema.sql'. Use a different output path.\n");
  EXPECT_EQ(read_file(dir / "db/schema.sql"), SQL);
  EXPECT_EQ(dir.entries("db"), (std::vector<std::string>{"hard.sql", "schema.sql"}));
}

// Comparing strings would catch the first case only. The dot forms need normalizing, the symlinked
// directory needs resolving, and the hard link needs a check on the file's identity.
INSTANTIATE_TEST_SUITE_P(Paths, RefusedDestination,
                         ::testing::Values(RefusalCase{"SamePath", "db/schema.sql"},
                                           RefusalCase{"ThroughDotDot", "db/../db/schema.sql"},
                                           RefusalCase{"ThroughDot", "./db/./schema.sql"},
                                           RefusalCase{"ThroughSymlinkedDirectory", "link/schema.sql"},
                                           RefusalCase{"HardLink", "db/hard.sql"}),
                         [](const auto& info) { return info.param.name; });

// A plain TEST can share this suite name because the parameterized tests are registered under
// "Paths/RefusedDestination".
TEST(RefusedDestination, AbsolutePathToTheInput) {
  TempDir dir;
  write_file(dir / "schema.sql", SQL);
  // The canonical form is absolute and free of symlinks, while the input is given as a bare
  // relative name, so the two arguments have no directory part in common.
  const std::string dest = fs::canonical(dir / "schema.sql").string();
  const RunResult result = run_quelvo_lint({.args = {"--fix", "-o", dest, "schema.sql"}, .cwd = dir.path()});
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.err,
            "Error: output path '" + dest + "' is the same as input 'schema.sql'. Use a different output path.\n");
}

TEST(RefusedDestination, CountsAsAnErrorInTheJsonDocument) {
  TempDir dir;
  write_file(dir / "schema.sql", SQL);
  const RunResult result =
      run_quelvo_lint({.args = {"--fix", "--format", "json", "-o", "./schema.sql", "schema.sql"}, .cwd = dir.path()});
  EXPECT_EQ(result.exit_code, 1);
  // In JSON mode the refusal moves into the "error" field and standard error stays empty. The exit
  // code is still 1, and the summary counts one error.
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.out, R"({
  "schema_version": 1,
  "files": [
    {
      "file": "schema.sql",
      "diagnostics": [],
      "error": "Error: output path './schema.sql' is the same as input 'schema.sql'. Use a different output path.",
      "output_file": null,
      "fixed_sql": null
    }
  ],
  "summary": {
    "errors": 1,
    "warnings": 0,
    "fixed": 0
  }
}
)");
}

TEST(Destination, ASymlinkToTheInputIsReplacedNotFollowed) {
  TempDir dir;
  // Differs from the SQL on standard input, so a write that followed the link would show up as a
  // changed schema.sql.
  write_file(dir / "schema.sql", "SET a = 1;\n\nSHOW a;\n");
  fs::create_symlink("schema.sql", dir / "alias.sql");
  // The input is standard input, so the check for writing onto the input's own file has nothing to
  // match and the run goes ahead.
  const RunResult result =
      run_quelvo_lint({.args = {"--fix", "-o", "alias.sql", "-"}, .stdin_data = SQL, .cwd = dir.path()});
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.err, "Fixed output written to: alias.sql\n");
  // Renaming onto a symlink replaces the link itself, so alias.sql ends as a regular file. The
  // unqualified call resolves through the std::filesystem type of its argument.
  EXPECT_FALSE(is_symlink(dir / "alias.sql"));
  EXPECT_EQ(read_file(dir / "alias.sql"), SQL);
  EXPECT_EQ(read_file(dir / "schema.sql"), "SET a = 1;\n\nSHOW a;\n");
}

TEST(Destination, MissingDirectoryFailsAndLeavesNothingBehind) {
  TempDir dir;
  write_file(dir / "schema.sql", SQL);
  const RunResult result =
      run_quelvo_lint({.args = {"--fix", "-o", "missing/out.sql", "schema.sql"}, .cwd = dir.path()});
  EXPECT_EQ(result.exit_code, 1);
  // The temporary file's name says which tool made it and for what.
  const std::regex expected("Error writing 'missing/out\\.sql': No such file or directory at path \"" +
                            fs::canonical(dir.path()).string() +
                            "/missing/\\.out\\.sql\\.quelvo-lint\\.tmp[A-Za-z0-9]{6}\"\n");
  // regex_match must cover all of standard error, so an extra line would fail. Only the last six
  // characters of the temporary name are left open. The path also shows that the file is created
  // in the destination's own directory, which keeps the later rename within one file system.
  EXPECT_TRUE(std::regex_match(result.err, expected)) << result.err;
  EXPECT_EQ(dir.entries(), (std::vector<std::string>{"schema.sql"}));
}

TEST(Destination, AnExistingDirectoryFailsAtTheRenameAndTheTemporaryFileIsRemoved) {
  TempDir dir;
  write_file(dir / "schema.sql", SQL);
  // Gives the directory an entry, so the last check can show that its contents survived.
  write_file(dir / "out/keep", "");
  const RunResult result = run_quelvo_lint({.args = {"--fix", "-o", "out", "schema.sql"}, .cwd = dir.path()});
  EXPECT_EQ(result.exit_code, 1);
  // Here the temporary file could be created and only the rename onto a directory fails, so the
  // message has no "at path" part, unlike a failure to create that file.
  EXPECT_EQ(result.err, "Error writing 'out': Is a directory\n");
  EXPECT_EQ(dir.entries(), (std::vector<std::string>{"out", "schema.sql"}));
  EXPECT_EQ(dir.entries("out"), (std::vector<std::string>{"keep"}));
}

TEST(Destination, AReadOnlyDirectoryFailsWithoutTouchingTheOldOutput) {
  // Permission bits do not hold root back, so the expected failure would never occur.
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only directories";
  TempDir dir;
  write_file(dir / "schema.sql", SQL);
  write_file(dir / "ro/out.sql", "old");
  // Mode 0555 forbids new entries in the directory but leaves out.sql itself as it was. The run
  // must fail because the temporary file cannot be created there, and the old output keeps its
  // text.
  fs::permissions(dir / "ro", fs::perms(0555));
  const RunResult result = run_quelvo_lint({.args = {"--fix", "-o", "ro/out.sql", "schema.sql"}, .cwd = dir.path()});
  // Write permission comes back before the checks, since entries cannot be removed from a
  // read-only directory when the test cleans up.
  fs::permissions(dir / "ro", fs::perms(0755));
  EXPECT_EQ(result.exit_code, 1);
  // Only the start is compared because the path that follows ends in a random temporary name.
  EXPECT_TRUE(result.err.starts_with("Error writing 'ro/out.sql': Permission denied at path ")) << result.err;
  EXPECT_EQ(read_file(dir / "ro/out.sql"), "old");
}

// One command line with the whole JSON document it must print. The expected directory listing
// shows which file the run created, if any.
struct FixJsonCase {
  std::string name;
  std::vector<std::string> args;
  std::optional<std::string> stdin_data;
  std::string expected_out;
  std::vector<std::string> expected_entries;
  friend void PrintTo(const FixJsonCase& c, std::ostream* os) { *os << c.name; }
};

class FixJson : public ::testing::TestWithParam<FixJsonCase> {};

TEST_P(FixJson, WritesOneWholeDocument) {
  const FixJsonCase& c = GetParam();
  TempDir dir;
  // The file exists in each case, even when the SQL comes from standard input. Its text needs no
  // fix, so the documents show no diagnostics and "fixed": 0 although an output is written.
  write_file(dir / "schema.sql", "SET a = 1;\n\nSHOW a;\n");
  const RunResult result = run_quelvo_lint({.args = c.args, .stdin_data = c.stdin_data, .cwd = dir.path()});
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.out, c.expected_out);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(dir.entries(), c.expected_entries);
}

// Exactly one of output_file and fixed_sql is set in each document: standard input without -o
// carries the SQL inline, the others name the file they wrote. The path stays as typed, "./"
// included. In the last case the byte \xff cannot appear in JSON and is shown as U+FFFD, bytes EF
// BF BD, while the file on disk keeps the raw byte. The raw string is interrupted there because
// escapes have no effect inside it.
INSTANTIATE_TEST_SUITE_P(
    Documents, FixJson,
    ::testing::Values(FixJsonCase{"StdinCarriesTheFixedSql", {"--fix", "--format", "json", "-"}, "SET a = 1;\n\nSHOW a;\n",
                                  R"({
  "schema_version": 1,
  "files": [
    {
      "file": "<stdin>",
      "diagnostics": [],
      "error": null,
      "output_file": null,
      "fixed_sql": "SET a = 1;\n\nSHOW a;\n"
    }
  ],
  "summary": {
    "errors": 0,
    "warnings": 0,
    "fixed": 0
  }
}
)",
                                  {"schema.sql"}},
                      FixJsonCase{"OutputFileAsTyped",
                                  {"--fix", "--format", "json", "-o", "./out.sql", "schema.sql"},
                                  std::nullopt,
                                  R"({
  "schema_version": 1,
  "files": [
    {
      "file": "schema.sql",
      "diagnostics": [],
      "error": null,
      "output_file": "./out.sql",
      "fixed_sql": null
    }
  ],
  "summary": {
    "errors": 0,
    "warnings": 0,
    "fixed": 0
  }
}
)",
                                  {"out.sql", "schema.sql"}},
                      FixJsonCase{"SiblingFileByDefault",
                                  {"--fix", "--format", "json", "schema.sql"},
                                  std::nullopt,
                                  R"({
  "schema_version": 1,
  "files": [
    {
      "file": "schema.sql",
      "diagnostics": [],
      "error": null,
      "output_file": "schema-fixed.sql",
      "fixed_sql": null
    }
  ],
  "summary": {
    "errors": 0,
    "warnings": 0,
    "fixed": 0
  }
}
)",
                                  {"schema-fixed.sql", "schema.sql"}},
                      FixJsonCase{"OutputPathNotUtf8ShownWithReplacement",
                                  {"--fix", "--format", "json", "-o", "out\xff.sql", "schema.sql"},
                                  std::nullopt,
                                  R"({
  "schema_version": 1,
  "files": [
    {
      "file": "schema.sql",
      "diagnostics": [],
      "error": null,
      "output_file": "out)" "\xEF\xBF\xBD" R"(.sql",
      "fixed_sql": null
    }
  ],
  "summary": {
    "errors": 0,
    "warnings": 0,
    "fixed": 0
  }
}
)",
                                  {"out\xff.sql", "schema.sql"}}),
    [](const auto& info) { return info.param.name; });

// A mysqldump table read from standard input comes out as PostgreSQL on
// standard output: names unquoted, the table options gone.
TEST(MysqlDialect, FixesThroughTheTranslation) {
  TempDir dir;
  const RunResult result = run_quelvo_lint({.args = {"--fix", "--dialect", "mysql", "-"},
                                            .stdin_data = "CREATE TABLE `t` (\n"
                                                          "  `id` int NOT NULL,\n"
                                                          "  `name` varchar(20) DEFAULT NULL,\n"
                                                          "  PRIMARY KEY (`id`)\n"
                                                          ") ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;\n",
                                            .cwd = dir.path()});
  EXPECT_EQ(result.exit_code, 0);
  // Unlike an untouched PostgreSQL statement, the table does not keep its layout: it is rendered
  // on one line with upper-case type names, while DEFAULT NULL and the primary key survive.
  EXPECT_EQ(result.out, "CREATE TABLE t (id INT NOT NULL, name VARCHAR(20) DEFAULT NULL, PRIMARY KEY (id));\n");
  EXPECT_EQ(result.err, "");
}

}  // namespace
}  // namespace qlint::testing
