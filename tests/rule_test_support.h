#pragma once

// Running the per-statement rules on one statement chunk, and what the rule
// tables pin of their findings.

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chunks/diagnostic.h"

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

// The one suite every rule family instantiates with its table:
//   INSTANTIATE_TEST_SUITE_P(Family, RuleCases, ::testing::Values(...), rule_case_name);
class RuleCases : public ::testing::TestWithParam<RuleCase> {};
std::string rule_case_name(const ::testing::TestParamInfo<RuleCase>& info);

// Findings that several families report.
// CACHE n out of bounds under "identity_cache" or "sequence_cache".
RuleFinding bad_cache(const std::string& rule, std::uint64_t line, const std::string& value);
RuleFinding identity_cache_missing(std::uint64_t line, const std::string& column);
RuleFinding identity_type(std::uint64_t line, const std::string& column, const std::string& type);

}  // namespace qlint::testing
