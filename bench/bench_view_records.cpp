// Views over a table, 1,400 and 14,000 of them: with no widened column
// (the views read a plain INTEGER), and with a SERIAL column every view reads
// in arithmetic, so the widening check reads each view. Time and peak heap
// should grow with the views, about tenfold for ten times the views, and the
// heap stay a few bytes per input byte: no view's tree is kept for the check.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/lint.h"
#include "heap_counter.h"

namespace {

std::string views(long count, std::string_view id_type) {
  std::string out = fmt::format("CREATE TABLE t (id {}, v integer, w text);\n", id_type);
  auto to = std::back_inserter(out);
  for (long i = 0; i < count; ++i) {
    fmt::format_to(to, "CREATE VIEW v{0} AS SELECT t.id + 1 AS x, t.v, t.w FROM t WHERE t.v > {0};\n", i);
  }
  return out;
}

template <class Road>
void run(benchmark::State& state, const std::string& text, Road road) {
  std::size_t peak = 0;
  for (auto _ : state) {
    bench::start_heap_peak();
    benchmark::DoNotOptimize(road(text));
    peak = std::max(peak, bench::heap_peak_since_start());
  }
  state.counters["input_MB"] = static_cast<double>(text.size()) / 1e6;
  state.counters["peak_heap_MB"] = static_cast<double>(peak) / 1e6;
  state.counters["peak_heap_per_input_byte"] = static_cast<double>(peak) / static_cast<double>(text.size());
}

std::size_t lint(const std::string& text) { return qlint::lint_sql(text).size(); }
std::size_t fix(const std::string& text) { return qlint::fix_sql(text).diagnostics.size(); }

void BM_LintViewsOfAnIntegerColumn(benchmark::State& state) { run(state, views(state.range(0), "integer"), lint); }
void BM_FixViewsOfAnIntegerColumn(benchmark::State& state) { run(state, views(state.range(0), "integer"), fix); }
void BM_LintViewsOfASerialColumn(benchmark::State& state) { run(state, views(state.range(0), "serial"), lint); }
void BM_FixViewsOfASerialColumn(benchmark::State& state) { run(state, views(state.range(0), "serial"), fix); }

BENCHMARK(BM_LintViewsOfAnIntegerColumn)->Arg(1'400)->Arg(14'000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FixViewsOfAnIntegerColumn)->Arg(1'400)->Arg(14'000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LintViewsOfASerialColumn)->Arg(1'400)->Arg(14'000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FixViewsOfASerialColumn)->Arg(1'400)->Arg(14'000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
