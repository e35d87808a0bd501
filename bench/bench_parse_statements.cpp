// Statement parser throughput over a generated pg_dump-shaped script, cut at
// ";" tokens and parsed statement by statement under the PostgreSQL dialect.
//
// Given files before the benchmark flags, it instead cuts each file the same
// way and lists the statements that fail, grouped by their error:
//
//   bench_parse_statements --files a.sql b.sql
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "ast/ast.h"
#include "dialect/postgresql.h"
#include "lexer/tokenizer.h"
#include "parser/parser.h"
#include "parser/statements/statements.h"

namespace {

// The program has two modes, chosen in main, that share the cutting of a token list into
// statements. The benchmark tokenizes a generated script once and times only the parsing of its
// statements, each by its own parser. The file mode reads and cuts each given file in turn,
// collects the statements that fail under their error text, and prints the groups with the largest
// first.
constexpr int kTables = 2000;

std::string dump_shaped_text() {
  std::string out;
  auto to = std::back_inserter(out);
  fmt::format_to(to,
                 "SET statement_timeout = 0;\nSET lock_timeout = 0;\n"
                 "SET client_encoding = 'UTF8';\nSET standard_conforming_strings = on;\n"
                 "SET check_function_bodies = false;\nSET client_min_messages = warning;\n"
                 "SET default_tablespace = '';\nSET default_table_access_method = heap;\n"
                 "BEGIN;\n");
  for (int i = 0; i < kTables; ++i) {
    fmt::format_to(
        to,
        "CREATE TABLE public.orders_{0} (\n    id bigint NOT NULL,\n"
        "    customer_id integer,\n    total numeric(12,2) DEFAULT 0 NOT NULL,\n"
        "    note text\n);\n"
        "ALTER TABLE public.orders_{0} OWNER TO app;\n"
        "COMMENT ON TABLE public.orders_{0} IS 'Orders of shard {0}';\n"
        "COMMENT ON COLUMN public.orders_{0}.note IS 'free text, it''s optional';\n"
        "ALTER TABLE ONLY public.orders_{0} ADD CONSTRAINT orders_{0}_pkey PRIMARY KEY (id);\n"
        "CREATE INDEX orders_{0}_customer ON public.orders_{0} USING btree (customer_id);\n"
        "SELECT pg_catalog.setval('public.orders_{0}_id_seq', {0}, true);\n"
        "LOCK TABLE public.orders_{0} IN SHARE ROW EXCLUSIVE MODE NOWAIT;\n"
        "TRUNCATE TABLE ONLY public.orders_{0} RESTART IDENTITY CASCADE;\n"
        "SET search_path TO public, pg_catalog;\nSAVEPOINT s{0};\nRELEASE SAVEPOINT s{0};\n",
        i);
  }
  // With the 9 statements of the opening and 12 for each of the 2,000 tables, this makes 24,010
  // statements, the number the "statements" counter should show.
  out += "COMMIT;\n";
  return out;
}

using Tokens = std::vector<qsql::TokenWithSpan>;

// The statements of a token list, each without its ";".
std::vector<Tokens> cut_at_semicolons(const qsql::TokenList& tokens) {
  // Starts with one empty statement so that back() is valid from the first token on. Each ";"
  // opens another, so text after the last ";" still counts as a statement.
  std::vector<Tokens> statements(1);
  for (const qsql::TokenWithSpan& token : tokens) {
    if (token.token.kind == qsql::TokenKind::SemiColon) {
      statements.emplace_back();
    } else {
      statements.back().push_back(token);
    }
  }
  // Drops pieces with nothing to parse; all_of is true for an empty piece too. "SELECT 1;;\n" is
  // cut into three pieces and only the first stays. Callers rely on this: each statement left has
  // at least one token that is not whitespace.
  std::erase_if(statements, [](const Tokens& statement) {
    return std::all_of(statement.begin(), statement.end(),
                       [](const qsql::TokenWithSpan& t) { return t.token.is_whitespace(); });
  });
  return statements;
}

void BM_ParseDumpStatements(benchmark::State& state) {
  const qsql::PostgreSqlDialect dialect;
  const std::string text = dump_shaped_text();
  auto tokens = qsql::Tokenizer(dialect, text, true).tokenize_with_location();
  if (!tokens.ok()) {
    state.SkipWithError("tokenizing failed");
    return;
  }
  const std::vector<Tokens> statements = cut_at_semicolons(tokens.value());
  std::int64_t failed = 0;
  for (auto _ : state) {
    // Copying the tokens into the parsers is not parsing.
    state.PauseTiming();
    std::vector<qsql::Parser> parsers;
    // Room for all parsers up front, so that none is moved while the vector fills.
    parsers.reserve(statements.size());
    for (const Tokens& statement : statements) parsers.emplace_back(dialect, statement);
    state.ResumeTiming();
    // Reset on each pass, so the counter tells the failures of one pass, not their sum over the
    // iterations. A failing statement does not stop the benchmark, so this counter should be read
    // beside the speed.
    failed = 0;
    for (qsql::Parser& parser : parsers) {
      auto parsed = parse_statements(parser);
      failed += parsed.ok() ? 0 : 1;
      benchmark::DoNotOptimize(parsed);
    }
    // Freeing the parsers and their tokens is kept off the clock, as making them was. Each parsed
    // result is freed inside the loop above, and that is timed.
    state.PauseTiming();
    parsers.clear();
    state.ResumeTiming();
  }
  state.counters["statements"] = static_cast<double>(statements.size());
  state.counters["failed"] = static_cast<double>(failed);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ParseDumpStatements)->Unit(benchmark::kMillisecond);

// The error without its position, so that failures of one kind group together.
std::string error_kind(const qsql::ParserError& error) {
  // Static, so the pattern is compiled once and not for each failure. An error ending in " at
  // Line: 3, Column: 7" loses that part and shares its key with the same error elsewhere.
  static const std::regex position(" at Line: [0-9]+, Column: [0-9]+");
  return std::regex_replace(qsql::to_string(error), position, "");
}

// Builds the preview from the tokens, not from the source text, and stops once it has more than
// 100 characters, so a huge statement costs little.
std::string one_line_preview(const Tokens& statement) {
  std::string text;
  for (const qsql::TokenWithSpan& token : statement) {
    text += token.token.is_whitespace() ? std::string(" ") : qsql::to_string(token.token);
    if (text.size() > 100) break;
  }
  text.erase(0, text.find_first_not_of(' '));
  std::string collapsed;
  // Line breaks and tabs can still stand inside a token, such as a string literal, so they become
  // spaces here, and each run of spaces shrinks to one.
  for (char c : text) {
    if (c == '\n' || c == '\t' || c == '\r') c = ' ';
    if (c == ' ' && !collapsed.empty() && collapsed.back() == ' ') continue;
    collapsed += c;
  }
  return collapsed.size() > 100 ? collapsed.substr(0, 100) + "..." : collapsed;
}

struct Failure {
  std::string where;
  std::string preview;
};

// Parses every statement of the files and prints the failures by error kind;
// returns the process exit code.
int list_failures(const std::vector<std::string>& paths) {
  const qsql::PostgreSqlDialect dialect;
  // Holds the failures of all files together, so one error met in several files forms a single
  // group.
  std::map<std::string, std::vector<Failure>> by_error;
  std::size_t total = 0;
  for (const std::string& path : paths) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      fmt::print(stderr, "cannot read {}\n", path);
      // A file that cannot be opened ends the run before any group is printed, even if earlier
      // files had failures.
      return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // The tokens view the text: it must outlive them.
    const std::string source = text.str();
    auto tokens = qsql::Tokenizer(dialect, source, true).tokenize_with_location();
    if (!tokens.ok()) {
      fmt::print("{}: does not tokenize: {}\n", path, tokens.error().message);
      // A file that does not tokenize is reported and passed over; its statements count neither in
      // the total nor among the failures.
      continue;
    }
    for (const Tokens& statement : cut_at_semicolons(tokens.value())) {
      ++total;
      qsql::Parser parser(dialect, statement);
      auto parsed = parse_statements(parser);
      if (parsed.ok()) continue;
      // Finds the token whose line is reported, since a statement often begins with the line break
      // after the previous ";". It can be dereferenced unchecked because blank statements were
      // dropped in the cutting.
      const auto first = std::find_if(statement.begin(), statement.end(),
                                      [](const auto& t) { return !t.token.is_whitespace(); });
      by_error[error_kind(parsed.error())].push_back(
          {fmt::format("{}:{}", path, first->span.start.line), one_line_preview(statement)});
    }
  }
  // A map keeps its order by key, so the groups are copied out to be sorted by size. The sort is
  // stable: groups of 3, 9 and 3 failures come out as 9, 3, 3, the equal ones still in order of
  // their error text.
  std::vector<std::pair<std::string, std::vector<Failure>>> groups(by_error.begin(),
                                                                   by_error.end());
  std::stable_sort(groups.begin(), groups.end(),
                   [](const auto& a, const auto& b) { return a.second.size() > b.second.size(); });
  std::size_t failed = 0;
  for (const auto& [error, failures] : groups) {
    failed += failures.size();
    fmt::print("{:6}  {}\n", failures.size(), error);
    for (const Failure& failure : failures) {
      fmt::print("          {}  {}\n", failure.where, failure.preview);
    }
  }
  fmt::print("{} of {} statements fail\n", failed, total);
  // Failing statements do not change the exit code; only an unreadable file gives 1.
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Must be looked at before the library sees the arguments, as it would not know this flag. It
  // counts only as the first argument, and everything after it is taken as a path.
  if (argc > 1 && std::strcmp(argv[1], "--files") == 0) {
    std::vector<std::string> paths;
    for (int i = 2; i < argc; ++i) paths.emplace_back(argv[i]);
    return list_failures(paths);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
