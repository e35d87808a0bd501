#include "rule_test_support.h"

#include "ast/ast_statements.h"
#include "chunks/parse_postgres.h"
#include "rules/mod.h"
#include "rules/rendered_chunk.h"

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
    EXPECT_TRUE(d.preview.empty());
    checked.findings.push_back(RuleFinding{std::string(to_string(d.rule)), d.line, std::string(d.message), std::string(d.suggestion), fix});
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

TEST_P(RuleCases, ReportsAndRenders) {
  const RuleCase& c = GetParam();
  const CheckedChunk checked = check_chunk(c.sql);
  EXPECT_EQ(checked.findings, c.findings);
  EXPECT_EQ(checked.rendered, c.fixed_sql);
}

std::string rule_case_name(const ::testing::TestParamInfo<RuleCase>& info) { return info.param.name; }

RuleFinding bad_cache(const std::string& rule, std::uint64_t line, const std::string& value) {
  return RuleFinding{rule, line,
                     "CACHE value " + value + " is invalid in Quelvo. Only CACHE 1 or CACHE >= 65536 are allowed.",
                     "Use CACHE 1 for sequential behavior or CACHE 65536+ for high-throughput.",
                     warned_as("Changed CACHE " + value + " to CACHE 1 — consider CACHE 65536 for high-throughput "
                               "workloads")};
}

RuleFinding identity_cache_missing(std::uint64_t line, const std::string& column) {
  return RuleFinding{"identity_cache_missing", line,
                     "Identity column `" + column + "` without explicit CACHE clause is not supported in Quelvo.",
                     "Add an explicit CACHE 1 or CACHE 65536 clause to the identity definition.",
                     fixed_as("Added CACHE 1 to identity column `" + column + "`")};
}

RuleFinding identity_type(std::uint64_t line, const std::string& column, const std::string& type) {
  return RuleFinding{"identity_type", line,
                     "Identity column `" + column + "` must use BIGINT type in Quelvo. Found: " + type + ".",
                     "Use BIGINT GENERATED { ALWAYS | BY DEFAULT } AS IDENTITY (CACHE ...).",
                     warned_as("Changed identity column `" + column + "` type from " + type +
                               " to BIGINT — verify application code handles the wider 8-byte range")};
}

}  // namespace qlint::testing
