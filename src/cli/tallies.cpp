/*
 * Counts the findings and failed inputs of a run and derives the exit code of each mode from the
 * counts.
 */
#include "cli/tallies.h"

namespace qlint {

namespace {

void count_diagnostics(const std::vector<Diagnostic>& diagnostics, Tallies& tallies) {
  for (const Diagnostic& diagnostic : diagnostics) {
    ++tallies.total;
    // Findings that are plainly fixed add to the total only; `tally_fix` counts them in a pass of
    // its own.
    if (diagnostic.fix_result.is_unfixable()) ++tallies.errors;
    if (diagnostic.fix_result.is_fixed_with_warning()) ++tallies.warnings;
  }
}

void count_failed_input(Tallies& tallies) {
  ++tallies.failed_inputs;
  // Also an error, which is why `fix_exit_code` need not look at `failed_inputs`. The total stays
  // as it was, so `lint_exit_code` must.
  ++tallies.errors;
}

}  // namespace

Tallies tally_lint(const std::vector<FileLintResult>& results) {
  Tallies tallies;
  for (const FileLintResult& result : results) {
    if (const auto* linted = std::get_if<FileLintResult::Linted>(&result.kind)) {
      count_diagnostics(linted->diagnostics, tallies);
    } else {
      count_failed_input(tallies);
    }
  }
  return tallies;
}

Tallies tally_fix(const std::vector<FileFixResult>& results) {
  Tallies tallies;
  for (const FileFixResult& result : results) {
    if (const auto* fixed = std::get_if<FileFixResult::Fixed>(&result.kind)) {
      count_diagnostics(fixed->diagnostics, tallies);
      for (const Diagnostic& diagnostic : fixed->diagnostics) {
        if (diagnostic.fix_result.is_fixed()) ++tallies.fixed;
      }
    } else {
      count_failed_input(tallies);
    }
  }
  return tallies;
}

int lint_exit_code(const Tallies& tallies) { return tallies.total > 0 || tallies.failed_inputs > 0 ? 1 : 0; }

int fix_exit_code(const Tallies& tallies) {
  // Errors outrank warnings: one unfixable finding beside two warnings gives 1, not 3.
  if (tallies.errors > 0) return 1;
  return tallies.warnings > 0 ? 3 : 0;
}

}  // namespace qlint
