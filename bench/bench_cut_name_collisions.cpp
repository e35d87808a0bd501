// Tables whose names are equal in PostgreSQL's first 63 bytes, each renamed
// apart as the MySQL road meets it: on its own and through the whole road.
// Two sizes; the time per name stays flat when renaming is near-linear.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <iterator>
#include <string>
#include <vector>

#include "ast/ident.h"
#include "mysql/driver.h"
#include "mysql/relation_names.h"

namespace {

const std::string kCommonStart(63, 'p');

std::string colliding_name(int number) { return fmt::format("{}{}", kCommonStart, number); }

void count_names(benchmark::State& state) {
  state.counters["names"] = static_cast<double>(state.range(0));
  state.counters["ns_per_name"] = benchmark::Counter(static_cast<double>(state.range(0)),
                                                     benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}

void BM_RecordCollidingRelations(benchmark::State& state) {
  std::vector<qsql::Ident> names;
  for (int i = 0; i < state.range(0); ++i) names.push_back(qsql::Ident{colliding_name(i), '`', {}});
  for (auto _ : state) {
    qlint::RelationNames relations;
    for (const qsql::Ident& name : names) benchmark::DoNotOptimize(relations.record_relation(name));
  }
  count_names(state);
}
BENCHMARK(BM_RecordCollidingRelations)->Arg(4'000)->Arg(20'000)->Unit(benchmark::kMillisecond);

void BM_TranslateCollidingTables(benchmark::State& state) {
  std::string dump;
  auto to = std::back_inserter(dump);
  for (int i = 0; i < state.range(0); ++i) fmt::format_to(to, "CREATE TABLE `{}` (`id` int);\n", colliding_name(i));
  for (auto _ : state) benchmark::DoNotOptimize(qlint::fix_sql_mysql(dump));
  count_names(state);
}
BENCHMARK(BM_TranslateCollidingTables)->Arg(4'000)->Arg(20'000)->Unit(benchmark::kMillisecond);

}  // namespace
