// The report shapes with findings in them, through the engine seam: each
// input's text selects what the engine reports for it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <new>
#include <thread>

#include "chunks/statement_preview.h"
#include "cli/driver.h"
#include "cli/report_json.h"
#include "cli/report_text.h"
#include "cli/tallies.h"
#include "cli/terminal_text.h"
#include "test_support.h"

namespace qlint {
namespace {

using testing::TempDir;
using testing::write_file;

// Shorthands for the FixResult alternatives. Fixed and FixedWithWarning carry a detail text, while
// Unfixable carries none, which is why the JSON expected further down has no "detail" key for an
// unfixable finding.
FixResult fixed(std::string detail) { return FixResult{FixResult::Fixed{std::move(detail)}}; }
FixResult warned(std::string detail) { return FixResult{FixResult::FixedWithWarning{std::move(detail)}}; }
FixResult unfixable() { return FixResult{FixResult::Unfixable{}}; }

// The message and suggestion are built from the rule's own text, so RuleId::SerialType gives
// "serial_type message" and "serial_type suggestion". The expected reports spell these strings
// out, so a change to the wording here breaks them.
Diagnostic finding(RuleId rule, std::uint64_t line, FixResult result, std::string preview = "SELECT 1") {
  return Diagnostic{rule,
                    line,
                    std::string(to_string(rule)) + " message",
                    std::string(to_string(rule)) + " suggestion",
                    std::move(result),
                    std::move(preview)};
}

// The pieces a report writer hands over, joined.
std::string joined_pieces(const std::function<void(const ReportPieces::Write&)>& write_report) {
  std::string text;
  // The writer's return value tells the report whether the destination still accepts text;
  // returning true keeps the pieces coming until the report is done.
  write_report([&text](std::string_view piece) {
    text += piece;
    return true;
  });
  return text;
}

// The lambda may capture by reference because joined_pieces calls it and returns before results
// and tallies go out of scope. The two JSON helpers below work the same way.
std::string render_lint_report(const std::vector<FileLintResult>& results, const Tallies& tallies) {
  return joined_pieces([&](const ReportPieces::Write& write) { write_lint_report(results, tallies, write); });
}

std::string render_json_lint_report(const std::vector<FileLintResult>& results, const Tallies& tallies) {
  return joined_pieces([&](const ReportPieces::Write& write) { write_json_lint_report(results, tallies, write); });
}

std::string render_json_fix_report(const std::vector<FileFixResult>& results, const Tallies& tallies) {
  return joined_pieces([&](const ReportPieces::Write& write) { write_json_fix_report(results, tallies, write); });
}

FixOutput fix_output(std::string script, std::vector<Diagnostic> diagnostics) {
  return FixOutput{FixedScript(std::move(script)), std::move(diagnostics)};
}

// The map sits behind a shared_ptr that each callable copies, so the engine stays usable after
// this function returns. The lookup uses at(), so a text without an entry throws
// std::out_of_range: the content given to input() must match a key exactly.
Engine engine_for(std::map<std::string, FixOutput> outputs) {
  auto shared = std::make_shared<std::map<std::string, FixOutput>>(std::move(outputs));
  // The lambda's return type is deduced as a plain FixOutput, so each call hands out a copy. The
  // same text can therefore be linted and then fixed, as ExitCodes does, without using up the
  // entry.
  auto fix = [shared](std::string_view text) { return shared->at(std::string(text)); };
  // The first callable keeps just the diagnostics of the fix output, so the script in an entry has
  // no effect on a lint run. The other two are the same function.
  return Engine{[fix](std::string_view text) { return fix(text).diagnostics; }, fix, fix};
}

Args fix_args() {
  Args args;
  args.fix = true;
  return args;
}

class ReportShapes : public ::testing::Test {
 protected:
  // Writes the file at once and returns a source that names it. The text has two roles: it is the
  // content on disk and the key under which engine_for finds the output.
  InputSource input(const std::string& name, const std::string& text) {
    write_file(dir_ / name, text);
    return InputSource{InputSource::Path{dir_ / name}};
  }
  // Builds a name inside the directory without creating anything, so it serves for expected output
  // files and also for inputs that must be missing, such as missing.sql.
  std::string path(const std::string& name) const { return dir_ / name; }

