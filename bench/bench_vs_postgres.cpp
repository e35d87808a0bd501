// quelvo-lint against PostgreSQL's own parser (Debian's libpg-query-dev), side
// by side in one run on the same input: whole processes for lint, --fix and
// the MySQL translation, measured as wall time and peak resident memory, and
// the tokenizer against PostgreSQL's scanner in this process. PostgreSQL's
// parser is only the yardstick; quelvo-lint never links it.
//
//   bench_vs_postgres --lint BIN --pg FILE... [--mysql FILE...] [--copies N] [--runs R]
//   bench_vs_postgres --scanners-only --pg FILE... [--copies N] [--runs R]
//
// The inputs are the given files joined, N times over (default 1), so that a
// few real dumps make an input of any size. Each whole-process measure is the
// median of R runs (default 5), with the fastest and slowest beside it.
// --scanners-only measures the two scanners alone, the fastest of R runs each,
// which is quick enough to hold them up against each other file by file.

#include <fcntl.h>
#include <pg_query.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "dialect/postgresql.h"
#include "parser/common/common.h"
#include "postgres_input.h"
#include "lexer/tokenizer.h"

namespace {

struct Options {
  std::string lint_binary;
  std::vector<std::string> pg_files;
  std::vector<std::string> mysql_files;
  int copies = 1;
  int runs = 5;
  bool scanners_only = false;
};

// The kernel reports ru_maxrss in kilobytes on Linux, which is the unit kept here.
struct Measure {
  double seconds = 0;
  long peak_kb = 0;
};

// The peak is the largest of all the runs, so it need not belong to the run whose time is the
// median.
struct Spread {
  double median = 0, fastest = 0, slowest = 0;
  long peak_kb = 0;
};

std::string read_file(const std::string& path) {
  std::string text;
  if (!bench::read_whole_file(path, text)) {
    std::fprintf(stderr, "cannot read %s\n", path.c_str());
    std::exit(2);
  }
  return text;
}

std::string joined(const std::vector<std::string>& files, int copies) {
  std::string one;
  // The added newline keeps the last line of one file from running into the first line of the next
  // when a file ends without one.
  for (const auto& path : files) one += read_file(path) + "\n";
  std::string all;
  all.reserve(one.size() * static_cast<std::size_t>(copies));
  for (int i = 0; i < copies; ++i) all += one;
  return all;
}

// The yardstick's whole process: split the file and parse every statement.
int pg_split_and_parse(const std::string& path) {
  const std::string sql = bench::postgres_input(read_file(path), {});
  // The split by scanner does not parse, so one refused statement does not keep the others from
  // being parsed and timed.
  PgQuerySplitResult split = pg_query_split_with_scanner(sql.c_str());
  int refused = 0;
  for (int i = 0; i < split.n_stmts; ++i) {
    // Locations and lengths are byte offsets into the blanked text, so the cut is made from it and
    // not from the file as read.
    const std::string statement =
        sql.substr(static_cast<std::size_t>(split.stmts[i]->stmt_location),
                   static_cast<std::size_t>(split.stmts[i]->stmt_len));
    PgQueryParseResult parsed = pg_query_parse(statement.c_str());
    refused += parsed.error != nullptr;
    pg_query_free_parse_result(parsed);
  }
  pg_query_free_split_result(split);
  // A refusal ends in status 1, which run_process accepts as a full run; status 2 would abort the
  // benchmark.
  return refused > 0 ? 1 : 0;
}

// Times one child from before the fork until it is reaped, so process start and exit are part of
// the measure.
Measure run_process(const std::vector<std::string>& argv) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    const int null_fd = open("/dev/null", O_WRONLY);
    dup2(null_fd, 1);
    dup2(null_fd, 2);
    std::vector<char*> args;
    for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    // Reached only when execv fails. _exit skips the exit handlers and the stdio buffers copied
    // from the parent, which exit would flush a second time.
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  // wait4 reports the usage of the child it reaps, where getrusage for children would mix in the
  // earlier runs.
  wait4(child, &status, 0, &usage);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  // Status 1 passes, as the yardstick gives it for refused statements. A signal, the 127 of a
  // failed execv or the 2 of an unreadable file leaves no valid time, so the whole benchmark
  // stops.
  if (!WIFEXITED(status) || WEXITSTATUS(status) == 127 || WEXITSTATUS(status) == 2) {
    std::fprintf(stderr, "%s did not run to its end (status %d)\n", argv[0].c_str(), status);
    std::exit(2);
  }
  return {took.count(), usage.ru_maxrss};
}

