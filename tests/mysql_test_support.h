#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qlint::testing {

// One MySQL CREATE TABLE after its translation: the table and each lifted
// statement in plain SQL, and each finding as "rule" or "rule: detail".
struct TranslatedTable {
  std::vector<std::string> statements;
  std::vector<std::string> findings;
};

TranslatedTable translate_table(std::string_view mysql);

// "rule@line" for each finding of a whole translation run.
std::vector<std::string> rules_and_lines(std::string_view mysql);

}  // namespace qlint::testing