  // googletest constructs a new fixture object for each test, so each one gets its own TempDir
  // member.
  TempDir dir_;
};

TEST_F(ReportShapes, LintReportShowsLevelSuggestionAndPreviewPerFinding) {
  // One finding for each kind of result. The script is empty because linting looks at the
  // diagnostics alone, and the last preview is empty to show what the report does with it.
  const Engine engine = engine_for({{"a", fix_output("", {finding(RuleId::SerialType, 3, fixed("made identity"),
                                                                 "CREATE TABLE t ( id serial )"),
                                                         finding(RuleId::IndexAsync, 5, warned("now async")),
                                                         finding(RuleId::Truncate, 7, unfixable(), "")})}});
  const auto results = lint_all({input("a.sql", "a")}, engine);
  const Tallies tallies = tally_lint(results);
  const std::string a = path("a.sql");
  // The fix result chooses the level: fixed gives INFO, fixed with a warning gives WARNING,
  // unfixable gives ERROR. The detail texts, such as "made identity", do not appear, and an empty
  // preview still gets its "  | " line.
  EXPECT_EQ(render_lint_report(results, tallies),
            a + ":3: INFO — serial_type message\n  → serial_type suggestion\n  | CREATE TABLE t ( id serial )\n" +
                a + ":5: WARNING — index_async message\n  → index_async suggestion\n  | SELECT 1\n" + a +
                ":7: ERROR — truncate message\n  → truncate suggestion\n  | \n"
                "\n3 issue(s) found.\n");
  EXPECT_EQ(tallies.errors, 1u);
  EXPECT_EQ(tallies.warnings, 1u);
  // The first finding has a Fixed result, yet a lint run counts it neither as fixed nor as an
  // error or warning. It still shows up in the total of 3 issues.
  EXPECT_EQ(tallies.fixed, 0u);
  EXPECT_EQ(lint_exit_code(tallies), 1);
}

// An engine that runs out of memory on the text "huge" and passes any other
// text through unchanged.
Engine engine_out_of_memory_on_huge() {
  // Both callables that follow go through this lambda, so the exception is raised in a lint run as
  // well as in a fix run.
  auto fix = [](std::string_view text) {
    if (text == "huge") throw std::bad_alloc();
    return FixOutput{FixedScript(std::string(text)), {}};
  };
  return Engine{[fix](std::string_view text) { return fix(text).diagnostics; }, fix, fix};
}

TEST_F(ReportShapes, AnInputThatRunsOutOfMemoryFailsAloneAndLeavesNoOutput) {
  const Engine engine = engine_out_of_memory_on_huge();
  const std::vector<InputSource> inputs = {input("a.sql", "huge"), input("b.sql", "fine")};
  // Each message says what the input was going through.
  const std::string lint_message = "Error: out of memory while checking '" + path("a.sql") + "'";
  const std::string fix_message = "Error: out of memory while fixing '" + path("a.sql") + "'";

  const auto linted = lint_all(inputs, engine);
  // The size check is an ASSERT because the next lines index the vector; a shorter result must end
  // the test there rather than be read out of range. The null check after get_if guards the
  // dereference in the same way.
  ASSERT_EQ(linted.size(), 2u);
  const auto* lint_failure = std::get_if<FileLintResult::ReadError>(&linted[0].kind);
  ASSERT_NE(lint_failure, nullptr);
  EXPECT_EQ(lint_failure->message, lint_message);
  EXPECT_TRUE(std::holds_alternative<FileLintResult::Linted>(linted[1].kind));
  // The second input is clean, so the exit code of 1 comes from the failed input alone.
  EXPECT_EQ(lint_exit_code(tally_lint(linted)), 1);

  // From here to the end of the test this variable hides the helper fixed(), so the helper cannot
  // be called by that name below.
  const auto fixed = fix_all(inputs, fix_args(), engine);
  ASSERT_EQ(fixed.size(), 2u);
  const auto* fix_failure = std::get_if<FileFixResult::ReadError>(&fixed[0].kind);
  ASSERT_NE(fix_failure, nullptr);
  EXPECT_EQ(fix_failure->message, fix_message);
  EXPECT_TRUE(std::holds_alternative<FileFixResult::Fixed>(fixed[1].kind));
  EXPECT_EQ(fix_exit_code(tally_fix(fixed)), 1);
  // The whole list is compared, in order. It has b-fixed.sql for the input that went through and
  // no a-fixed.sql, so the failed input left nothing behind.
  EXPECT_EQ(dir_.entries(), (std::vector<std::string>{"a.sql", "b-fixed.sql", "b.sql"}));
}

TEST_F(ReportShapes, LintReportKeepsReadErrorsInCommandLineOrder) {
  // The engine knows the text "b" and no other, so the missing file has no entry here and its line
  // in the report has to come from the failed read.
  const Engine engine = engine_for({{"b", fix_output("", {finding(RuleId::Collation, 1, fixed("dropped"))})}});
  const auto results = lint_all({InputSource{InputSource::Path{path("missing.sql")}}, input("b.sql", "b")}, engine);
  // The read error comes first, as its input does, and it is not part of the closing count: one
  // finding and one unreadable file give "1 issue(s) found."
  EXPECT_EQ(render_lint_report(results, tally_lint(results)),
            "Error reading '" + path("missing.sql") + "': No such file or directory\n" + path("b.sql") +
                ":1: INFO — collation message\n  → collation suggestion\n  | SELECT 1\n\n1 issue(s) found.\n");
}

struct ExitCase {
  std::string name;
  std::vector<FixResult> results;
  // Adds missing.sql after x.sql, a path that is never created.
  bool with_unreadable_input;
  int lint_exit;
  int fix_exit;
  // googletest finds this overload through the argument's type and prints the case by its name in
  // failure messages, instead of dumping the bytes of the struct.
  friend void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }
};

// ReportShapes supplies the directory and the input helpers, and WithParamInterface supplies
// GetParam().
class ExitCodes : public ReportShapes, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ExitCodes, FollowTheWorstOutcome) {
  const ExitCase& c = GetParam();
  std::vector<Diagnostic> diagnostics;
  // Rule and line are the same for each finding, so the outcome of a case depends on its fix
  // results alone.
  for (const FixResult& result : c.results) diagnostics.push_back(finding(RuleId::ArrayType, 1, result));
  const Engine engine = engine_for({{"x", fix_output("fixed", diagnostics)}});
  std::vector<InputSource> files = {input("x.sql", "x")};
  if (c.with_unreadable_input) files.push_back(InputSource{InputSource::Path{path("missing.sql")}});
  // The same inputs are linted and then fixed. The fix run writes its script to a separate file,
  // so x.sql itself stays as it was.
  EXPECT_EQ(lint_exit_code(tally_lint(lint_all(files, engine))), c.lint_exit);
  EXPECT_EQ(fix_exit_code(tally_fix(fix_all(files, fix_args(), engine))), c.fix_exit);
}

