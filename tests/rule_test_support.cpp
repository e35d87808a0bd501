#include "rule_test_support.h"

#include <gtest/gtest.h>

#include "ast/statement.h"
#include "parse_postgres.h"
#include "rules/mod.h"
#include "rules/name_match.h"

namespace qlint::testing {

std::string fixed_as(const std::string& detail) { return "fixed: " + detail; }
std::string warned_as(const std::string& detail) { return "fixed_with_warning: " + detail; }
std::string not_fixed() { return "unfixable"; }

CheckedChunk check_chunk(const std::string& sql) {
  CheckedChunk checked;
  qsql::Result<std::vector<qsql::Statement>> parsed = parse_postgres(sql);
  if (!parsed.ok()) {
    ADD_FAILURE() << "does not parse: " << parsed.error().message;
    return checked;
  }
  std::vector<Diagnostic> diagnostics;
  for (qsql::Statement& statement : parsed.value()) check_statement(statement, sql, diagnostics);
  for (const Diagnostic& d : diagnostics) {
    std::string fix(status_text(d.fix_result));
    if (!d.fix_result.is_unfixable()) fix += ": " + std::string(detail_text(d.fix_result));
    EXPECT_TRUE(d.statement.empty());
    checked.findings.push_back(RuleFinding{std::string(to_string(d.rule)), d.line, d.message, d.suggestion, fix});
  }
  qsql::Result<std::vector<std::string>> texts = statements_to_strings(parsed.value());
  if (!texts.ok()) {
    checked.rendered = "<cannot render: " + texts.error().message + ">";
    return checked;
  }
  for (const std::string& text : texts.value()) {
    if (!checked.rendered.empty()) checked.rendered += ";\n";
    checked.rendered += text;
  }
  return checked;
}

void expect_rule_case(const RuleCase& c) {
  const CheckedChunk checked = check_chunk(c.sql);
  EXPECT_EQ(checked.findings, c.findings);
  EXPECT_EQ(checked.rendered, c.fixed_sql);
}

}  // namespace qlint::testing
