/*
 * Runs MySQL input through the translator at three depths and flattens each outcome into strings
 * that tests can compare. One helper calls the table translation directly on a parsed statement,
 * one runs the whole translation in process, and one starts the binary and reads its JSON report.
 * The table-driven check builds on the last. Bad input or a missing report is recorded as a
 * non-fatal test failure, so the caller still gets a partly filled result.
 */
#include "mysql_test_support.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ast/ast_statements.h"
#include "mysql/create_table.h"
#include "mysql/driver.h"
#include "mysql/database_section.h"
#include "mysql/table_names.h"
#include "chunks/mysql_dialect.h"
#include "parser/parser.h"
#include "util/writer.h"
#include "test_support.h"

namespace qlint::testing {

TranslatedTable translate_table(std::string_view mysql) {
  TranslatedTable out;
  qsql::Result<std::vector<qsql::Statement>> parsed = qsql::Parser::parse_sql(mysql_dialect(), mysql);
  if (!parsed.ok() || parsed.value().size() != 1) {
    ADD_FAILURE() << "not one MySQL statement: " << mysql;
    return out;
  }
  auto* table = qsql::get_if<qsql::Box<qsql::CreateTable>>(&parsed.value().front().kind);
  if (table == nullptr) {
    ADD_FAILURE() << "not a CREATE TABLE: " << mysql;
    return out;
  }
  std::vector<Diagnostic> diagnostics;
  RelationNames names;
  DatabaseSection section(names);
  ColumnFindings column_findings;
  // The table is rewritten in place inside the parsed result, so that same statement is printed
  // first below, ahead of the lifted ones.
  std::vector<qsql::Statement> lifted = translate_create_table(**table, section, diagnostics, column_findings);
  // The table's names are written as its statements go out, as the driver
  // writes them.
  write_table_names(parsed.value().front(), section.names);
  out.statements.push_back(qsql::to_string(parsed.value().front()));
  for (qsql::Statement& statement : lifted) {
    write_table_names(statement, section.names);
    out.statements.push_back(qsql::to_string(statement));
  }
  for (const Diagnostic& diagnostic : diagnostics) {
    std::string finding(to_string(diagnostic.rule));
    const std::string_view detail = detail_text(diagnostic.fix_result);
    if (!detail.empty()) finding += ": " + std::string(detail);
    out.findings.push_back(finding);
  }
  return out;
}

ScriptRun run_mysql_script(const std::string& mysql) {
  TempDir dir;
  const RunResult result = run_quelvo_lint(
      {.args = {"--fix", "--dialect", "mysql", "--format", "json", "-"}, .stdin_data = mysql, .cwd = dir.path()});
  ScriptRun run;
  run.exit_code = result.exit_code;
  // Parsing empty text as JSON would throw and hide what the binary wrote to stderr.
  if (result.out.empty()) {
    ADD_FAILURE() << "no report: " << result.err;
    return run;
  }
  const nlohmann::json file = nlohmann::json::parse(result.out)["files"][0];
  run.fixed_sql = file["fixed_sql"].get<std::string>();
  for (const nlohmann::json& diagnostic : file["diagnostics"]) {
    run.findings.push_back(diagnostic["rule"].get<std::string>() + "@" +
                           std::to_string(diagnostic["line"].get<int>()));
  }
  // This is serialized JSON, so quotes and backslashes are escaped: a message holding 'a\b' is
  // searched for as 'a\\b'.
  run.diagnostics = file["diagnostics"].dump();
  return run;
}

void expect_script_run(const ScriptCase& c) {
  const ScriptRun run = run_mysql_script(c.mysql);
  EXPECT_EQ(run.fixed_sql, c.fixed_sql);
  // Order and repeats count: a rule found twice on one line must be listed twice.
  EXPECT_EQ(run.findings, c.findings);
  EXPECT_EQ(run.exit_code, c.exit_code);
  // Each text may match anywhere in the diagnostics, not in a particular finding; an empty list
  // checks nothing.
  for (const std::string& text : c.reported.texts) {
    EXPECT_NE(run.diagnostics.find(text), std::string::npos) << text << "\n" << run.diagnostics;
  }
}

std::vector<std::string> rules_and_lines(std::string_view mysql) {
  std::vector<std::string> found;
  for (const Diagnostic& diagnostic : fix_sql_mysql(mysql).diagnostics) {
    found.push_back(std::string(to_string(diagnostic.rule)) + "@" + std::to_string(diagnostic.line));
  }
  return found;
}

}  // namespace qlint::testing