// Any finding makes the lint exit code 1, even one that can be fixed. The fix exit code is 0 when
// each finding was fixed cleanly, 3 when there are warnings and no errors, and 1 as soon as there
// is an error: "Unfixable" also holds a warning and still gives 1, not 3. The case name becomes
// part of the test name, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, ExitCodes,
    ::testing::Values(ExitCase{"Clean", {}, false, 0, 0},
                      ExitCase{"OnlyFixed", {fixed("a"), fixed("b")}, false, 1, 0},
                      ExitCase{"Warnings", {fixed("a"), warned("b")}, false, 1, 3},
                      ExitCase{"Unfixable", {warned("a"), unfixable()}, false, 1, 1},
                      ExitCase{"UnreadableBesideClean", {}, true, 1, 1},
                      ExitCase{"UnreadableBesideWarnings", {warned("a")}, true, 1, 1}),
    [](const auto& info) { return info.param.name; });

TEST_F(ReportShapes, FixTalliesCountEachKindOnce) {
  const Engine engine = engine_for(
      {{"x", fix_output("fixed", {finding(RuleId::ArrayType, 1, fixed("a")), finding(RuleId::ArrayType, 2, fixed("b")),
                                 finding(RuleId::ArrayType, 3, warned("c")), finding(RuleId::ArrayType, 4, unfixable())})}});
  const Tallies tallies = tally_fix(fix_all({input("x.sql", "x")}, fix_args(), engine));
  // Four findings split into 1 error, 1 warning and 2 fixed, which add up to four: a fix with a
  // warning is not counted as fixed too.
  EXPECT_EQ(tallies.errors, 1u);
  EXPECT_EQ(tallies.warnings, 1u);
  EXPECT_EQ(tallies.fixed, 2u);
}

