// Peak heap per input byte on the shapes that once made memory run away: a
// file of a million tiny statements (the fixed cost of one statement), the
// same statements on one line (the split once took a line whole), one
// statement with 16,000 findings (what each finding holds of its statement),
// each found by a keyword or by its own column's name (where each finding is
// placed in the statement), and single statements that are long chains (an
// operator, joins, set operations, a FROM list: what a node of the tree
// costs). The dense chains are refused as too large once past their tree
// budget (one finding): they show what a refused chain costs; the spaced
// operator chain is the densest that is still read whole. Each road runs once
// per case; the counter is what to read, and the time, which once grew with
// the square of the findings.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <iterator>
#include <string>

#include "engine/lint.h"
#include "mysql/driver.h"
#include "heap_counter.h"

namespace {

std::string tiny_statements() {
  std::string out;
  out.reserve(10'000'000);
  for (int i = 0; i < 1'000'000; ++i) out += "SELECT 1;\n";
  return out;
}

std::string tiny_statements_on_one_line() {
  std::string out;
  out.reserve(10'000'000);
  for (int i = 0; i < 1'000'000; ++i) out += "SELECT 1; ";
  return out;
}

// One statement of about `size` bytes: `head`, then `link` until the size is
// reached, then `tail`.
std::string chain(std::string_view head, std::string_view link, std::string_view tail, std::size_t size) {
  std::string out(head);
  out.reserve(size + tail.size() + link.size());
  while (out.size() < size) out += link;
  return out.append(tail);
}

constexpr std::size_t CHAIN_BYTES = 2'000'000;

std::string operator_chain() { return chain("SELECT 1", "+1", ";\n", CHAIN_BYTES); }
std::string join_chain() { return chain("SELECT * FROM t", " JOIN t ON true", ";\n", CHAIN_BYTES); }
std::string union_chain() { return chain("SELECT 1", " UNION SELECT 1", ";\n", CHAIN_BYTES); }
std::string spaced_operator_chain() { return chain("SELECT 1", " + 1", ";\n", CHAIN_BYTES); }
std::string from_list() { return chain("SELECT * FROM t", ",t", ";\n", CHAIN_BYTES); }

// Every key is a finding of its own (a descending sort direction).
std::string statement_with_many_findings() {
  std::string out = "CREATE INDEX wi ON w (";
  auto to = std::back_inserter(out);
  for (int i = 0; i < 16'000; ++i) fmt::format_to(to, "{}c{} DESC", i == 0 ? "" : ", ", i);
  return out + ");\n";
}

template <class Road>
void measure(benchmark::State& state, const std::string& text, Road road) {
  bench::measure_road(state, text, road);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// Every column is a finding of its own (an array type), placed by its quoted
// name.
std::string table_with_many_findings() {
  std::string out = "CREATE TABLE w (";
  auto to = std::back_inserter(out);
  for (int i = 0; i < 16'000; ++i) fmt::format_to(to, "{}\"c {}\" int[]", i == 0 ? "" : ", ", i);
  return out + ");\n";
}

std::size_t lint(const std::string& text) { return qlint::lint_sql(text).size(); }
std::size_t fix(const std::string& text) { return qlint::fix_sql(text).diagnostics.size(); }
std::size_t fix_mysql(const std::string& text) { return qlint::fix_sql_mysql(text).diagnostics.size(); }

void BM_LintTinyStatements(benchmark::State& state) { measure(state, tiny_statements(), lint); }
void BM_FixTinyStatements(benchmark::State& state) { measure(state, tiny_statements(), fix); }
void BM_LintTinyStatementsOnOneLine(benchmark::State& state) { measure(state, tiny_statements_on_one_line(), lint); }
void BM_FixTinyStatementsOnOneLine(benchmark::State& state) { measure(state, tiny_statements_on_one_line(), fix); }
void BM_FixMysqlTinyStatements(benchmark::State& state) { measure(state, tiny_statements(), fix_mysql); }
void BM_FixMysqlTinyStatementsOnOneLine(benchmark::State& state) {
  measure(state, tiny_statements_on_one_line(), fix_mysql);
}
void BM_LintOperatorChain(benchmark::State& state) { measure(state, operator_chain(), lint); }
void BM_FixOperatorChain(benchmark::State& state) { measure(state, operator_chain(), fix); }
void BM_LintJoinChain(benchmark::State& state) { measure(state, join_chain(), lint); }
void BM_FixJoinChain(benchmark::State& state) { measure(state, join_chain(), fix); }
void BM_LintUnionChain(benchmark::State& state) { measure(state, union_chain(), lint); }
void BM_FixUnionChain(benchmark::State& state) { measure(state, union_chain(), fix); }
void BM_FixMysqlOperatorChain(benchmark::State& state) { measure(state, operator_chain(), fix_mysql); }
void BM_FixMysqlJoinChain(benchmark::State& state) { measure(state, join_chain(), fix_mysql); }
void BM_FixMysqlUnionChain(benchmark::State& state) { measure(state, union_chain(), fix_mysql); }
void BM_LintSpacedOperatorChain(benchmark::State& state) { measure(state, spaced_operator_chain(), lint); }
void BM_FixSpacedOperatorChain(benchmark::State& state) { measure(state, spaced_operator_chain(), fix); }
void BM_FixMysqlSpacedOperatorChain(benchmark::State& state) { measure(state, spaced_operator_chain(), fix_mysql); }
void BM_LintFromList(benchmark::State& state) { measure(state, from_list(), lint); }
void BM_FixFromList(benchmark::State& state) { measure(state, from_list(), fix); }
void BM_LintManyFindings(benchmark::State& state) { measure(state, statement_with_many_findings(), lint); }
void BM_FixManyFindings(benchmark::State& state) { measure(state, statement_with_many_findings(), fix); }
void BM_LintManyNamedFindings(benchmark::State& state) { measure(state, table_with_many_findings(), lint); }
void BM_FixManyNamedFindings(benchmark::State& state) { measure(state, table_with_many_findings(), fix); }

BENCHMARK(BM_LintTinyStatements)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FixTinyStatements)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LintTinyStatementsOnOneLine)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FixTinyStatementsOnOneLine)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FixMysqlTinyStatements)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FixMysqlTinyStatementsOnOneLine)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LintOperatorChain)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FixOperatorChain)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LintJoinChain)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FixJoinChain)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LintUnionChain)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FixUnionChain)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FixMysqlOperatorChain)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FixMysqlJoinChain)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FixMysqlUnionChain)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LintSpacedOperatorChain)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FixSpacedOperatorChain)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FixMysqlSpacedOperatorChain)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LintFromList)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FixFromList)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LintManyFindings)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FixManyFindings)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LintManyNamedFindings)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FixManyNamedFindings)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
