// Expression rendering throughput over a large tree built here: the shapes
// that DEFAULT, CHECK and index expressions of real dumps hold (casts, calls
// with windows, CASE, IN lists, quoted literals and names), many thousands of
// them. Bytes are those of the rendered SQL.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ast/ast.h"
#include "util/writer.h"

namespace {

using namespace qsql;

constexpr int kExpressions = 20000;

Expr column(std::string name, std::optional<char> quote = {}) {
  return Expr{Ident{std::move(name), quote, {}}};
}
Expr number(std::string digits) { return Expr{ValueWithSpan{Value{Value::Number{std::move(digits)}}, {}}}; }
Expr text(std::string value) {
  return Expr{ValueWithSpan{Value{Value::SingleQuotedString{std::move(value)}}, {}}};
}
Expr binary(Expr left, BinaryOperator op, Expr right) {
  return Expr{Expr::BinaryOp{std::move(left), std::move(op), std::move(right)}};
}
Expr cast(Expr e, DataType type) {
  return Expr{Box<Expr::Cast>(Expr::Cast{CastKind::DoubleColon, std::move(e), std::move(type), false, std::nullopt})};
}

ObjectName qualified(std::string schema, std::string name) {
  return ObjectName{{ObjectNamePart{Ident{std::move(schema), {}, {}}},
                     ObjectNamePart{Ident{std::move(name), {}, {}}}}};
}

Expr call(std::string schema, std::string name, std::vector<Expr> args) {
  Function f;
  f.name = qualified(std::move(schema), std::move(name));
  FunctionArgumentList list;
  for (Expr& a : args) list.args.push_back(FunctionArg{FunctionArg::Unnamed{FunctionArgExpr{std::move(a)}}});
  f.args = FunctionArguments{std::move(list)};
  return Expr{Box<Function>(std::move(f))};
}

// One expression of each shape, varied by `i`.
Expr shaped(int i) {
  const std::string n = std::to_string(i);
  DataType varchar{DataType::CharacterVarying{CharacterLength{CharacterLength::IntegerLength{32, std::nullopt}}}};
  DataType numeric{DataType::Numeric{NumericPrecision{NumericPrecision::PrecisionAndScale{12, 2}}}};
  switch (i % 5) {
    case 0:  // DEFAULT 'pending'::character varying
      return cast(text("it's pending #" + n), varchar);
    case 1:  // CHECK ((total >= (0)::numeric) AND status IN (...))
      return binary(Expr{Expr::Nested{binary(column("total"), {BinaryOperator::GtEq{}},
                                             cast(Expr{Expr::Nested{number("0")}}, numeric))}},
                    {BinaryOperator::And{}},
                    Expr{Expr::InList{column("Status", '"'),
                                      {text("pending"), text("shipped"), text("o'clock " + n)},
                                      false}});
    case 2: {  // nextval('public.seq'::regclass)
      return call("pg_catalog", "nextval",
                  {cast(text("public.order_" + n + "_id_seq"), DataType{DataType::Regclass{}})});
    }
    case 3: {  // CASE on a window function
      Expr windowed = call("pg_catalog", "row_number", {});
      WindowSpec spec;
      spec.partition_by = {column("customer_id"), column("region")};
      spec.window_frame = WindowFrame{WindowFrameUnits::Rows,
                                      WindowFrameBound{WindowFrameBound::Preceding{}}, std::nullopt};
      qsql::get<Box<Function>>(windowed.kind)->over = WindowType{std::move(spec)};
      Expr::Case c;
      c.conditions.push_back(CaseWhen{binary(std::move(windowed), {BinaryOperator::Eq{}}, number("1")),
                                      text("first")});
      c.conditions.push_back(CaseWhen{Expr{Expr::IsNull{column("region")}}, text("none")});
      c.else_result = text("later " + n);
      return Expr{Box<Expr::Case>(std::move(c))};
    }
    default:  // lower(btrim(notes)) LIKE '%x%' ESCAPE '!'
      return Expr{Box<Expr::Like>(Expr::Like{
          false, false, call("pg_catalog", "lower", {call("pg_catalog", "btrim", {column("notes")})}),
          text("%door " + n + "%"),
          ValueWithSpan{Value{Value::SingleQuotedString{"!"}}, {}}})};
  }
}

const std::vector<Expr>& expressions() {
  static const std::vector<Expr> all = [] {
    std::vector<Expr> out;
    out.reserve(kExpressions);
    for (int i = 0; i < kExpressions; ++i) out.push_back(shaped(i));
    return out;
  }();
  return all;
}

void render(benchmark::State& state, RenderMode mode) {
  const std::vector<Expr>& all = expressions();
  std::size_t bytes = 0;
  for (auto _ : state) {
    Writer w(mode);
    w.put(SeparatedList(all, ";\n"));
    if (w.failed()) {
      state.SkipWithError("rendering failed");
      return;
    }
    bytes = w.output().size();
    benchmark::DoNotOptimize(w.output().data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(bytes));
}

void BM_RenderExpressionsPlain(benchmark::State& state) { render(state, RenderMode::Plain); }
BENCHMARK(BM_RenderExpressionsPlain)->Unit(benchmark::kMillisecond);

void BM_RenderExpressionsPretty(benchmark::State& state) { render(state, RenderMode::Pretty); }
BENCHMARK(BM_RenderExpressionsPretty)->Unit(benchmark::kMillisecond);

}  // namespace