std::string render_fix_report(const std::vector<FileFixResult>& results) {
  // One state is passed through all the entries and then to the closing text. That is how the
  // report can print the comments note a single time and count files across the whole run.
  FixReportState state;
  std::string text;
  {
    ReportPieces report([&text](std::string_view piece) {
      text += piece;
      return true;
    });
    for (const FileFixResult& result : results) write_fix_entry(result, state, report);
    // The report is finished, and then destroyed with the block, before text is read below. The
    // closing text is added by hand because it does not go through the pieces.
    report.finish();
  }
  return text + render_fix_closing(state);
}

TEST_F(ReportShapes, FixReportForAnUnfixableFindingNamesThePartialFix) {
  const Engine engine = engine_for({{"x", fix_output("SELECT 1", {finding(RuleId::Truncate, 2, unfixable(), "TRUNCATE t")})}});
  const auto results = fix_all({input("x.sql", "x")}, fix_args(), engine);
  const std::string x = path("x.sql");
  // The finding line is marked "(unfixable)" and keeps the suggestion and preview, since there is
  // work left for the user. The count in parentheses is of findings, the one in the last line is
  // of files.
  EXPECT_EQ(render_fix_report(results),
            x + ":2: ERROR (unfixable) — truncate message\n  → truncate suggestion\n  | TRUNCATE t\n"
                "Partial fix written to: " +
                path("x-fixed.sql") +
                " (1 unfixable error(s) remain)\n"
                "\nFix complete: 1 file(s) had unfixable errors and require manual review.\n");
  // An unfixable finding does not hold back the output: the script the engine returned is still
  // written.
  EXPECT_EQ(testing::read_file(path("x-fixed.sql")), "SELECT 1");
}

TEST_F(ReportShapes, FixReportShowsDetailsOnlyForAppliedFixes) {
  const Engine engine = engine_for({{"x", fix_output("SELECT 1", {finding(RuleId::IndexAsync, 4, warned("index is async")),
                                                                 finding(RuleId::SerialType, 6, fixed("now identity")),
                                                                 finding(RuleId::IndexUsing, 9, warned("using dropped"))})}});
  const auto results = fix_all({input("x.sql", "x")}, fix_args(), engine);
  const std::string x = path("x.sql");
  EXPECT_EQ(render_fix_report(results),
            x + ":4: WARNING — index is async\n" + x + ":6: FIXED — now identity\n" + x +
                ":9: WARNING — using dropped\n"
                "Fixed output written to: " +
                path("x-fixed.sql") + " (2 warning(s) — review recommended)\n");
}

TEST_F(ReportShapes, FixReportSaysWhenEveryStatementWasRemoved) {
  const Engine engine = engine_for({{"x", fix_output("", {finding(RuleId::Truncate, 1, unfixable())})}});
  const auto results = fix_all({input("x.sql", "x")}, fix_args(), engine);
  const std::string report = render_fix_report(results);
  // The search text starts with a newline, so the sentence must begin a line of its own. It takes
  // the place of the "Partial fix" line even though an unfixable finding is present.
  EXPECT_NE(report.find("\nFixed output is empty — all statements were removed: " + path("x-fixed.sql") + "\n"),
            std::string::npos)
      << report;
  EXPECT_EQ(report.find("Partial fix"), std::string::npos);
}

