/*
 * Drives one run from the parsed command line to the exit code. Usage is checked before an input
 * is processed; then either the lint or the fix path turns all inputs into results, the results
 * into tallies, and the tallies into an exit code. The report comes last, and where it goes to
 * standard output the outcome of that write can replace the code.
 */
#include "cli/run.h"

#include <new>

#include "cli/cli.h"
#include "cli/driver.h"
#include "cli/fix_output.h"
#include "cli/report_json.h"
#include "cli/report_text.h"
#include "cli/std_streams.h"
#include "cli/tallies.h"

namespace qlint {

namespace {

constexpr int STDOUT_FAILURE_EXIT_CODE = 1;
constexpr int OUT_OF_MEMORY_EXIT_CODE = 1;

// A reader that closed the pipe wanted no more; that is not a failure.
int exit_code_after(StdoutOutcome outcome, int exit_code) {
  // With a tallied code of 3, Written returns 3, BrokenPipe 0 and Failed 1.
  switch (outcome) {
    case StdoutOutcome::Written:
      return exit_code;
    case StdoutOutcome::BrokenPipe:
      return 0;
    case StdoutOutcome::Failed:
      return STDOUT_FAILURE_EXIT_CODE;
  }
  return exit_code;
}

int run_lint(const Args& args, const Engine& engine) {
  const std::vector<FileLintResult> results = lint_all(args.files, engine);
  const Tallies tallies = tally_lint(results);
  const int exit_code = lint_exit_code(tallies);
  if (args.format == OutputFormat::Json) {
    return exit_code_after(print_json_lint_report(results, tallies), exit_code);
  }
  // The text report goes to standard error, so there is no standard-output outcome to weigh
  // against the exit code.
  print_lint_report(results, tallies);
  return exit_code;
}

int run_fix(const Args& args, const Engine& engine) {
  // Must come before `fix_all`: a collision ends the run with no input processed.
  if (const std::optional<std::string> collision = destination_collision(args.files, args)) {
    write_stderr(*collision);
    return USAGE_EXIT_CODE;
  }
  const std::vector<FileFixResult> results = fix_all(args.files, args, engine);
  const Tallies tallies = tally_fix(results);
  const int exit_code = fix_exit_code(tallies);
  if (args.format == OutputFormat::Json) {
    return exit_code_after(print_json_fix_report(results, tallies), exit_code);
  }
  return exit_code_after(print_fix_report(results), exit_code);
}

}  // namespace

int run(const std::vector<std::string>& args, const Engine& engine) {
  std::variant<Args, ParseExit> parsed = parse_command_line(args);
  // A parse that ends the run brings its own texts and exit code, so the usage check below sees
  // only real arguments.
  if (const auto* exit = std::get_if<ParseExit>(&parsed)) {
    (void)write_stdout(exit->out);
    write_stderr(exit->err);
    return exit->code;
  }
  const Args& command_line = std::get<Args>(parsed);
  if (const std::optional<std::string> error = usage_error(command_line)) {
    write_stderr(*error);
    return USAGE_EXIT_CODE;
  }
  // Each input that runs out of memory is reported on its own; this is what is
  // left, the report of them all.
  try {
    return command_line.fix ? run_fix(command_line, engine) : run_lint(command_line, engine);
  } catch (const std::bad_alloc&) {
    write_stderr("Error: out of memory while writing the report\n");
    return OUT_OF_MEMORY_EXIT_CODE;
  }
}

}  // namespace qlint
