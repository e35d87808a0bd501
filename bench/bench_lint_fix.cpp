// Lint and fix throughput over a generated pg_dump-shaped dump with data:
// meta-command lines, session settings, tables with comments and indexes,
// COPY blocks, and a transaction that the fix road splits. Reports MB/s and the
// peak heap per input byte.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/lint.h"
#include "heap_counter.h"

namespace {

// Both roads run over the same generated dump, which is built on first use and then kept, so
// neither is timed for building it and their figures can be compared. Each iteration restarts the
// heap peak, runs the road and reads the peak back. The counters at the end relate time and the
// highest peak to the dump's size.
constexpr int kTables = 1500;
constexpr int kRowsPerTable = 40;

std::string dump_with_data() {
  std::string out;
  auto to = std::back_inserter(out);
  fmt::format_to(to,
                 "\\restrict 3Xk9pQ2rTz\n\n"
                 "SET statement_timeout = 0;\nSET lock_timeout = 0;\nSET client_encoding = 'UTF8';\n"
                 "SET standard_conforming_strings = on;\nSET check_function_bodies = false;\n"
                 "SET default_transaction_isolation = 'serializable';\n\n");
  for (int i = 0; i < kTables; ++i) {
    fmt::format_to(to,
                   "--\n-- Name: orders_{0}; Type: TABLE; Schema: public; Owner: app\n--\n\n"
                   "CREATE TABLE public.orders_{0} (\n    id bigint NOT NULL,\n    customer_id integer,\n"
                   "    total numeric(12,2) DEFAULT 0 NOT NULL,\n    note text\n);\n\n"
                   "COMMENT ON TABLE public.orders_{0} IS 'Orders of shard {0}; it''s partitioned';\n\n"
                   "CREATE INDEX orders_{0}_customer ON public.orders_{0} USING btree (customer_id);\n\n"
                   "BEGIN ISOLATION LEVEL SERIALIZABLE;\nTRUNCATE public.orders_{0};\n"
                   "COMMENT ON COLUMN public.orders_{0}.note IS 'free text';\nCOMMIT;\n\n"
                   "COPY public.orders_{0} (id, customer_id, total, note) FROM stdin;\n",
                   i);
    for (int row = 0; row < kRowsPerTable; ++row) {
      // Row 0 gets \N, COPY's null, as its customer and the quoted note; row 5 gets 65, 15.50 and
      // the quoted note; row 7 gets \N and "plain". The note's "\\t" reaches the dump as a
      // backslash and a t, COPY's escape for a tab, so the row still has four fields.
      fmt::format_to(to, "{}\t{}\t{}.50\t{}\n", row, row % 7 == 0 ? "\\N" : std::to_string(row * 13),
                     row * 3, row % 5 == 0 ? "it's a \"quoted\"; note\\twith tab" : "plain");
    }
    out += "\\.\n\n";
  }
  out += "\\unrestrict 3Xk9pQ2rTz\n";
  return out;
}

const std::string& dump() {
  // Built once per process; the reference handed out stays valid for every later caller.
  static const std::string text = dump_with_data();
  return text;
}

template <class Road>
void run_road(benchmark::State& state, Road road) {
  const std::string& text = dump();
  std::size_t peak = 0;
  // The result is destroyed at the end of each pass, before the next one restarts the peak, so
  // results do not pile up across iterations.
  for (auto _ : state) {
    bench::start_heap_peak();
    auto result = road(text);
    benchmark::DoNotOptimize(result);
    peak = std::max(peak, bench::heap_peak_since_start());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  // The rate flag multiplies the value by the iterations and divides it by the elapsed time, so
  // the value given is one pass's megabytes, of 1,000,000 bytes each.
  state.counters["MB_per_s"] =
      benchmark::Counter(static_cast<double>(text.size()) / 1e6, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["input_MB"] = static_cast<double>(text.size()) / 1e6;
  state.counters["peak_heap_per_input_byte"] = static_cast<double>(peak) / static_cast<double>(text.size());
}

void BM_Lint(benchmark::State& state) { run_road(state, [](const std::string& text) { return qlint::lint_sql(text); }); }
void BM_Fix(benchmark::State& state) { run_road(state, [](const std::string& text) { return qlint::fix_sql(text); }); }

BENCHMARK(BM_Lint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fix)->Unit(benchmark::kMillisecond);

}  // namespace
