#pragma once

#include <string>
#include <vector>

#include "cli/driver.h"
#include "cli/report_pieces.h"
#include "cli/std_streams.h"
#include "cli/tallies.h"

namespace qlint {

// The JSON document of a run, one entry per input in order, ending with a
// line feed, handed to `write` in pieces; it ends at the first failed piece.
void write_json_lint_report(const std::vector<FileLintResult>& results, const Tallies& tallies,
                            const ReportPieces::Write& write);
void write_json_fix_report(const std::vector<FileFixResult>& results, const Tallies& tallies,
                           const ReportPieces::Write& write);

// The document on standard output; a failed write ends it and is told.
StdoutOutcome print_json_lint_report(const std::vector<FileLintResult>& results, const Tallies& tallies);
StdoutOutcome print_json_fix_report(const std::vector<FileFixResult>& results, const Tallies& tallies);

}  // namespace qlint
