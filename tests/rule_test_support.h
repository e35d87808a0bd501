#pragma once

// Running the per-statement rules on one statement chunk, and what the rule
// tables pin of their findings.

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "diagnostic.h"

namespace qlint::testing {

// Everything of a finding but the statement text.
struct RuleFinding {
  std::string rule;
  std::uint64_t line = 0;
  std::string message;
  std::string suggestion;
  // "unfixable", or the status and detail ("fixed: ...").
  std::string fix;

  bool operator==(const RuleFinding&) const = default;
  friend void PrintTo(const RuleFinding& f, std::ostream* os) {
    *os << "\n{" << f.rule << ", " << f.line << ",\n  \"" << f.message << "\",\n  \"" << f.suggestion << "\",\n  \""
        << f.fix << "\"}";
  }
};

std::string fixed_as(const std::string& detail);
std::string warned_as(const std::string& detail);
std::string not_fixed();

// The findings of every statement of one chunk, and the statements as the
// checks left them, rendered and joined with ";\n".
struct CheckedChunk {
  std::vector<RuleFinding> findings;
  std::string rendered;
};
CheckedChunk check_chunk(const std::string& sql);

// One row of a rule family's table: a chunk, its findings in order, and the
// chunk as the fix road renders it.
struct RuleCase {
  std::string name;
  std::string sql;
  std::vector<RuleFinding> findings;
  std::string fixed_sql;
  friend void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }
};

// Runs a row: the findings, then the rendering.
void expect_rule_case(const RuleCase& c);

}  // namespace qlint::testing
