// What a finding costs while it waits for its report: a million statements of
// one finding each, linted and reported (text and JSON) or fixed, beside the
// same statements written so that nothing is found. The difference of the two
// peaks, per finding, is what each finding holds; it must not grow with the
// statements' size.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "cli/report_json.h"
#include "cli/report_text.h"
#include "cli/tallies.h"
#include "engine/lint.h"
#include "heap_counter.h"

namespace {

constexpr int kStatements = 1'000'000;

// The same index each time: without ASYNC it is a finding, with it none. The
// two scripts are as long as each other, so that the input costs the same.
std::string indexes(bool with_findings, std::size_t padding) {
  std::string out;
  auto to = std::back_inserter(out);
  const std::string pad(padding, 'x');
  for (int i = 0; i < kStatements; ++i) {
    if (with_findings) {
      fmt::format_to(to, "CREATE INDEX ix_{:07d} ON public.t (col{});\n", i, pad);
    } else {
      fmt::format_to(to, "CREATE INDEX ASYNC ix_{:07d} ON t (col{});\n", i, pad);
    }
  }
  return out;
}

bool keep(std::string_view bytes) {
  benchmark::DoNotOptimize(bytes.data());
  return true;
}

// The findings are held until the report of every input is written.
template <auto write_report>
std::size_t lint_and_report(const std::string& text) {
  std::vector<qlint::FileLintResult> files;
  files.push_back(qlint::FileLintResult{qlint::FileLintResult::Linted{"dump.sql", qlint::lint_sql(text)}});
  const qlint::Tallies tallies = qlint::tally_lint(files);
  write_report(files, tallies, keep);
  return tallies.total;
}

std::size_t fix(const std::string& text) { return qlint::fix_sql(text).diagnostics.size(); }

template <class Road>
std::size_t peak_of(const std::string& text, Road road, std::size_t& findings) {
  bench::start_heap_peak();
  findings = road(text);
  return bench::heap_peak_since_start();
}

// Argument: bytes added to each statement's column name, so that a finding's
// cost can be seen not to follow its statement's size: 200 bytes take the
// preview past its 80 characters, where it stops growing.
template <class Road>
void measure(benchmark::State& state, Road road) {
  const auto padding = static_cast<std::size_t>(state.range(0));
  const std::string found = indexes(true, padding);
  const std::string clean = indexes(false, padding);
  std::size_t findings = 0;
  std::size_t none = 0;
  std::size_t peak = 0;
  std::size_t baseline = 0;
  for (auto _ : state) {
    peak = peak_of(found, road, findings);
    baseline = peak_of(clean, road, none);
  }
  if (none != 0 || findings != kStatements) state.SkipWithError("each statement must hold exactly one finding");
  state.counters["input_MB"] = static_cast<double>(found.size()) / 1e6;
  state.counters["findings"] = static_cast<double>(findings);
  state.counters["peak_MB"] = static_cast<double>(peak) / 1e6;
  state.counters["peak_MB_without_findings"] = static_cast<double>(baseline) / 1e6;
  state.counters["bytes_per_finding"] =
      (static_cast<double>(peak) - static_cast<double>(baseline)) / static_cast<double>(findings);
}

void BM_LintTextReport(benchmark::State& state) { measure(state, lint_and_report<qlint::write_lint_report>); }
void BM_LintJsonReport(benchmark::State& state) { measure(state, lint_and_report<qlint::write_json_lint_report>); }
void BM_Fix(benchmark::State& state) { measure(state, fix); }

BENCHMARK(BM_LintTextReport)->Arg(0)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LintJsonReport)->Arg(0)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Fix)->Arg(0)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
