// What the secret scanner costs as its text grows. Every finding's preview and
// every message that quotes a statement is masked, so that a data dump's lint
// masks the rows of every INSERT it reports; and one statement may be long. Each
// benchmark runs at one size and at ten times it: time and peak heap should grow
// about tenfold, as the scanner reads each text once.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "cli/report_text.h"
#include "cli/tallies.h"
#include "engine/lint.h"
#include "heap_counter.h"
#include "text/secret_masking.h"

namespace {

// A mysqldump data dump as the PostgreSQL road reads it by mistake: tables,
// then INSERTs whose MySQL escapes it cannot read, each one a finding, rows of
// every type and texts that name secrets among them.
std::string mysql_data_dump(std::size_t statements) {
  std::string out;
  auto to = std::back_inserter(out);
  for (std::size_t table = 0; table < statements / 100 + 1; ++table) {
    fmt::format_to(to,
                   "CREATE TABLE `t{}` (`id` int unsigned NOT NULL AUTO_INCREMENT, `email` varchar(255), "
                   "`note` text, `meta` json, `password_hash` char(60), PRIMARY KEY (`id`));\n",
                   table);
  }
  for (std::size_t row = 0; row < statements; ++row) {
    fmt::format_to(to,
                   "INSERT INTO `t{}` VALUES ({},'user{}@example.com','it''s the api token: k{} of {}',"
                   "'{{\\\"smtp_password\\\":\\\"p{}\\\",\\\"port\\\":25}}',"
                   "'$2b$10$abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVW{:03d}');\n",
                   row % (statements / 100 + 1), row, row, row, row * 7, row, row % 1000);
  }
  return out;
}

bool keep(std::string_view bytes) {
  benchmark::DoNotOptimize(bytes.data());
  return true;
}

// Argument: the INSERT statements of the dump.
void BM_LintMysqlDataDump(benchmark::State& state) {
  const std::string dump = mysql_data_dump(static_cast<std::size_t>(state.range(0)));
  std::size_t findings = 0;
  std::size_t peak = 0;
  for (auto _ : state) {
    bench::start_heap_peak();
    std::vector<qlint::FileLintResult> files;
    files.push_back(qlint::FileLintResult{qlint::FileLintResult::Linted{"dump.sql", qlint::lint_sql(dump)}});
    const qlint::Tallies tallies = qlint::tally_lint(files);
    qlint::write_lint_report(files, tallies, keep);
    findings = tallies.total;
    peak = bench::heap_peak_since_start();
  }
  state.counters["input_MB"] = static_cast<double>(dump.size()) / 1e6;
  state.counters["findings"] = static_cast<double>(findings);
  state.counters["peak_MB"] = static_cast<double>(peak) / 1e6;
  state.SetBytesProcessed(static_cast<std::int64_t>(dump.size()) * state.iterations());
}

// One statement that is no INSERT, whose literal names a secret at every
// turn in the shapes text writes it: the scanner reads every name of it.
std::string long_statement(std::size_t pieces) {
  std::string out = "CREATE TABLE t (a int[], c text DEFAULT '";
  auto to = std::back_inserter(out);
  for (std::size_t piece = 0; piece < pieces; ++piece) {
    fmt::format_to(to,
                   "host=h{} password=p{} {{\"api_key\": [\"k{}\"]}} https://u:p@h/f?key=k Bearer t{} "
                   "ghp_abcdefghijklmnopqrstuvwxyz0123456789 plain words of a note ",
                   piece, piece, piece, piece);
  }
  out += "')";
  return out;
}

// Argument: the pieces of the statement's literal.
void BM_MaskOneLongStatement(benchmark::State& state) {
  const std::string statement = long_statement(static_cast<std::size_t>(state.range(0)));
  std::size_t masked_size = 0;
  std::size_t peak = 0;
  for (auto _ : state) {
    bench::start_heap_peak();
    const std::string masked = qlint::mask_secrets(statement);
    const std::string message = qlint::mask_secrets_in_message("Expected: ), found: x at Line: 1", statement);
    masked_size = masked.size() + message.size();
    peak = bench::heap_peak_since_start();
  }
  benchmark::DoNotOptimize(masked_size);
  state.counters["input_MB"] = static_cast<double>(statement.size()) / 1e6;
  state.counters["peak_MB"] = static_cast<double>(peak) / 1e6;
  state.SetBytesProcessed(static_cast<std::int64_t>(statement.size()) * state.iterations());
}

BENCHMARK(BM_LintMysqlDataDump)->Arg(14'000)->Arg(140'000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MaskOneLongStatement)->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
