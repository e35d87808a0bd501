// A generated column whose value is a COALESCE of many COALESCE calls,
// through the whole MySQL road: what the column stores is found once for
// the expression, not again for each call in it. Two sizes; the time per
// call stays flat when that holds.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <iterator>
#include <string>

#include "mysql/driver.h"

namespace {

void BM_TranslateWideStoredExpression(benchmark::State& state) {
  std::string dump = "CREATE TABLE `t` (`id` int NOT NULL, `i` int, `d2` decimal(10,2), `v` varchar(30) AS (coalesce(";
  auto to = std::back_inserter(dump);
  for (int i = 0; i < state.range(0); ++i) fmt::format_to(to, "{}coalesce(`i`,`d2`)", i == 0 ? "" : ",");
  dump += ")) STORED, PRIMARY KEY (`id`));\n";
  for (auto _ : state) benchmark::DoNotOptimize(qlint::fix_sql_mysql(dump));
  const double calls = static_cast<double>(state.range(0));
  state.counters["ns_per_call"] =
      benchmark::Counter(calls, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TranslateWideStoredExpression)->Arg(2'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
