/*
 * Renders the text reports of lint and fix runs, appending each finding to a shared ReportPieces
 * buffer that passes text on as it fills. The print functions send that report to standard error;
 * fixed SQL bound for standard output goes there separately, so the buffer has to be emptied first
 * to keep the two in order. A fix run threads one FixReportState through its inputs, and the
 * closing line is rendered from it last.
 */
#include "cli/report_text.h"

#include <fmt/format.h>

#include <iterator>

#include "cli/terminal_text.h"

namespace qlint {

namespace {

// Messages, details and previews may quote the input, and file names may be
// anything a directory holds; none of them reaches the terminal with a control
// character in it. Each finding is written onto the
// end of the report, not formatted apart and copied.
void append_quoted_texts(std::string& text, const Diagnostic& diagnostic) {
  append_escaped_controls(text, diagnostic.message);
  text += "\n  → ";
  append_escaped_controls(text, diagnostic.suggestion);
  text += "\n  | ";
  append_escaped_controls(text, diagnostic.preview);
  text += '\n';
}

void append_lint_diagnostic(std::string& text, const std::string& name, const Diagnostic& diagnostic) {
  // The name goes in as it is, so the caller must have escaped it already.
  fmt::format_to(std::back_inserter(text), "{}:{}: {} — ", name, diagnostic.line, level_label(diagnostic.fix_result));
  append_quoted_texts(text, diagnostic);
}

void append_fix_diagnostic(std::string& text, const std::string& name, const Diagnostic& diagnostic) {
  const bool fixed = diagnostic.fix_result.is_fixed();
  // An applied fix shows its detail alone; message, suggestion and preview are kept for findings
  // still to be solved by hand.
  if (fixed || diagnostic.fix_result.is_fixed_with_warning()) {
    fmt::format_to(std::back_inserter(text), "{}:{}: {} — ", name, diagnostic.line, fixed ? "FIXED" : "WARNING");
    append_escaped_controls(text, detail_text(diagnostic.fix_result));
    text += '\n';
    return;
  }
  fmt::format_to(std::back_inserter(text), "{}:{}: ERROR (unfixable) — ", name, diagnostic.line);
  append_quoted_texts(text, diagnostic);
}

std::string written_line(const FileFixResult::Fixed& fixed, const std::string& path) {
  std::uint64_t unfixable = 0;
  std::uint64_t warnings = 0;
  for (const Diagnostic& diagnostic : fixed.diagnostics) {
    if (diagnostic.fix_result.is_unfixable()) ++unfixable;
    if (diagnostic.fix_result.is_fixed_with_warning()) ++warnings;
  }
  // The first case that holds decides the line, so an empty result outranks the counts and
  // unfixable errors outrank warnings: with 2 unfixable and 3 warnings the line reports the 2 and
  // leaves the warnings out.
  if (fixed.nothing_left) return fmt::format("Fixed output is empty — all statements were removed: {}\n", path);
  if (unfixable > 0) return fmt::format("Partial fix written to: {} ({} unfixable error(s) remain)\n", path, unfixable);
  if (warnings > 0) {
    return fmt::format("Fixed output written to: {} ({} warning(s) — review recommended)\n", path, warnings);
  }
  return fmt::format("Fixed output written to: {}\n", path);
}

void write_fixed(const FileFixResult::Fixed& fixed, FixReportState& state, ReportPieces& report) {
  bool any_applied = false;
  bool any_unfixable = false;
  // Escaped once per input and reused for each of its findings.
  const std::string shown_name = terminal_safe(fixed.name);
  for (const Diagnostic& diagnostic : fixed.diagnostics) {
    append_fix_diagnostic(report.text(), shown_name, diagnostic);
    // The result can be ignored: after a failed write the buffer is still cleared whenever it
    // fills, so it stays bounded, and the loop must run on to complete the flags below.
    report.piece_done();
    any_unfixable = any_unfixable || diagnostic.fix_result.is_unfixable();
    any_applied = any_applied || !diagnostic.fix_result.is_unfixable();
  }
  // The flag lives in the state shared by the inputs, so the note appears at most once per run.
  // Fixes with a warning count as applied here.
  if (fixed.had_comments && any_applied && !state.comments_note_printed) {
    report.text() += "Note: SQL comments in modified statements were not preserved.\n";
    state.comments_note_printed = true;
  }
  // Counts inputs, not findings: five unfixable findings in one input add 1.
  if (any_unfixable) ++state.inputs_with_unfixable;
  if (const auto* path = std::get_if<FixDest::Path>(&fixed.dest.kind)) {
    report.text() += written_line(fixed, terminal_safe(shown_path(path->path)));
  }
}

// Standard error has nowhere to tell its own failure: every piece is tried.
bool to_stderr(std::string_view piece) {
  write_stderr(piece);
  // Returning false would mark the report as failed and drop the pieces after it.
  return true;
}

}  // namespace

std::string_view level_label(const FixResult& result) {
  if (result.is_fixed()) return "INFO";
  if (result.is_fixed_with_warning()) return "WARNING";
  return "ERROR";
}

void write_lint_report(const std::vector<FileLintResult>& results, const Tallies& tallies,
                       const ReportPieces::Write& write) {
  ReportPieces report(write);
  // This reference stays valid across pieces, because handing one over clears the string in place.
  std::string& text = report.text();
  for (const FileLintResult& result : results) {
    if (const auto* error = std::get_if<FileLintResult::ReadError>(&result.kind)) {
      text += terminal_safe(error->message) + "\n";
      continue;
    }
    const auto& linted = std::get<FileLintResult::Linted>(result.kind);
    const std::string shown_name = terminal_safe(linted.name);
    for (const Diagnostic& diagnostic : linted.diagnostics) {
      append_lint_diagnostic(text, shown_name, diagnostic);
      report.piece_done();
    }
  }
  if (tallies.total > 0) {
    text += fmt::format("\n{} issue(s) found.\n", tallies.total);
  } else if (tallies.failed_inputs == 0) {
    // A run with no issues but an unreadable input gets neither closing line, since success can't
    // be claimed for SQL that was never checked.
    text += "All statements compatible with Quelvo.\n";
  }
  report.finish();
}

void write_fix_entry(const FileFixResult& result, FixReportState& state, ReportPieces& report) {
  // Of the three outcomes, this one alone updates the state; a read or write error adds just its
  // message, without findings.
  if (const auto* fixed = std::get_if<FileFixResult::Fixed>(&result.kind)) return write_fixed(*fixed, state, report);
  if (const auto* error = std::get_if<FileFixResult::ReadError>(&result.kind)) {
    report.text() += terminal_safe(error->message) + "\n";
    return;
  }
  report.text() += terminal_safe(std::get<FileFixResult::WriteError>(result.kind).message) + "\n";
}

std::string render_fix_closing(const FixReportState& state) {
  if (state.inputs_with_unfixable == 0) return "";
  return fmt::format("\nFix complete: {} file(s) had unfixable errors and require manual review.\n",
                     state.inputs_with_unfixable);
}

StdoutOutcome print_fix_report(const std::vector<FileFixResult>& results) {
  FixReportState state;
  ReportPieces report(to_stderr);
  for (const FileFixResult& result : results) {
    const auto* fixed = std::get_if<FileFixResult::Fixed>(&result.kind);
    if (fixed != nullptr && std::holds_alternative<FixDest::Stdout>(fixed->dest.kind)) {
      // The lines of the inputs before go out before this input's SQL.
      report.finish();
      // A failed write ends the report here, before this input's findings, the later inputs and
      // the closing line. No earlier text is lost, as the buffer was just emptied.
      const StdoutOutcome outcome = write_report_stdout(fixed->fixed_sql, "Error writing fixed SQL: {}\n");
      if (outcome != StdoutOutcome::Written) return outcome;
    }
    write_fix_entry(result, state, report);
  }
  // With no unfixable input this appends an empty string, and finish then writes whatever is still
  // pending, if anything.
  report.text() += render_fix_closing(state);
  report.finish();
  return StdoutOutcome::Written;
}

void print_lint_report(const std::vector<FileLintResult>& results, const Tallies& tallies) {
  write_lint_report(results, tallies, to_stderr);
}

}  // namespace qlint
