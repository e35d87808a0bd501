#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "chunks/diagnostic.h"
#include "cli/driver.h"
#include "cli/report_pieces.h"
#include "cli/std_streams.h"
#include "cli/tallies.h"

namespace qlint {

// "INFO", "WARNING" or "ERROR".
std::string_view level_label(const FixResult& result);

// The lint-mode report, handed to `write` in pieces.
void write_lint_report(const std::vector<FileLintResult>& results, const Tallies& tallies,
                       const ReportPieces::Write& write);
// The lint-mode report, on standard error.
void print_lint_report(const std::vector<FileLintResult>& results, const Tallies& tallies);

// What the fix report carries from one input to the next.
struct FixReportState {
  bool comments_note_printed = false;
  std::uint64_t inputs_with_unfixable = 0;
};

// The standard-error lines of one input in fix mode.
void write_fix_entry(const FileFixResult& result, FixReportState& state, ReportPieces& report);
std::string render_fix_closing(const FixReportState& state);

// Prints the fix report, writing each standard-output destination's SQL before
// that input's lines. Stops at once when that write fails.
StdoutOutcome print_fix_report(const std::vector<FileFixResult>& results);

}  // namespace qlint
