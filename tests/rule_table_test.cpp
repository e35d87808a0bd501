// The README's rule table says what each rule finds and what --fix does about
// it; it is held here, row for row, to the rules the program declares.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "chunks/diagnostic.h"
#include "test_support.h"

namespace qlint::testing {
namespace {

// The rows of the table under the heading row, as written.
std::vector<std::string> readme_rule_rows(const std::string& readme) {
  std::istringstream lines(readme);
  std::string line;
  while (std::getline(lines, line) && line != "| rule | what it finds | `--fix` |") {
  }
  std::vector<std::string> rows;
  if (!std::getline(lines, line)) return rows;  // the |---| line
  while (std::getline(lines, line) && line.starts_with("|")) rows.push_back(line);
  return rows;
}

TEST(RuleTable, TheReadmeListsEveryRuleInOrderAsDeclared) {
  const std::vector<std::string> declared = {
#define QLINT_RULE(id, text, finds, fix) std::string("| `" text "` | " finds " | " fix " |"),
#include "chunks/rule_list.inc"
#undef QLINT_RULE
  };
  const std::vector<std::string> readme = readme_rule_rows(read_file(QUELVO_README));
  ASSERT_EQ(readme.size(), declared.size()) << "one README row per declared rule";
  for (std::size_t row = 0; row < declared.size(); ++row) EXPECT_EQ(readme[row], declared[row]) << "row " << row + 1;
}

}  // namespace
}  // namespace qlint::testing
