// The command line as the user meets it: the argument parser's own exits and
// the usage checks, each ending the run with code 2 before any input is read.
#include <gtest/gtest.h>

#include "test_support.h"

namespace qlint::testing {
namespace {

// Runs the linter with chosen arguments and checks its exit code, standard output, standard error
// and, where files matter, what is left on disk. Three parameterised suites do the bulk of it:
// usage checks compare the error text whole, parser errors look for fragments between a fixed
// start and end, and spellings run a fix and read the file it wrote. Plain tests cover help and
// version output. USAGE_LINE is shared by the parser errors and the help text, so both change when
// the usage line does.
const std::string USAGE_LINE = "Usage: quelvo-lint [OPTIONS] [FILES]...\n";
// This text and the ones below are compared in full, final newline included, so a change of
// wording in the program has to be repeated here. They start with "Usage:" or a capital "Error:",
// whereas the parser's own errors start with a lower-case "error:".
const std::string NO_FILES = "Usage: quelvo-lint <file.sql> [file2.sql ...] or quelvo-lint - (read from stdin)\n";
const std::string STDIN_TWICE = "Error: '-' (stdin) may appear at most once in the argument list\n";
const std::string OUTPUT_WITHOUT_FIX = "Error: -o/--output requires --fix\n";
const std::string OUTPUT_WITH_MANY = "Error: -o/--output can only be used with a single input file\n";
const std::string MYSQL_WITHOUT_FIX = "Error: --dialect mysql requires --fix (MySQL DDL is translated, not lint-only)\n";
const std::string STDIN_TERMINAL =
    "Error: '-' reads from stdin, but stdin is a terminal. Pipe SQL in (e.g. `cat file.sql | quelvo-lint -`) or "
    "pass a filename.\n";

struct UsageCase {
  std::string name;
  std::vector<std::string> args;
  // Lets a case pretend that standard input is a terminal, so the refusal to read from one can be
  // tested without a real terminal.
  bool stdin_is_terminal;
  std::string expected_err;
  // GoogleTest finds this overload by argument-dependent lookup and prints the case name in place
  // of a raw dump of the struct.
  friend void PrintTo(const UsageCase& c, std::ostream* os) { *os << c.name; }
};

class UsageCheck : public ::testing::TestWithParam<UsageCase> {};

TEST_P(UsageCheck, PrintsItsMessageAndExitsWithTwo) {
  const UsageCase& c = GetParam();
  TempDir dir;
  // Both inputs exist, so a case that names them can fail just for its usage and not for a missing
  // file.
  write_file(dir / "a.sql", "SELECT 1");
  write_file(dir / "b.sql", "SELECT 2");
  const RunResult result =
      run_quelvo_lint({.args = c.args, .stdin_is_terminal = c.stdin_is_terminal, .cwd = dir.path()});
  EXPECT_EQ(result.exit_code, 2);
  EXPECT_EQ(result.err, c.expected_err);
  EXPECT_EQ(result.out, "");
  // Nothing was processed, so nothing was written.
  EXPECT_EQ(dir.entries(), (std::vector<std::string>{"a.sql", "b.sql"}));
}

// The "WinsOver" rows break two rules at once, and the expected message shows which check comes
// first. "- - -o out.sql" repeats stdin and lacks --fix, yet reports the repeated stdin; "-o
// out.sql a.sql b.sql" lacks --fix and has two inputs, yet reports the missing --fix. Reordering
// the checks breaks these rows. In LintFromTerminal a.sql comes before "-", and the empty output
// shows that it is not linted before the terminal is refused.
INSTANTIATE_TEST_SUITE_P(
    Checks, UsageCheck,
    ::testing::Values(
        UsageCase{"NoFiles", {}, false, NO_FILES},
        UsageCase{"NoFilesWinsOverOutputWithoutFix", {"-o", "out.sql"}, false, NO_FILES},
        UsageCase{"NoFilesInFixMode", {"--fix"}, false, NO_FILES},
        UsageCase{"StdinTwiceWinsOverOutputWithoutFix", {"-", "-", "-o", "out.sql"}, false, STDIN_TWICE},
        UsageCase{"OutputWithoutFixWinsOverManyInputs", {"-o", "out.sql", "a.sql", "b.sql"}, false,
                  OUTPUT_WITHOUT_FIX},
        UsageCase{"OutputWithManyInputs", {"--fix", "-o", "out.sql", "a.sql", "b.sql"}, false, OUTPUT_WITH_MANY},
        UsageCase{"MysqlWithoutFix", {"--dialect", "mysql", "a.sql"}, false, MYSQL_WITHOUT_FIX},
        UsageCase{"MysqlFixFromTerminal", {"--fix", "--dialect", "mysql", "-"}, true, STDIN_TERMINAL},
        UsageCase{"LintFromTerminal", {"a.sql", "-"}, true, STDIN_TERMINAL}),
    [](const auto& info) { return info.param.name; });

struct ParserErrorCase {
  std::string name;
  std::vector<std::string> args;
  // Fragments that must each occur somewhere in the error text; their order is not checked.
  std::vector<std::string> expected_parts;
  friend void PrintTo(const ParserErrorCase& c, std::ostream* os) { *os << c.name; }
};

class ParserError : public ::testing::TestWithParam<ParserErrorCase> {};

TEST_P(ParserError, ExplainsTheMistakeAndExitsWithTwo) {
  const ParserErrorCase& c = GetParam();
  const RunResult result = run_quelvo_lint({.args = c.args, .cwd = fixture("")});
  EXPECT_EQ(result.exit_code, 2);
  EXPECT_EQ(result.out, "");
  // The lower-case prefix shows that the parser rejected the arguments, before the program's own
  // usage checks came into play.
  EXPECT_TRUE(result.err.starts_with("error: ")) << result.err;
  for (const std::string& part : c.expected_parts) EXPECT_NE(result.err.find(part), std::string::npos) << result.err;
  EXPECT_NE(result.err.find(USAGE_LINE), std::string::npos) << result.err;
  EXPECT_TRUE(result.err.ends_with("For more information, try '--help'.\n")) << result.err;
}

// Several rows pin down what the parser must not accept quietly: --out is no abbreviation of
// --output, --fix after --format is not taken as its value, and -o and --output count as one
// option when repeated. In the last row the byte 0xff can never occur in valid UTF-8; the escape
// ends at the dot because that is not a hex digit.
INSTANTIATE_TEST_SUITE_P(
    Errors, ParserError,
    ::testing::Values(
        ParserErrorCase{"MisspelledOption",
                        {"--fxi", "compatible.sql"},
                        {"unexpected argument '--fxi' found", "tip: a similar argument exists: '--fix'"}},
        ParserErrorCase{"ShortenedOption",
                        {"--fix", "--out", "x.sql", "compatible.sql"},
                        {"unexpected argument '--out' found", "a similar argument exists: '--output'"}},
        ParserErrorCase{"UnknownShortOption",
                        {"-x", "compatible.sql"},
                        {"unexpected argument '-x' found", "to pass '-x' as a value, use '-- -x'"}},
        ParserErrorCase{"FormatIsCaseSensitive",
                        {"--format", "JSON", "compatible.sql"},
                        {"invalid value 'JSON' for '--format <FORMAT>'", "[possible values: text, json]",
                         "a similar value exists: 'json'"}},
        ParserErrorCase{"UnknownDialect",
                        {"--fix", "--dialect=oracle", "compatible.sql"},
                        {"invalid value 'oracle' for '--dialect <DIALECT>'", "[possible values: postgres, mysql]"}},
        ParserErrorCase{"EmptyFormat", {"--format", "", "compatible.sql"}, {"invalid value '' for '--format <FORMAT>'"}},
        ParserErrorCase{"FlagRepeated", {"--fix", "--fix", "compatible.sql"}, {"the argument '--fix' cannot be used multiple times"}},
        ParserErrorCase{"OptionRepeated",
                        {"--format", "json", "--format=text", "compatible.sql"},
                        {"the argument '--format <FORMAT>' cannot be used multiple times"}},
        ParserErrorCase{"OutputRepeatedAcrossSpellings",
                        {"--fix", "-o", "a.sql", "--output", "b.sql", "compatible.sql"},
                        {"the argument '--output <OUTPUT>' cannot be used multiple times"}},
        ParserErrorCase{"ValueMissingAtTheEnd",
                        {"--fix", "compatible.sql", "-o"},
                        {"a value is required for '--output <OUTPUT>' but none was supplied"}},
        ParserErrorCase{"ValueMissingBeforeAnotherOption",
                        {"--format", "--fix", "compatible.sql"},
                        {"a value is required for '--format <FORMAT>' but none was supplied",
                         "[possible values: text, json]"}},
        ParserErrorCase{"ValueGivenToAFlag",
                        {"--fix=yes", "compatible.sql"},
                        {"unexpected value 'yes' for '--fix' found; no more were expected"}},
        ParserErrorCase{"FileNameNotUtf8", {"compatible\xff.sql"}, {"invalid UTF-8 was detected in one or more arguments"}}),
    [](const auto& info) { return info.param.name; });

TEST(Help, ShowsOptionsPossibleValuesAndTheAfterHelpText) {
  const RunResult result = run_quelvo_lint({.args = {"--help"}});
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_TRUE(result.out.starts_with("Lint SQL files for Solvane Quelvo compatibility\n\n" + USAGE_LINE)) << result.out;
  // These fragments may stand anywhere in the help text, while its beginning and end are matched
  // exactly.
  for (const std::string part :
       {"SQL files to lint (use '-' to read from stdin)", "--fix", "-o, --output <OUTPUT>",
        "Output file path (only with --fix and a single input file)",
        "--format <FORMAT>    Output format [default: text] [possible values: text, json]",
        "MySQL is a fix-only dialect [default: postgres] [possible values: postgres, mysql]", "-h, --help",
        "-V, --version"}) {
    EXPECT_NE(result.out.find(part), std::string::npos) << part;
  }
  // Must be the very end of the output, so an option or section printed after this text fails the
  // test.
  EXPECT_TRUE(result.out.ends_with(
      "\n\nEXIT CODES:\n"
      "  0  Clean (no issues) or all issues fixed without warnings\n"
      "  1  Errors found (lint mode) or unfixable errors remain (fix mode)\n"
      "  2  Usage error (invalid arguments)\n"
      "  3  Fix mode only: all issues fixed, but some produced warnings\n"
      "\n"
      "CI USAGE:\n"
      "  Exit code 3 means the fix succeeded but produced warnings (e.g., a\n"
      "  synchronous index became asynchronous). In shell scripts with set -e or CI\n"
      "  pipelines, handle it:\n"
      "\n"
      "    quelvo-lint --fix input.sql; rc=$?\n"
      "    if [ $rc -eq 1 ]; then echo 'unfixable errors'; exit 1; fi\n"
      "    # rc 0 or 3: fix succeeded (3 = review warnings)\n"))
      << result.out;
}

// Keeps -h from turning into a shorter summary than --help.
TEST(Help, ShortAndLongFormsAgree) {
  const RunResult long_form = run_quelvo_lint({.args = {"--help"}});
  const RunResult short_form = run_quelvo_lint({.args = {"-h"}});
  EXPECT_EQ(short_form.exit_code, 0);
  EXPECT_EQ(short_form.out, long_form.out);
}

TEST(Version, PrintsNameAndVersion) {
  for (const std::string flag : {"--version", "-V"}) {
    const RunResult result = run_quelvo_lint({.args = {flag}});
    EXPECT_EQ(result.exit_code, 0);
    // QLINT_VERSION has to expand to a string literal, since it is joined to its neighbours at
    // compile time.
    EXPECT_EQ(result.out, "quelvo-lint " QLINT_VERSION "\n");
    EXPECT_EQ(result.err, "");
  }
}

// Other spellings of the same command line lead to the same run.
struct SpellingCase {
  std::string name;
  std::vector<std::string> args;
  // Path inside the temporary directory where the result must appear, either named by the output
  // option or derived from the input name.
  std::string expected_file;
  friend void PrintTo(const SpellingCase& c, std::ostream* os) { *os << c.name; }
};

class Spelling : public ::testing::TestWithParam<SpellingCase> {};

TEST_P(Spelling, IsAccepted) {
  const SpellingCase& c = GetParam();
  TempDir dir;
  // The leading dash makes this name look like an option, which the double-dash case needs.
  write_file(dir / "-in.sql", "SHOW search_path;\n");
  write_file(dir / "in.sql", "SHOW search_path;\n");
  const RunResult result = run_quelvo_lint({.args = c.args, .cwd = dir.path()});
  EXPECT_EQ(result.exit_code, 0) << result.err;
  // The statement needs no fix, so the text comes back unchanged and the check is about where it
  // was written. The test does not create the expected file itself.
  EXPECT_EQ(read_file(dir / c.expected_file), "SHOW search_path;\n");
}

// "-oout.sql" splits into -o and the value out.sql. After "--" nothing is read as an option, so
// -in.sql is a file name; with no output option its result goes to -in-fixed.sql, the input name
// with "-fixed" before the extension.
INSTANTIATE_TEST_SUITE_P(
    Forms, Spelling,
    ::testing::Values(SpellingCase{"LongOptionWithEquals", {"--fix", "--output=out.sql", "in.sql"}, "out.sql"},
                      SpellingCase{"ShortOptionWithAttachedValue", {"--fix", "-oout.sql", "in.sql"}, "out.sql"},
                      SpellingCase{"OptionsAfterFiles", {"in.sql", "-o", "out.sql", "--fix"}, "out.sql"},
                      SpellingCase{"DashFileAfterDoubleDash", {"--fix", "--", "-in.sql"}, "-in-fixed.sql"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace qlint::testing
