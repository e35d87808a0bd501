// Many tables, each given a column by an ALTER TABLE passed on untranslated,
// through the whole MySQL road: each CREATE TABLE forgets its own such
// columns. Two sizes; the time per statement stays flat when that costs the
// table's columns alone, not every earlier table's.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <iterator>
#include <string>

#include "mysql/driver.h"

namespace {

void BM_TranslateTablesWithUnwrittenColumns(benchmark::State& state) {
  std::string dump;
  auto to = std::back_inserter(dump);
  for (int i = 0; i < state.range(0); ++i) {
    fmt::format_to(to, "CREATE TABLE `t{0}` (`id` int NOT NULL PRIMARY KEY);\n"
                       "ALTER TABLE `t{0}` ADD COLUMN `c` int AFTER `id`;\n", i);
  }
  for (auto _ : state) benchmark::DoNotOptimize(qlint::fix_sql_mysql(dump));
  const double statements = 2.0 * static_cast<double>(state.range(0));
  state.counters["ns_per_statement"] =
      benchmark::Counter(statements, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TranslateTablesWithUnwrittenColumns)->Arg(2'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
