// Expression parser throughput over generated, dump-shaped expressions: column
// defaults, CHECK conditions, index predicates and view bodies.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <iterator>
#include <string>

#include "ast/ast.h"
#include "dialect/postgresql.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"
#include "lexer/tokenizer.h"

namespace {

// One long comma-separated list of expressions is generated and tokenized once, outside the
// timing; each iteration then parses the whole list with a parser of its own. A failure in either
// step marks the benchmark as skipped with an error instead of reporting a speed for work that was
// not done.
constexpr int kExpressions = 20000;

std::string expression_heavy_text() {
  std::string out;
  auto to = std::back_inserter(out);
  for (int i = 0; i < kExpressions; ++i) {
    // Each round ends in a comma, and only the number in the names and in one operand changes, so
    // every expression has the same shape.
    fmt::format_to(to,
                   "(CASE WHEN (t{0}.total >= (0)::numeric) AND t{0}.status IN ('a', 'b') "
                   "THEN nextval('public.seq_{0}'::regclass) ELSE COALESCE(t{0}.x, 0) + {0} * 2 "
                   "END) + EXTRACT(YEAR FROM now() AT TIME ZONE 'UTC') - "
                   "count(*) FILTER (WHERE t{0}.y IS NOT NULL) OVER (PARTITION BY t{0}.z "
                   "ORDER BY t{0}.w DESC) + CAST(t{0}.v AS character varying(32))::text[] "
                   "= ANY (ARRAY['x', 'y']) OR t{0}.name LIKE 'pre%' ESCAPE '!' OR "
                   "t{0}.created BETWEEN '2024-01-01'::date AND interval '1 day' + now(),\n",
                   i);
  }
  // Gives the last comma an expression to stand before: 20,000 generated ones and this literal
  // make 20,001.
  out += "0";
  return out;
}

void BM_ParseExpressions(benchmark::State& state) {
  const qsql::PostgreSqlDialect dialect;
  const std::string text = expression_heavy_text();
  auto tokens = qsql::Tokenizer(dialect, text, true).tokenize_with_location();
  if (!tokens.ok()) {
    state.SkipWithError("tokenizing failed");
    return;
  }
  for (auto _ : state) {
    // Copying the tokens into the parser is not parsing.
    state.PauseTiming();
    qsql::Parser parser(dialect, tokens.value());
    state.ResumeTiming();
    auto exprs = parser.parse_comma_separated(qsql::parse_expr, false);
    if (!exprs.ok()) {
      state.SkipWithError("parsing failed");
      return;
    }
    // The parsed expressions are freed at the end of the pass while the clock runs, so the time
    // includes tearing the trees down.
    benchmark::DoNotOptimize(exprs);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ParseExpressions)->Unit(benchmark::kMillisecond);

}  // namespace
