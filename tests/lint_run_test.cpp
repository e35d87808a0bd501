// Lint mode end to end: reading inputs, the closing lines, the exit codes and
// the JSON document.
#include <gtest/gtest.h>

#include <filesystem>

#include "test_support.h"

namespace qlint::testing {
namespace {

const std::string COMPATIBLE = "All statements compatible with Quelvo.\n";

struct LintRunCase {
  std::string name;
  std::vector<std::string> args;
  std::optional<std::string> stdin_data;
  int expected_exit;
  std::string expected_err;
  friend void PrintTo(const LintRunCase& c, std::ostream* os) { *os << c.name; }
};

class LintRun : public ::testing::TestWithParam<LintRunCase> {};

// Every case runs in a directory holding a compatible file, an empty file,
// a file that is not UTF-8 and a subdirectory.
TEST_P(LintRun, ReportsOnStandardErrorOnly) {
  const LintRunCase& c = GetParam();
  TempDir dir;
  std::filesystem::copy_file(fixture("compatible.sql"), dir / "compatible.sql");
  write_file(dir / "empty.sql", "");
  write_file(dir / "latin1.sql", "SELECT 'caf\xe9'");
  write_file(dir / "sub/keep", "");
  const RunResult result = run_quelvo_lint({.args = c.args, .stdin_data = c.stdin_data, .cwd = dir.path()});
  EXPECT_EQ(result.exit_code, c.expected_exit);
  EXPECT_EQ(result.err, c.expected_err);
  EXPECT_EQ(result.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, LintRun,
    ::testing::Values(
        LintRunCase{"CompatibleFile", {"compatible.sql"}, std::nullopt, 0, COMPATIBLE},
        LintRunCase{"CompatibleStdin", {"-"}, "SHOW search_path", 0, COMPATIBLE},
        LintRunCase{"EmptyFile", {"empty.sql"}, std::nullopt, 0, COMPATIBLE},
        LintRunCase{"EmptyStdin", {"-"}, "", 0, COMPATIBLE},
        LintRunCase{"SeveralInputs", {"compatible.sql", "-", "empty.sql"}, "SHOW search_path", 0, COMPATIBLE},
        LintRunCase{"MissingFile", {"missing.sql"}, std::nullopt, 1,
                 "Error reading 'missing.sql': No such file or directory\n"},
        LintRunCase{"EmptyArgumentIsAPath", {""}, std::nullopt, 1, "Error reading '': No such file or directory\n"},
        LintRunCase{"Directory", {"sub"}, std::nullopt, 1, "Error reading 'sub': Is a directory\n"},
        LintRunCase{"FileNotUtf8", {"latin1.sql"}, std::nullopt, 1,
                 "Error reading 'latin1.sql': file contained non-UTF-8 bytes, the first at line 1, column 12\n"},
        LintRunCase{"StdinNotUtf8", {"-"}, std::string("SELECT '\xc3\x28'"), 1,
                 "Error reading '<stdin>': stdin contained non-UTF-8 bytes, the first at line 1, column 9\n"},
        LintRunCase{"StdinTruncatedSequence", {"-"}, std::string("SELECT '\xe2\x82"), 1,
                 "Error reading '<stdin>': stdin contained non-UTF-8 bytes, the first at line 1, column 9\n"},
        // A read error suppresses the closing line, yet the run goes on.
        LintRunCase{"ReadErrorBesideCleanInput", {"missing.sql", "compatible.sql", "-"}, "SHOW search_path", 1,
                 "Error reading 'missing.sql': No such file or directory\n"},
        LintRunCase{"ReadErrorsInOrder", {"latin1.sql", "missing.sql"}, std::nullopt, 1,
                 "Error reading 'latin1.sql': file contained non-UTF-8 bytes, the first at line 1, column 12\n"
                 "Error reading 'missing.sql': No such file or directory\n"}),
    [](const auto& info) { return info.param.name; });

struct JsonCase {
  std::string name;
  std::vector<std::string> args;
  std::optional<std::string> stdin_data;
  int expected_exit;
  std::string expected_out;
  friend void PrintTo(const JsonCase& c, std::ostream* os) { *os << c.name; }
};

class LintJson : public ::testing::TestWithParam<JsonCase> {};

TEST_P(LintJson, WritesOneWholeDocumentOnStandardOutput) {
  const JsonCase& c = GetParam();
  TempDir dir;
  std::filesystem::copy_file(fixture("compatible.sql"), dir / "compatible.sql");
  const RunResult result = run_quelvo_lint({.args = c.args, .stdin_data = c.stdin_data, .cwd = dir.path()});
  EXPECT_EQ(result.exit_code, c.expected_exit);
  EXPECT_EQ(result.out, c.expected_out);
  EXPECT_EQ(result.err, "");
}

INSTANTIATE_TEST_SUITE_P(
    Documents, LintJson,
    ::testing::Values(
        JsonCase{"CleanFile", {"--format", "json", "compatible.sql"}, std::nullopt, 0, R"({
  "schema_version": 1,
  "files": [
    {
      "file": "compatible.sql",
      "diagnostics": [],
      "error": null,
      "output_file": null,
      "fixed_sql": null
    }
  ],
  "summary": {
    "errors": 0,
    "warnings": 0,
    "fixed": 0
  }
}
)"},
        JsonCase{"ReadErrorsCountAsErrors", {"--format=json", "-", "missing.sql"}, "\xff", 1, R"({
  "schema_version": 1,
  "files": [
    {
      "file": "<stdin>",
      "diagnostics": [],
      "error": "Error reading '<stdin>': stdin contained non-UTF-8 bytes, the first at line 1, column 1",
      "output_file": null,
      "fixed_sql": null
    },
    {
      "file": "missing.sql",
      "diagnostics": [],
      "error": "Error reading 'missing.sql': No such file or directory",
      "output_file": null,
      "fixed_sql": null
    }
  ],
  "summary": {
    "errors": 2,
    "warnings": 0,
    "fixed": 0
  }
}
)"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace qlint::testing
