#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "chunks/diagnostic.h"

namespace qlint::testing {

// What a test pins of a finding: everything but the statement text.
struct Finding {
  std::string rule;
  std::uint64_t line = 0;
  std::string message;
  // "unfixable", or the status and detail ("fixed_with_warning: ...").
  std::string fix;

  bool operator==(const Finding&) const = default;
  friend void PrintTo(const Finding& f, std::ostream* os) {
    *os << "\n{" << f.rule << ", " << f.line << ", \"" << f.message << "\", \"" << f.fix << "\"}";
  }
};

std::vector<Finding> findings_of(const std::vector<Diagnostic>& diagnostics);
std::string unfixable();
std::string warned(const std::string& detail);

}  // namespace qlint::testing
