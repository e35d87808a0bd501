// Shapes that once grew faster than their input, each run at a size and at
// ten times that size: the time and the peak heap should grow about tenfold,
// no more. Serial tables (the serial pass once searched every column met so
// far), pg_dump's serial wiring on the fix road, many ALTER TABLEs on one
// MySQL table (each once copied the table's every column), pg_dumpall's
// databases, and single statements or lines by the hundred thousand that
// show what one item costs on each road. Each case runs once; read the time,
// `ns_per_item` and `peak_heap_per_input_byte`.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <iterator>
#include <string>

#include "engine/lint.h"
#include "heap_counter.h"
#include "mysql/driver.h"

namespace {

std::string serial_tables(long count) {
  std::string out;
  auto to = std::back_inserter(out);
  for (long i = 0; i < count; ++i) fmt::format_to(to, "CREATE TABLE t{} (a serial);\n", i);
  return out;
}

// An array column is a finding of its own beside the serial's.
std::string serial_tables_with_arrays(long count) {
  std::string out;
  auto to = std::back_inserter(out);
  for (long i = 0; i < count; ++i) fmt::format_to(to, "CREATE TABLE t{} (a serial, b int[]);\n", i);
  return out;
}

std::string pg_dump_serial_tables(long count) {
  std::string out;
  auto to = std::back_inserter(out);
  for (long i = 0; i < count; ++i) {
    fmt::format_to(to,
                   "CREATE SEQUENCE public.t{0}_id_seq\n    AS integer\n    START WITH 1\n    INCREMENT BY 1\n"
                   "    NO MINVALUE\n    NO MAXVALUE\n    CACHE 1;\n"
                   "CREATE TABLE public.t{0} (\n    id integer NOT NULL,\n    v text\n);\n"
                   "ALTER SEQUENCE public.t{0}_id_seq OWNED BY public.t{0}.id;\n"
                   "ALTER TABLE ONLY public.t{0} ALTER COLUMN id SET DEFAULT nextval('public.t{0}_id_seq'::regclass);\n",
                   i);
  }
  return out;
}

// pg_dumpall writes each database after a \connect: the whole-file passes
// work one section at a time.
std::string pg_dumpall_databases(long count) {
  std::string out;
  auto to = std::back_inserter(out);
  for (long i = 0; i < count; ++i) {
    fmt::format_to(to,
                   "\\connect db{0}\n"
                   "SET statement_timeout = 0;\n"
                   "CREATE SEQUENCE public.t_id_seq AS integer START WITH 1 INCREMENT BY 1 NO MINVALUE NO MAXVALUE "
                   "CACHE 1;\n"
                   "CREATE TABLE public.t (\n    id integer NOT NULL,\n    name character varying(64),\n"
                   "    tags text[]\n);\n"
                   "ALTER SEQUENCE public.t_id_seq OWNED BY public.t.id;\n"
                   "ALTER TABLE ONLY public.t ALTER COLUMN id SET DEFAULT nextval('public.t_id_seq'::regclass);\n"
                   "COPY public.t (id, name, tags) FROM stdin;\n1\tone\t{{a,b}}\n2\ttwo\t\\N\n\\.\n"
                   "ALTER TABLE ONLY public.t ADD CONSTRAINT t_pkey PRIMARY KEY (id);\n"
                   "CREATE INDEX t_name ON public.t USING btree (name);\n"
                   "CREATE VIEW public.v AS SELECT t.id, t.name FROM public.t WHERE (t.id > 1);\n",
                   i);
  }
  return out;
}

std::string mysql_added_columns(long count) {
  std::string out = "CREATE TABLE t (id INT);\n";
  auto to = std::back_inserter(out);
  for (long i = 0; i < count; ++i) fmt::format_to(to, "ALTER TABLE t ADD COLUMN c{} INT;\n", i);
  return out;
}

std::string mysql_tables(long count) {
  std::string out;
  auto to = std::back_inserter(out);
  for (long i = 0; i < count; ++i) {
    fmt::format_to(to,
                   "CREATE TABLE `t{}` (\n  `id` int NOT NULL,\n  `v` varchar(20) DEFAULT NULL,\n"
                   "  PRIMARY KEY (`id`)\n) ENGINE=InnoDB;\n",
                   i);
  }
  return out;
}

std::string in_list(long count) {
  std::string out = "SELECT * FROM t WHERE a IN (";
  auto to = std::back_inserter(out);
  for (long i = 0; i < count; ++i) fmt::format_to(to, "{}{}", i == 0 ? "" : ",", i);
  return out + ");\n";
}

std::string sum_chain(long count) {
  std::string out = "SELECT a";
  out.reserve(static_cast<std::size_t>(count) * 4 + 16);
  for (long i = 1; i < count; ++i) out += " + a";
  return out + ";\n";
}

std::string echo_lines(long count) {
  std::string out;
  auto to = std::back_inserter(out);
  for (long i = 0; i < count; ++i) fmt::format_to(to, "\\echo line {}\n", i);
  return out;
}

std::size_t lint(const std::string& text) { return qlint::lint_sql(text).size(); }
std::size_t fix(const std::string& text) { return qlint::fix_sql(text).diagnostics.size(); }
std::size_t fix_mysql(const std::string& text) { return qlint::fix_sql_mysql(text).diagnostics.size(); }

template <class Shape, class Road>
void measure(benchmark::State& state, Shape shape, Road road) {
  bench::measure_road(state, shape(state.range(0)), road);
  state.counters["ns_per_item"] = benchmark::Counter(static_cast<double>(state.range(0)),
                                                     benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}

void BM_LintSerialTables(benchmark::State& state) { measure(state, serial_tables, lint); }
void BM_LintSerialTablesWithArrays(benchmark::State& state) { measure(state, serial_tables_with_arrays, lint); }
void BM_FixPgDumpSerialTables(benchmark::State& state) { measure(state, pg_dump_serial_tables, fix); }
void BM_LintPgDumpallDatabases(benchmark::State& state) { measure(state, pg_dumpall_databases, lint); }
void BM_FixPgDumpallDatabases(benchmark::State& state) { measure(state, pg_dumpall_databases, fix); }
void BM_FixMysqlAddedColumns(benchmark::State& state) { measure(state, mysql_added_columns, fix_mysql); }
void BM_FixMysqlTables(benchmark::State& state) { measure(state, mysql_tables, fix_mysql); }
void BM_FixMysqlInList(benchmark::State& state) { measure(state, in_list, fix_mysql); }
void BM_LintSumChain(benchmark::State& state) { measure(state, sum_chain, lint); }
void BM_FixSumChain(benchmark::State& state) { measure(state, sum_chain, fix); }
void BM_FixMysqlSumChain(benchmark::State& state) { measure(state, sum_chain, fix_mysql); }
void BM_LintEchoLines(benchmark::State& state) { measure(state, echo_lines, lint); }
void BM_FixEchoLines(benchmark::State& state) { measure(state, echo_lines, fix); }

#define GROWTH(name, size) BENCHMARK(name)->Arg(size)->Arg((size) * 10)->Unit(benchmark::kMillisecond)->Iterations(1)

GROWTH(BM_LintSerialTables, 8'000);
GROWTH(BM_LintSerialTablesWithArrays, 20'000);
GROWTH(BM_FixPgDumpSerialTables, 4'000);
GROWTH(BM_LintPgDumpallDatabases, 2'000);
GROWTH(BM_FixPgDumpallDatabases, 2'000);
GROWTH(BM_FixMysqlAddedColumns, 2'000);
GROWTH(BM_FixMysqlTables, 10'000);
GROWTH(BM_FixMysqlInList, 100'000);
GROWTH(BM_LintSumChain, 100'000);
GROWTH(BM_FixSumChain, 100'000);
GROWTH(BM_FixMysqlSumChain, 100'000);
GROWTH(BM_LintEchoLines, 20'000);
GROWTH(BM_FixEchoLines, 20'000);

}  // namespace