// Needs at least one run, which parse_options ensures, since the front, middle and back of the
// list are read unchecked.
Spread repeat(int runs, const std::vector<std::string>& argv) {
  std::vector<Measure> measures;
  for (int i = 0; i < runs; ++i) measures.push_back(run_process(argv));
  std::sort(measures.begin(), measures.end(),
            [](const Measure& a, const Measure& b) { return a.seconds < b.seconds; });
  long peak = 0;
  for (const auto& m : measures) peak = std::max(peak, m.peak_kb);
  // With 5 runs the middle is index 2, the third fastest; with 4 it is index 2 again, the slower
  // of the two middle runs.
  return {measures[measures.size() / 2].seconds, measures.front().seconds, measures.back().seconds, peak};
}

template <class Work>
double fastest_of(int runs, Work work) {
  double best = 1e300;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    best = std::min(best, took.count());
  }
  return best;
}

void print(const char* what, const Spread& s, double yardstick, std::size_t bytes) {
  // The yardstick's own row shows 1.00x. A peak of 20480 KB over an input of 10,000,000 bytes
  // prints as 20.0 MB and 2.10 bytes per input byte; the peak's MB is 1024 KB, while input sizes
  // are given in millions of bytes.
  std::printf("%-22s %8.3f s (%.3f-%.3f)  %5.2fx  peak %7.1f MB  %5.2f bytes/input byte\n", what, s.median,
              s.fastest, s.slowest, s.median / yardstick, s.peak_kb / 1024.0,
              s.peak_kb * 1024.0 / static_cast<double>(bytes));
}

