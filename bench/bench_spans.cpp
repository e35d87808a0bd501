// Long names, subscript chains and operator chains: parsing them and measuring
// their spans must both stay linear in their length. Each benchmark runs at
// growing lengths and reports the fitted complexity (expect O(N)).
//
// Dotted names, subscript and operator chains are all read in loops and run
// to thousands of parts.
#include <benchmark/benchmark.h>

#include <string>

#include "ast/ast.h"
#include "dialect/postgresql.h"
#include "lexer/token_list.h"
#include "lexer/tokenizer.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"
#include "span/span.h"

namespace {

const qsql::PostgreSqlDialect kDialect;

// a0.a1.a2 ... : one compound identifier of `parts` parts.
std::string compound_name(std::int64_t parts) {
  std::string text = "a0";
  for (std::int64_t i = 1; i < parts; ++i) text += ".a" + std::to_string(i % 10);
  return text;
}

// a[0][1] ... : one access of `parts` subscripts.
std::string subscript_chain(std::int64_t parts) {
  std::string text = "a";
  for (std::int64_t i = 0; i < parts; ++i) text += "[" + std::to_string(i % 10) + "]";
  return text;
}

// a0 + a1 * a2 - ... : a left-deep chain of `terms` operands.
std::string operator_chain(std::int64_t terms) {
  static const char* const kOperators[] = {" + ", " * ", " - ", " OR ", " || "};
  std::string text = "a0";
  for (std::int64_t i = 1; i < terms; ++i) {
    text += kOperators[i % 5];
    text += "a" + std::to_string(i % 10);
  }
  return text;
}

qsql::TokenList tokens_of(const std::string& text) {
  auto tokens = qsql::Tokenizer(kDialect, text, true).tokenize_with_location();
  return tokens.ok() ? std::move(tokens).value() : qsql::TokenList{};
}

// Parses (and frees) the text once per iteration; the tokens are copied
// outside the timing.
void parse_repeatedly(benchmark::State& state, const std::string& text) {
  const auto tokens = tokens_of(text);
  for (auto _ : state) {
    state.PauseTiming();
    qsql::Parser parser(kDialect, tokens);
    state.ResumeTiming();
    auto expr = parse_expr(parser);
    if (!expr.ok()) {
      state.SkipWithError(to_string(expr.error()).c_str());
      return;
    }
    benchmark::DoNotOptimize(expr);
  }
  state.SetComplexityN(state.range(0));
}

// Measures the span of the parsed text once per iteration.
void measure_repeatedly(benchmark::State& state, const std::string& text) {
  qsql::Parser parser(kDialect, tokens_of(text));
  auto expr = parse_expr(parser);
  if (!expr.ok()) {
    state.SkipWithError(to_string(expr.error()).c_str());
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(qsql::span_of(expr.value()));
  state.SetComplexityN(state.range(0));
}

void BM_ParseCompoundName(benchmark::State& state) {
  parse_repeatedly(state, compound_name(state.range(0)));
}
void BM_ParseSubscriptChain(benchmark::State& state) {
  parse_repeatedly(state, subscript_chain(state.range(0)));
}
void BM_ParseOperatorChain(benchmark::State& state) {
  parse_repeatedly(state, operator_chain(state.range(0)));
}
void BM_SpanOfCompoundName(benchmark::State& state) {
  measure_repeatedly(state, compound_name(state.range(0)));
}
void BM_SpanOfSubscriptChain(benchmark::State& state) {
  measure_repeatedly(state, subscript_chain(state.range(0)));
}
void BM_SpanOfOperatorChain(benchmark::State& state) {
  measure_repeatedly(state, operator_chain(state.range(0)));
}

#define QSQL_CHAIN_LENGTHS(name) \
  BENCHMARK(name)->RangeMultiplier(2)->Range(1 << 10, 1 << 14)->Complexity()

QSQL_CHAIN_LENGTHS(BM_ParseCompoundName);
QSQL_CHAIN_LENGTHS(BM_ParseSubscriptChain);
QSQL_CHAIN_LENGTHS(BM_ParseOperatorChain);
QSQL_CHAIN_LENGTHS(BM_SpanOfCompoundName);
QSQL_CHAIN_LENGTHS(BM_SpanOfSubscriptChain);
QSQL_CHAIN_LENGTHS(BM_SpanOfOperatorChain);

}  // namespace
