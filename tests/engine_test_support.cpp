/*
 * Flattens diagnostics, in their given order, into findings that tests compare by value, and
 * builds the fix texts they expect.
 */
#include "engine_test_support.h"

namespace qlint::testing {

std::vector<Finding> findings_of(const std::vector<Diagnostic>& diagnostics) {
  std::vector<Finding> findings;
  for (const Diagnostic& d : diagnostics) {
    std::string fix(status_text(d.fix_result));
    // An unfixable result keeps its bare status, to match unfixable(); others gain ": " and
    // detail, as in warned().
    if (!d.fix_result.is_unfixable()) fix += ": " + std::string(detail_text(d.fix_result));
    findings.push_back(Finding{std::string(to_string(d.rule)), d.line, std::string(d.message), fix});
  }
  return findings;
}

std::string unfixable() { return "unfixable"; }
std::string warned(const std::string& detail) { return "fixed_with_warning: " + detail; }

}  // namespace qlint::testing