std::string write_input(const std::string& directory, const char* name, const std::string& text) {
  const std::string path = directory + "/" + name;
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before a child process opens it.
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

// The scanners, in this process: PostgreSQL's over the statements it reads,
// ours over the same text.
void compare_scanners(const std::string& pg_text, int runs) {
  const std::string sql = bench::postgres_input(pg_text, {.keep_copy_statements = false});
  const double pg_scan = fastest_of(runs, [&] {
    PgQueryScanResult scanned = pg_query_scan(sql.c_str());
    // Freeing the result is timed here, as it is for our tokens, which are destroyed at the end of
    // their own lambda.
    pg_query_free_scan_result(scanned);
  });
  const qsql::PostgreSqlDialect dialect;
  bool tokenized = true;
  std::size_t token_count = 0;
  const double ours = fastest_of(runs, [&] {
    auto tokens = qsql::Tokenizer(dialect, sql, true).tokenize_with_location();
    tokenized &= tokens.ok();
    if (tokens.ok()) token_count = tokens.value().size();
  });
  if (!tokenized) std::printf("the tokenizer refused the text: its time is no measure\n");
  std::printf("%zu tokens, ", token_count);
  std::printf("tokenizer %.6f s against PostgreSQL's scanner %.6f s: %.2fx\n", ours, pg_scan, ours / pg_scan);
}

Options parse_options(int argc, char** argv) {
  Options options;
  // The list that bare arguments go to: --pg and --mysql switch it and --lint clears it, while
  // --copies and --runs leave it alone, so in "--pg a.sql --copies 3 b.sql" both files are
  // PostgreSQL input.
  std::vector<std::string>* files = nullptr;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--lint" && i + 1 < argc) {
      options.lint_binary = argv[++i];
      files = nullptr;
    } else if (arg == "--copies" && i + 1 < argc) {
      // atoi gives 0 for text that is no number, so such a value becomes 1, as do 0 and negative
      // counts.
      options.copies = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--runs" && i + 1 < argc) {
      options.runs = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--scanners-only") {
      options.scanners_only = true;
    } else if (arg == "--pg") {
      files = &options.pg_files;
    } else if (arg == "--mysql") {
      files = &options.mysql_files;
    } else if (files != nullptr && !arg.starts_with("--")) {
      files->push_back(arg);
    } else {
      std::fprintf(stderr, "unknown argument %s\n", arg.c_str());
      std::exit(2);
    }
  }
  if ((options.lint_binary.empty() && !options.scanners_only) || options.pg_files.empty()) {
    std::fprintf(stderr,
                 "usage: bench_vs_postgres --lint BIN --pg FILE... [--mysql FILE...] [--copies N] [--runs R]\n"
                 "       bench_vs_postgres --scanners-only --pg FILE... [--copies N] [--runs R]\n");
    std::exit(2);
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  // The benchmark starts itself again in this form to measure PostgreSQL's parser as a whole
  // process like the others. It must be caught before parse_options, which would refuse the
  // argument as unknown.
  if (argc == 3 && std::string(argv[1]) == "--pg-split-and-parse") return pg_split_and_parse(argv[2]);
  const Options options = parse_options(argc, argv);
  if (options.scanners_only) {
    const std::string pg_text = joined(options.pg_files, options.copies);
    std::printf("input: %.2f MB of PostgreSQL (%zu file(s) x %d)\n", pg_text.size() / 1e6, options.pg_files.size(),
                options.copies);
    compare_scanners(pg_text, options.runs);
    return 0;
  }
  char directory_template[] = "/tmp/bench_vs_postgres.XXXXXX";
  const std::string directory = mkdtemp(directory_template);
  const std::string pg_text = joined(options.pg_files, options.copies);
  const std::string pg_input = write_input(directory, "input.sql", pg_text);
  const std::string fixed = directory + "/fixed.sql";
  const std::string self = "/proc/self/exe";
  char self_path[4096] = {};
  // readlink adds no terminator; the zeroed buffer and the byte held back supply it.
  const ssize_t length = readlink(self.c_str(), self_path, sizeof self_path - 1);
  if (length <= 0) return 2;

  std::printf("input: %.2f MB of PostgreSQL (%zu file(s) x %d)\n", pg_text.size() / 1e6, options.pg_files.size(),
              options.copies);
  // The child gets the joined text as it is and blanks it itself, so that work is part of the
  // yardstick's time.
  const Spread postgres = repeat(options.runs, {self_path, "--pg-split-and-parse", pg_input});
  const Spread lint = repeat(options.runs, {options.lint_binary, pg_input});
  const Spread fix = repeat(options.runs, {options.lint_binary, "--fix", pg_input, "-o", fixed});
  print("PostgreSQL split+parse", postgres, postgres.median, pg_text.size());
  print("lint", lint, postgres.median, pg_text.size());
  print("--fix", fix, postgres.median, pg_text.size());
  std::printf("time per MB: lint %.4f s, --fix %.4f s\n", lint.median / (pg_text.size() / 1e6),
              fix.median / (pg_text.size() / 1e6));

  if (!options.mysql_files.empty()) {
    const std::string mysql_text = joined(options.mysql_files, options.copies);
    const std::string mysql_input = write_input(directory, "mysql.sql", mysql_text);
    const Spread mysql =
        repeat(options.runs, {options.lint_binary, "--fix", "--dialect", "mysql", mysql_input, "-o", fixed});
    // The two inputs differ in size, so times are compared per byte: 3 s for 20 MB against a --fix
    // of 1 s for 10 MB gives 1.50x.
    const double per_byte = mysql.median / static_cast<double>(mysql_text.size());
    const double pg_fix_per_byte = fix.median / static_cast<double>(pg_text.size());
    std::printf("MySQL translation: %.2f MB in %.3f s (%.3f-%.3f), %.2fx the --fix time per byte, peak %.1f MB\n",
                mysql_text.size() / 1e6, mysql.median, mysql.fastest, mysql.slowest, per_byte / pg_fix_per_byte,
                mysql.peak_kb / 1024.0);
  }

  compare_scanners(pg_text, options.runs);

  // rmdir takes only an empty directory, so the files go first. Without MySQL input there is no
  // mysql.sql, and that remove fails without harm.
  std::remove(pg_input.c_str());
  std::remove(fixed.c_str());
  std::remove((directory + "/mysql.sql").c_str());
  rmdir(directory.c_str());
  return 0;
}