TEST_F(ReportShapes, CommentsNoteIsPrintedOnceAfterTheFirstInputWithAnAppliedFix) {
  // The first input has a comment but no applied fix, so it brings no note. The second has an
  // applied fix and a "--" that is just part of a string literal, and the note appears all the
  // same. The third would qualify too, but the note has already been printed.
  const Engine engine = engine_for({
      {"-- only unfixable", fix_output("a", {finding(RuleId::Truncate, 1, unfixable())})},
      {"SELECT '--' AS fake_comment", fix_output("b", {finding(RuleId::SerialType, 1, fixed("b fixed"))})},
      {"/* again */", fix_output("c", {finding(RuleId::SerialType, 1, fixed("c fixed"))})},
  });
  const auto results = fix_all({input("a.sql", "-- only unfixable"), input("b.sql", "SELECT '--' AS fake_comment"),
                                input("c.sql", "/* again */")},
                               fix_args(), engine);
  const std::string report = render_fix_report(results);
  const std::string note = "Note: SQL comments in modified statements were not preserved.\n";
  const std::size_t at = report.find(note);
  // The test must stop here when the note is absent: npos + 1 wraps round to 0, and the
  // subtraction further down would give a meaningless position.
  ASSERT_NE(at, std::string::npos) << report;
  EXPECT_EQ(report.find(note, at + 1), std::string::npos) << report;
  // Takes the 8 characters just before the note. They are the end of the finding line of b.sql,
  // which places the note directly after that input's findings.
  EXPECT_EQ(report.substr(at - std::string("b fixed\n").size(), 8), "b fixed\n") << report;
}

TEST_F(ReportShapes, WithoutCommentsThereIsNoNote) {
  // A fix is applied here, so the lack of a comment in "SELECT 1" is the one thing that keeps the
  // note away.
  const Engine engine = engine_for({{"SELECT 1", fix_output("b", {finding(RuleId::SerialType, 1, fixed("b fixed"))})}});
  const std::string report = render_fix_report(fix_all({input("b.sql", "SELECT 1")}, fix_args(), engine));
  EXPECT_EQ(report.find("Note:"), std::string::npos) << report;
}

