// Peak heap per input byte on the two shapes that once made memory run away:
// a file of a million tiny statements (the fixed cost of one statement) and
// one statement with 16,000 findings (what each finding holds of its
// statement), each found by a keyword or by its own column's name (where each
// finding is placed in the statement). Each road runs once per case; the
// counter is what to read, and the time, which once grew with the square of
// the findings.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/lint.h"
#include "heap_counter.h"

namespace {

std::string tiny_statements() {
  std::string out;
  out.reserve(10'000'000);
  for (int i = 0; i < 1'000'000; ++i) out += "SELECT 1;\n";
  return out;
}

// Every key is a finding of its own (a descending sort direction).
std::string statement_with_many_findings() {
  std::string out = "CREATE INDEX wi ON w (";
  auto to = std::back_inserter(out);
  for (int i = 0; i < 16'000; ++i) fmt::format_to(to, "{}c{} DESC", i == 0 ? "" : ", ", i);
  return out + ");\n";
}

template <class Road>
void measure(benchmark::State& state, const std::string& text, Road road) {
  std::size_t peak = 0;
  std::size_t findings = 0;
  for (auto _ : state) {
    bench::start_heap_peak();
    findings = road(text);
    peak = std::max(peak, bench::heap_peak_since_start());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  state.counters["input_MB"] = static_cast<double>(text.size()) / 1e6;
  state.counters["findings"] = static_cast<double>(findings);
  state.counters["peak_heap_per_input_byte"] = static_cast<double>(peak) / static_cast<double>(text.size());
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

void BM_LintTinyStatements(benchmark::State& state) { measure(state, tiny_statements(), lint); }
void BM_FixTinyStatements(benchmark::State& state) { measure(state, tiny_statements(), fix); }
void BM_LintManyFindings(benchmark::State& state) { measure(state, statement_with_many_findings(), lint); }
void BM_FixManyFindings(benchmark::State& state) { measure(state, statement_with_many_findings(), fix); }
void BM_LintManyNamedFindings(benchmark::State& state) { measure(state, table_with_many_findings(), lint); }
void BM_FixManyNamedFindings(benchmark::State& state) { measure(state, table_with_many_findings(), fix); }

BENCHMARK(BM_LintTinyStatements)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FixTinyStatements)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LintManyFindings)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FixManyFindings)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LintManyNamedFindings)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FixManyNamedFindings)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
