#pragma once

#include <cstdint>
#include <vector>

#include "cli/driver.h"

namespace qlint {

// The counts of one run, for the exit code, the closing lines and the JSON
// summary.
struct Tallies {
  // Every diagnostic of every input, whatever its level.
  std::uint64_t total = 0;
  // Inputs that ended in a read or write error, plus unfixable diagnostics.
  std::uint64_t errors = 0;
  std::uint64_t warnings = 0;
  // Fixed diagnostics; lint mode fixes nothing, so it stays 0 there.
  std::uint64_t fixed = 0;
  // Inputs that ended in a read or write error.
  std::uint64_t failed_inputs = 0;
};

Tallies tally_lint(const std::vector<FileLintResult>& results);
Tallies tally_fix(const std::vector<FileFixResult>& results);

// 1 for any finding or unreadable input, else 0.
int lint_exit_code(const Tallies& tallies);
// 1 for a failed input or an unfixable finding, else 3 for warnings, else 0.
int fix_exit_code(const Tallies& tallies);

}  // namespace qlint
