#pragma once

#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qlint::testing {

// One MySQL CREATE TABLE after its translation: the table and each lifted
// statement in plain SQL, and each finding as "rule" or "rule: detail".
struct TranslatedTable {
  std::vector<std::string> statements;
  std::vector<std::string> findings;
};

TranslatedTable translate_table(std::string_view mysql);

// A MySQL script translated by the built binary, read from its JSON report:
// the fixed SQL, "rule@line" for each finding in report order, the exit code,
// and the findings' JSON text, for a test that looks for their wording.
struct ScriptRun {
  std::string fixed_sql;
  std::vector<std::string> findings;
  int exit_code = 0;
  std::string diagnostics;
};

ScriptRun run_mysql_script(const std::string& mysql);

// The texts a report must hold, where a finding's wording matters: one, a
// list, or none.
struct ReportedTexts {
  ReportedTexts() = default;
  ReportedTexts(const char* text) : texts{text} {}
  ReportedTexts(std::string text) : texts{std::move(text)} {}
  ReportedTexts(std::initializer_list<std::string> list) : texts(list) {}
  std::vector<std::string> texts;
};

// A script through the binary, as a row of a table of cases: the fixed SQL,
// "rule@line" for each finding, in report order, the exit code and the texts
// the report must hold.
struct ScriptCase {
  std::string name;
  std::string mysql;
  std::string fixed_sql;
  std::vector<std::string> findings;
  int exit_code;
  ReportedTexts reported = {};
  friend void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.name; }
};

void expect_script_run(const ScriptCase& c);

// "rule@line" for each finding of a whole translation run.
std::vector<std::string> rules_and_lines(std::string_view mysql);

}  // namespace qlint::testing
