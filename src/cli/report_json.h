#pragma once

#include <string>
#include <vector>

#include "cli/driver.h"
#include "cli/std_streams.h"
#include "cli/tallies.h"

namespace qlint {

// The JSON document of a run, one entry per input in order, ending with a
// line feed.
std::string render_json_lint_report(const std::vector<FileLintResult>& results, const Tallies& tallies);
std::string render_json_fix_report(const std::vector<FileFixResult>& results, const Tallies& tallies);

StdoutOutcome write_json_report(const std::string& document);

}  // namespace qlint