TEST_F(ReportShapes, LintJsonListsFindingsButCountsNothingAsFixed) {
  const Engine engine = engine_for(
      {{"x", fix_output("", {finding(RuleId::SerialType, 3, fixed("made identity"), "CREATE TABLE t (id serial)"),
                            finding(RuleId::ParseError, 1, unfixable(), "")})}});
  const auto results = lint_all({input("x.sql", "x")}, engine);
  // A finding keeps the status "fixed" and its detail, which tell what a fix would do, while the
  // summary counts 0 fixed. The path is put into the expected text as it is, so the comparison
  // relies on a directory name that needs no JSON escaping.
  EXPECT_EQ(render_json_lint_report(results, tally_lint(results)), R"json({
  "schema_version": 1,
  "files": [
    {
      "file": ")json" + path("x.sql") + R"json(",
      "diagnostics": [
        {
          "rule": "serial_type",
          "line": 3,
          "message": "serial_type message",
          "suggestion": "serial_type suggestion",
          "fix_result": {
            "status": "fixed",
            "detail": "made identity"
          },
          "statement_preview": "CREATE TABLE t (id serial)"
        },
        {
          "rule": "parse_error",
          "line": 1,
          "message": "parse_error message",
          "suggestion": "parse_error suggestion",
          "fix_result": {
            "status": "unfixable"
          },
          "statement_preview": ""
        }
      ],
      "error": null,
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
)json");
}

TEST_F(ReportShapes, FixJsonEscapesTextsAndPreviewsOnOneLine) {
  Diagnostic diagnostic = finding(RuleId::IndexAsync, 12, warned("tab\there"), "INSERT INTO t VALUES ('a b')");
  // A hex escape takes in as many hex digits as follow it, so the spaces after \x07 and \x1f also
  // end the escapes.
  diagnostic.message = "quote \" backslash \\ newline \n bell \x07 unit \x1f é";
  // The result is put together by hand, without an engine or a file, so the test is about the
  // writer alone. With the Json destination the script appears in "fixed_sql" and "output_file" is
  // null.
  const std::vector<FileFixResult> results = {FileFixResult{FileFixResult::Fixed{
      "<stdin>", {diagnostic}, "SELECT 'x\r\n';\f\b", FixDest{FixDest::Json{}}, false}}};
  EXPECT_EQ(render_json_fix_report(results, tally_fix(results)), R"json({
  "schema_version": 1,
  "files": [
    {
      "file": "<stdin>",
      "diagnostics": [
        {
          "rule": "index_async",
          "line": 12,
          "message": "quote \" backslash \\ newline \n bell \u0007 unit \u001f é",
          "suggestion": "index_async suggestion",
          "fix_result": {
            "status": "fixed_with_warning",
            "detail": "tab\there"
          },
          "statement_preview": "INSERT INTO t VALUES ('a b')"
        }
      ],
      "error": null,
      "output_file": null,
      "fixed_sql": "SELECT 'x\r\n';\f\b"
    }
  ],
  "summary": {
    "errors": 0,
    "warnings": 1,
    "fixed": 0
  }
}
)json");
}

TEST_F(ReportShapes, RefusedDestinationDropsTheFindingsAndCountsOnce) {
  const Engine engine = engine_for(
      {{"x", fix_output("y", {finding(RuleId::Truncate, 1, unfixable()), finding(RuleId::Truncate, 2, unfixable())})}});
  Args args = fix_args();
  // The output path is the input itself, which is the destination that gets refused.
  args.output = path("x.sql");
  const auto results = fix_all({input("x.sql", "x")}, args, engine);
  const Tallies tallies = tally_fix(results);
  // The engine reports two unfixable findings, but the tally is 1: the refusal is counted, and the
  // findings are gone from the result.
  EXPECT_EQ(tallies.errors, 1u);
  const std::string document = render_json_fix_report(results, tallies);
  EXPECT_NE(document.find(R"("diagnostics": [],)"), std::string::npos) << document;
  // The input still holds "x" and not the engine's "y", so the refusal came before anything was
  // written over it.
  EXPECT_EQ(testing::read_file(path("x.sql")), "x");
}

// The reports are written in pieces as they are made; what the pieces make
// together is the report as it would be made whole.
struct Pieces {
  std::vector<std::string> written;
  // The write that fails, counted from 0; none fails when it is beyond them.
  std::size_t failing = SIZE_MAX;
  // The callable keeps a pointer to this object, so the object must stay in place and outlive it.
  ReportPieces::Write write() {
    return [this](std::string_view piece) {
      // A refused piece is not stored, so the size stays equal to failing and later calls are
      // refused as well. With failing = 1, the first piece is kept and the second and any after it
      // are turned away.
      if (written.size() == failing) return false;
      // The view is copied into a string, because the characters behind it need not last beyond
      // the call.
      written.emplace_back(piece);
      return true;
    };
  }
  std::string joined() const {
    std::string text;
    for (const std::string& piece : written) text += piece;
    return text;
  }
};

// Enough findings, with texts long enough, to fill several pieces.
std::vector<Diagnostic> many_findings() {
  std::vector<Diagnostic> findings;
  for (std::uint64_t n = 1; n <= 3000; ++n) {
    // The qualified name is needed because the variable being declared is also called finding and
    // already hides the function in its own initializer. Odd numbers get a warning and even ones
    // are unfixable, 1500 of each.
    Diagnostic finding = ::qlint::finding(RuleId::IndexAsync, n, n % 2 ? warned("now async") : unfixable(),
                                          "CREATE INDEX i" + std::to_string(n) + " ON t (c)");
    // The raw escape byte makes each message need treatment by the writer: the text report shows
    // it as the four characters \x1b, and JSON has its own escape for it.
    finding.message = std::string(60, 'm') + std::to_string(n) + " \x1b quoted";
    findings.push_back(std::move(finding));
  }
  return findings;
}

TEST(ReportPieces, ALongLintReportComesOutWholeInSeveralPieces) {
  const std::vector<FileLintResult> results = {
      FileLintResult{FileLintResult::ReadError{"gone.sql", "Error reading 'gone.sql': No such file or directory"}},
      FileLintResult{FileLintResult::Linted{"a.sql", many_findings()}}};
  const Tallies tallies = tally_lint(results);
  std::string expected = "Error reading 'gone.sql': No such file or directory\n";
  for (const Diagnostic& d : std::get<FileLintResult::Linted>(results[1].kind).diagnostics) {
    // The expected text is built line by line without the report writer, apart from the level,
    // which comes from level_label; the words themselves are spelled out in the first lint report
    // test.
    expected += "a.sql:" + std::to_string(d.line) + ": " + std::string(level_label(d.fix_result)) + " — " +
                std::string(60, 'm') + std::to_string(d.line) + " \\x1b quoted\n  → index_async suggestion\n  | " +
                std::string(d.preview) + "\n";
  }
  // The unreadable file adds its line at the top but does not count as an issue.
  expected += "\n3000 issue(s) found.\n";
  Pieces pieces;
  write_lint_report(results, tallies, pieces.write());
  // The comparison that follows means something for piecewise writing only if the report was
  // really split, so that is checked first.
  EXPECT_GT(pieces.written.size(), 2u);
  EXPECT_EQ(pieces.joined(), expected);
}

// The JSON document is laid out by hand around the values; it must be the
// very bytes the library writes for the whole document.
nlohmann::ordered_json whole_entry(const std::string& name, const std::vector<Diagnostic>& diagnostics,
                                   nlohmann::ordered_json error, nlohmann::ordered_json fixed_sql) {
  // An explicit array is needed for an entry without findings: a default json value would be
  // written as null instead of []. The ordered type keeps the keys as inserted, which a comparison
  // of bytes depends on.
  nlohmann::ordered_json array = nlohmann::ordered_json::array();
  for (const Diagnostic& d : diagnostics) {
    nlohmann::ordered_json fix = {{"status", std::string(status_text(d.fix_result))}};
    if (!d.fix_result.is_unfixable()) fix["detail"] = std::string(detail_text(d.fix_result));
    array.push_back({{"rule", std::string(to_string(d.rule))},
                     {"line", d.line},
                     {"message", std::string(d.message)},
                     {"suggestion", std::string(d.suggestion)},
                     {"fix_result", fix},
                     {"statement_preview", std::string(d.preview)}});
  }
  return {{"file", name}, {"diagnostics", array}, {"error", error}, {"output_file", nullptr}, {"fixed_sql", fixed_sql}};
}

std::string whole_document(nlohmann::ordered_json files, const Tallies& tallies) {
  const nlohmann::ordered_json document = {
      {"schema_version", 1},
      {"files", std::move(files)},
      {"summary", {{"errors", tallies.errors}, {"warnings", tallies.warnings}, {"fixed", tallies.fixed}}}};
  // Indents by two spaces and leaves non-ASCII text unescaped. The replace handler puts U+FFFD in
  // place of invalid UTF-8, where the default handler would throw on the odd bytes used below.
  return document.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

TEST(ReportPieces, TheJsonDocumentIsTheOneTheLibraryWritesWhole) {
  Diagnostic odd = finding(RuleId::ParseError, 2, unfixable(), "SELECT '\xff\n'");
  // \xc3 opens a two-byte UTF-8 sequence, and the space after it leaves that sequence incomplete.
  // The space also ends the escape, since the b of "byte" is a hex digit.
  odd.message = "bad \xc3 byte, line\nfeed, tab\t";
  const std::vector<Diagnostic> many = many_findings();
  // Each case pairs the results given to the writer with the "files" value the library is to write
  // for them.
  struct Case {
    std::string name;
    std::vector<FileFixResult> results;
    nlohmann::ordered_json files;
  };
  // The cases cover the places where a layout made by hand can slip: an empty list of files, an
  // empty list of findings, separators between several files and between two findings, invalid
  // bytes in name, message, preview and script, and a document that takes many findings.
  const Case cases[] = {
      {"NoInputs", {}, nlohmann::ordered_json::array()},
      {"NoFindings",
       {FileFixResult{FileFixResult::Fixed{"a.sql", {}, "SELECT 1;\n", FixDest{FixDest::Json{}}, false}}},
       {whole_entry("a.sql", {}, nullptr, "SELECT 1;\n")}},
      {"ErrorsAndOddBytes",
       {FileFixResult{FileFixResult::ReadError{"gone.sql", "Error reading 'gone.sql'"}},
        FileFixResult{FileFixResult::Fixed{"odd\xfe.sql", {odd, odd}, "x\xff", FixDest{FixDest::Json{}}, false}},
        FileFixResult{FileFixResult::WriteError{"w.sql", "Error writing 'w.sql'"}}},
       {whole_entry("gone.sql", {}, "Error reading 'gone.sql'", nullptr),
        whole_entry("odd\xfe.sql", {odd, odd}, nullptr, "x\xff"),
        whole_entry("w.sql", {}, "Error writing 'w.sql'", nullptr)}},
      {"ManyFindings",
       {FileFixResult{FileFixResult::Fixed{"m.sql", many, "", FixDest{FixDest::Json{}}, false}}},
       {whole_entry("m.sql", many, nullptr, "")}},
  };
  for (const Case& c : cases) {
    // The same tallies go into both documents, so this test compares layout and escaping, not the
    // counting.
    const Tallies tallies = tally_fix(c.results);
    Pieces pieces;
    write_json_fix_report(c.results, tallies, pieces.write());
    EXPECT_EQ(pieces.joined(), whole_document(c.files, tallies)) << c.name;
  }
}

// Once the destination fails, nothing more is made or written.
TEST(ReportPieces, NothingIsWrittenAfterAFailedPiece) {
  const std::vector<FileLintResult> results = {FileLintResult{FileLintResult::Linted{"a.sql", many_findings()}},
                                               FileLintResult{FileLintResult::Linted{"b.sql", many_findings()}}};
  Pieces whole;
  write_json_lint_report(results, tally_lint(results), whole.write());
  // The full run must have more than three pieces; otherwise stopping after two calls could simply
  // mean that the report was over.
  ASSERT_GT(whole.written.size(), 3u);
  Pieces failing;
  failing.failing = 1;
  std::size_t calls = 0;
  write_json_lint_report(results, tally_lint(results), [&](std::string_view piece) {
    ++calls;
    // A new callable is made on each call, which does no harm because the count of stored pieces
    // lives in failing itself.
    return failing.write()(piece);
  });
  // One call is accepted and one refused. A third would mean that the writer went on after the
  // refusal.
  EXPECT_EQ(calls, 2u);
  // The accepted piece equals the first one of the undisturbed run, so the failure did not change
  // what came before it.
  EXPECT_EQ(failing.written, std::vector<std::string>{whole.written.front()});
}

TEST(RuleIds, RunFromSerialTypeToParseErrorWithDistinctTexts) {
  EXPECT_EQ(to_string(RuleId::SerialType), "serial_type");
  EXPECT_EQ(to_string(RuleId::UnsupportedCreateTableWithStorageParameters),
            "unsupported_create_table_with_storage_parameters");
  EXPECT_EQ(to_string(RuleId::MysqlUnsignedWidened), "mysql_unsigned_widened");
  EXPECT_EQ(to_string(RuleId::ParseError), "parse_error");
  // A set drops duplicates, so its size matches the table's only when no two rules share a text;
  // one shared text would make it smaller by one.
  std::set<std::string_view> distinct(RULE_ID_TEXTS.begin(), RULE_ID_TEXTS.end());
  EXPECT_EQ(distinct.size(), RULE_ID_TEXTS.size());
}

}  // namespace
}  // namespace qlint
