/*
 * Defines the command line of quelvo-lint and turns it into typed Args. command_spec describes the
 * options, parse_command_line runs the generic parser over them and maps the string ids to fields,
 * and usage_error checks combinations the spec cannot express. parse_command_line does not call
 * usage_error, so the Args it returns may still hold a refused combination until the caller has
 * asked.
 */
#include "cli/cli.h"

#include <unistd.h>

#include <algorithm>

#include "text/secret_masking.h"

namespace qlint {

namespace {

// Printed last in the help. It has no final newline because render_help adds one.
const char* const AFTER_HELP =
    "EXIT CODES:\n"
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
    "    # rc 0 or 3: fix succeeded (3 = review warnings)";

std::vector<InputSource> collect_inputs(const ParsedArguments& parsed) {
  std::vector<InputSource> files;
  // Order and duplicates are kept as typed.
  for (const std::string& value : parsed.positionals) files.push_back(InputSource::parse(value));
  return files;
}

}  // namespace

InputSource InputSource::parse(const std::string& text) {
  // A file really named "-" can still be given as "./-".
  if (text == "-") return InputSource{Stdin{}};
  return InputSource{Path{text}};
}

std::string shown_path(std::string_view path) { return mask_secrets_in_text(path); }

std::string display_name(const InputSource& input) {
  if (const auto* path = std::get_if<InputSource::Path>(&input.kind)) return shown_path(path->path);
  return "<stdin>";
}

CommandSpec command_spec() {
  CommandSpec spec;
  spec.name = "quelvo-lint";
  spec.version = QLINT_VERSION;
  spec.about = "Lint SQL files for Solvane Quelvo compatibility";
  spec.after_help = AFTER_HELP;
  spec.positional = {"files", "FILES", "SQL files to lint (use '-' to read from stdin)"};
  // The ids are the keys parse_command_line looks up, so a rename must be made in both places.
  // Designated initializers must follow the field order of OptionSpec; an entry without
  // .value_name, such as "fix", is a flag.
  spec.options = {
      {.id = "fix",
       .long_name = "fix",
       .help = "Fix mode: output Quelvo-compatible SQL to a new file. Note: SQL comments in modified statements "
               "will not be preserved"},
      {.id = "output",
       .short_name = 'o',
       .long_name = "output",
       .value_name = "OUTPUT",
       .help = "Output file path (only with --fix and a single input file)"},
      {.id = "format",
       .long_name = "format",
       .value_name = "FORMAT",
       .help = "Output format",
       .possible_values = {"text", "json"},
       .default_value = "text"},
      {.id = "dialect",
       .long_name = "dialect",
       .value_name = "DIALECT",
       .help = "Source SQL dialect. `postgres` (default) lints/fixes PostgreSQL or pg_dump DDL. `mysql` first "
               "translates mysqldump-shaped MySQL DDL to Quelvo-compatible SQL (requires --fix); MySQL is a "
               "fix-only dialect",
       .possible_values = {"postgres", "mysql"},
       .default_value = "postgres"},
  };
  return spec;
}

std::variant<Args, ParseExit> parse_command_line(const std::vector<std::string>& args) {
  // The temporary spec lives until the end of this statement, which is as long as the parser
  // refers to it.
  ParseOutcome outcome = parse_arguments(command_spec(), args);
  if (auto* exit = std::get_if<ParseExit>(&outcome)) return std::move(*exit);
  const auto& parsed = std::get<ParsedArguments>(outcome);
  Args result;
  result.files = collect_inputs(parsed);
  result.fix = parsed.flag("fix");
  result.output = parsed.value("output");
  // The parser has already refused values outside possible_values and filled in the default, so
  // anything but "json" is "text" here. A value added to the spec needs its own case, or it would
  // silently become Text; the same holds for the dialect below.
  result.format = parsed.value("format") == "json" ? OutputFormat::Json : OutputFormat::Text;
  result.dialect = parsed.value("dialect") == "mysql" ? SourceDialect::Mysql : SourceDialect::Postgres;
  return result;
}

std::optional<std::string> usage_error(const Args& args) {
  const auto stdin_count = std::count_if(args.files.begin(), args.files.end(),
                                         [](const InputSource& input) { return input.is_stdin(); });
  if (args.files.empty()) {
    return "Usage: quelvo-lint <file.sql> [file2.sql ...] or quelvo-lint - (read from stdin)\n";
  }
  // Standard input can be read through only once, so a second "-" would find nothing left.
  if (stdin_count > 1) return "Error: '-' (stdin) may appear at most once in the argument list\n";
  if (args.output && !args.fix) return "Error: -o/--output requires --fix\n";
  // One output path cannot hold the fixes of several inputs; without -o each input gets its own
  // destination.
  if (args.output && args.files.size() > 1) {
    return "Error: -o/--output can only be used with a single input file\n";
  }
  if (args.dialect == SourceDialect::Mysql && !args.fix) {
    return "Error: --dialect mysql requires --fix (MySQL DDL is translated, not lint-only)\n";
  }
  // Without this check the program would sit waiting for typed input. The count is 0 or 1 by now,
  // and isatty returns 1 only for a terminal, so a pipe or a redirected file passes.
  if (stdin_count == 1 && isatty(STDIN_FILENO) == 1) {
    return "Error: '-' reads from stdin, but stdin is a terminal. Pipe SQL in (e.g. `cat file.sql | "
           "quelvo-lint -`) or pass a filename.\n";
  }
  return std::nullopt;
}

}  // namespace qlint
