// A dump of a multi-tenant database holds tens of thousands of plain tables.
// The same tables go through the MySQL road, shaped as mysqldump writes them,
// and through the PostgreSQL road, shaped as pg_dump writes them: the time per
// table stays flat as the tables grow, and the MySQL road within a small
// factor of the PostgreSQL road.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <iterator>
#include <string>

#include "engine/lint.h"
#include "mysql/driver.h"

namespace {

std::string mysql_tables(long count) {
  std::string dump;
  auto to = std::back_inserter(dump);
  for (long i = 0; i < count; ++i) {
    fmt::format_to(to,
                   "DROP TABLE IF EXISTS `t{0}`;\n"
                   "CREATE TABLE `t{0}` (\n"
                   "  `id` int NOT NULL AUTO_INCREMENT,\n"
                   "  `name` varchar(64) NOT NULL,\n"
                   "  `flag` tinyint(1) NOT NULL DEFAULT 0,\n"
                   "  `created` datetime DEFAULT NULL,\n"
                   "  PRIMARY KEY (`id`),\n"
                   "  KEY `name` (`name`)\n"
                   ") ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;\n",
                   i);
  }
  return dump;
}

std::string postgres_tables(long count) {
  std::string dump;
  auto to = std::back_inserter(dump);
  for (long i = 0; i < count; ++i) {
    fmt::format_to(to,
                   "DROP TABLE IF EXISTS public.t{0};\n"
                   "CREATE TABLE public.t{0} (\n"
                   "    id integer NOT NULL,\n"
                   "    name character varying(64) NOT NULL,\n"
                   "    flag boolean DEFAULT false NOT NULL,\n"
                   "    created timestamp without time zone\n"
                   ");\n"
                   "ALTER TABLE ONLY public.t{0} ADD CONSTRAINT t{0}_pkey PRIMARY KEY (id);\n"
                   "CREATE INDEX t{0}_name ON public.t{0} USING btree (name);\n",
                   i);
  }
  return dump;
}

template <typename Road>
void run_tables(benchmark::State& state, const std::string& dump, Road road) {
  for (auto _ : state) benchmark::DoNotOptimize(road(dump));
  state.counters["ns_per_table"] = benchmark::Counter(static_cast<double>(state.range(0)),
                                                      benchmark::Counter::kIsIterationInvariantRate |
                                                          benchmark::Counter::kInvert);
}

void BM_MysqlRoadTables(benchmark::State& state) {
  run_tables(state, mysql_tables(state.range(0)), [](const std::string& text) { return qlint::fix_sql_mysql(text); });
}
void BM_PostgresRoadTables(benchmark::State& state) {
  run_tables(state, postgres_tables(state.range(0)), [](const std::string& text) { return qlint::fix_sql(text); });
}
BENCHMARK(BM_MysqlRoadTables)->Arg(5'000)->Arg(20'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PostgresRoadTables)->Arg(5'000)->Arg(20'000)->Unit(benchmark::kMillisecond);

}  // namespace
