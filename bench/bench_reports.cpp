// The reports of a dump with many findings, text and JSON, written as they
// are made to a destination that drops them. Reports MB/s of report and the
// heap that writing a report takes, per report byte.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "cli/report_json.h"
#include "cli/report_text.h"
#include "cli/tallies.h"
#include "engine/lint.h"
#include "heap_counter.h"

namespace {

constexpr int kTables = 3000;

// Each table brings findings of the kinds a real dump is full of: an index
// without ASYNC and with a method, a primary key added afterwards, a serial
// column's sequence.
std::string dump_with_findings() {
  std::string out;
  auto to = std::back_inserter(out);
  for (int i = 0; i < kTables; ++i) {
    fmt::format_to(to,
                   "CREATE TABLE public.orders_{0} (\n    id integer NOT NULL,\n    customer_id integer,\n"
                   "    note text\n);\n\n"
                   "CREATE SEQUENCE public.orders_{0}_id_seq AS integer START WITH 1 INCREMENT BY 1 NO MINVALUE "
                   "NO MAXVALUE CACHE 1;\n\n"
                   "ALTER TABLE ONLY public.orders_{0} ALTER COLUMN id SET DEFAULT "
                   "nextval('public.orders_{0}_id_seq'::regclass);\n\n"
                   "ALTER TABLE ONLY public.orders_{0}\n    ADD CONSTRAINT orders_{0}_pkey PRIMARY KEY (id);\n\n"
                   "CREATE INDEX orders_{0}_customer ON public.orders_{0} USING hash (customer_id);\n\n",
                   i);
  }
  return out;
}

const std::vector<qlint::FileLintResult>& results() {
  static const std::vector<qlint::FileLintResult> linted = [] {
    std::vector<qlint::FileLintResult> files;
    files.push_back(qlint::FileLintResult{qlint::FileLintResult::Linted{"dump.sql", qlint::lint_sql(dump_with_findings())}});
    return files;
  }();
  return linted;
}

template <class WriteReport>
void run_report(benchmark::State& state, WriteReport write_report) {
  const qlint::Tallies tallies = qlint::tally_lint(results());
  std::size_t bytes = 0;
  std::size_t peak = 0;
  for (auto _ : state) {
    bytes = 0;
    bench::start_heap_peak();
    write_report(results(), tallies, [&bytes](std::string_view piece) {
      bytes += piece.size();
      benchmark::DoNotOptimize(piece.data());
      return true;
    });
    peak = std::max(peak, bench::heap_peak_since_start());
  }
  state.counters["findings"] = static_cast<double>(tallies.total);
  state.counters["report_MB"] = static_cast<double>(bytes) / 1e6;
  state.counters["MB_per_s"] =
      benchmark::Counter(static_cast<double>(bytes) / 1e6, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["peak_heap_per_report_byte"] = static_cast<double>(peak) / static_cast<double>(bytes);
}

void BM_TextReport(benchmark::State& state) { run_report(state, qlint::write_lint_report); }
void BM_JsonReport(benchmark::State& state) { run_report(state, qlint::write_json_lint_report); }

BENCHMARK(BM_TextReport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JsonReport)->Unit(benchmark::kMillisecond);

}  // namespace
