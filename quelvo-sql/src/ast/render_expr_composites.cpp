// Expressions built of lists and arms: CASE with its pretty layout, grouping
// sets, tuples, structs, dictionaries, maps and arrays; intervals and lambdas.
#include "ast/expr.h"
#include "util/writer.h"

namespace qsql {
namespace {

// Whether a set of one expression may go bare after CUBE or ROLLUP: the reader
// takes a "(" at the start of a set for the set's own, so an expression whose
// text opens with one ((c), (a) + 1, a subquery) would read back as another
// set, or not at all. Names, literals and calls open with a word or a literal.
bool goes_bare_in_set(const Expr& e) {
  return holds_alternative<Ident>(e.kind) ||
         holds_alternative<Expr::CompoundIdentifier>(e.kind) ||
         holds_alternative<ValueWithSpan>(e.kind) ||
         holds_alternative<Box<Function>>(e.kind);
}

// "(a, b)" per set, or a one-expression set bare when `bare_singletons` and
// the expression allows it.
class ExprSets {
 public:
  ExprSets(const std::vector<std::vector<Expr>>& sets, bool bare_singletons)
      : sets_(sets), bare_singletons_(bare_singletons) {}

  void fmt(Writer& w) const {
    for (std::size_t i = 0; i < sets_.size(); ++i) {
      if (i != 0) w.write(", ");
      if (bare_singletons_ && sets_[i].size() == 1 && goes_bare_in_set(sets_[i].front())) {
        w.fill("{}", sets_[i].front());
      } else {
        w.fill("({})", SeparatedList(sets_[i], ", "));
      }
    }
  }

 private:
  const std::vector<std::vector<Expr>>& sets_;
  bool bare_singletons_;
};

}  // namespace

void fmt(Writer& w, NormalizationForm form) { w.write(to_sql(form)); }
void fmt(Writer& w, TrimWhereField field) { w.write(to_sql(field)); }

// In pretty mode: CASE and its operand on the first line, each arm and ELSE
// one level deeper, the results two levels deeper, END back at the margin.
void Expr::Case::fmt(Writer& w) const {
  w.write("CASE");
  if (operand) w.put(' ', *operand);
  for (const CaseWhen& arm : conditions) w.put(NewlineOrSpace{}, Indented(arm));
  if (else_result) {
    w.put(NewlineOrSpace{}, Indented("ELSE"), NewlineOrSpace{},
          Indented(Indented(else_result->get())));
  }
  w.put(NewlineOrSpace{}, "END");
}

void CaseWhen::fmt(Writer& w) const {
  w.put("WHEN ", condition, " THEN", NewlineOrSpace{}, Indented(result.get()));
}

void Expr::GroupingSets::fmt(Writer& w) const { w.fill("GROUPING SETS ({})", ExprSets(sets, false)); }
void Expr::Cube::fmt(Writer& w) const { w.fill("CUBE ({})", ExprSets(sets, true)); }
void Expr::Rollup::fmt(Writer& w) const { w.fill("ROLLUP ({})", ExprSets(sets, true)); }

void Expr::Tuple::fmt(Writer& w) const { w.fill("({})", SeparatedList(exprs, ", ")); }

void Expr::Struct::fmt(Writer& w) const {
  if (fields.empty()) {
    w.fill("STRUCT({})", SeparatedList(values, ", "));
  } else {
    w.fill("STRUCT<{}>({})", SeparatedList(fields, ", "), SeparatedList(values, ", "));
  }
}

void Expr::Dictionary::fmt(Writer& w) const {
  w.write('{');
  w.put_plain(SeparatedList(fields, ", "));
  w.write('}');
}

void DictionaryField::fmt(Writer& w) const { w.fill("{}: {}", key, value); }

void Map::fmt(Writer& w) const {
  w.write("MAP {");
  w.put_plain(SeparatedList(entries, ", "));
  w.write('}');
}

void MapEntry::fmt(Writer& w) const { w.fill("{}: {}", key, value); }

void Array::fmt(Writer& w) const {
  w.fill("{}[{}]", named ? "ARRAY" : "", SeparatedList(elem, ", "));
}

void MemberOf::fmt(Writer& w) const { w.fill("{} MEMBER OF({})", value, array); }

// SQL writes SECOND (p, f) where other fields would read SECOND (p) TO
// SECOND (f); the parser never builds a last field beside it.
void Interval::fmt(Writer& w) const {
  const bool second_with_both_precisions =
      leading_field && holds_alternative<DateTimeField::Second>(leading_field->kind) &&
      leading_precision && fractional_seconds_precision;
  if (second_with_both_precisions) {
    if (last_field) {
      w.fail("INTERVAL SECOND (p, f) cannot have a last field");
      return;
    }
    w.fill("INTERVAL {} SECOND ({}, {})", value, *leading_precision,
           *fractional_seconds_precision);
    return;
  }
  w.fill("INTERVAL {}", value);
  if (leading_field) w.fill(" {}", *leading_field);
  if (leading_precision) w.fill(" ({})", *leading_precision);
  if (last_field) w.fill(" TO {}", *last_field);
  if (fractional_seconds_precision) w.fill(" ({})", *fractional_seconds_precision);
}

void LambdaFunction::fmt(Writer& w) const {
  if (syntax == LambdaSyntax::Arrow) {
    w.fill("{} -> {}", params, body);
    return;
  }
  w.write("lambda ");
  if (const auto* one = get_if<OneOrMany<LambdaFunctionParameter>::One>(&params.kind)) {
    w.fill("{}", one->item);
  } else {
    w.fill("{}", SeparatedList(get<OneOrMany<LambdaFunctionParameter>::Many>(params.kind).items,
                          ", "));
  }
  w.fill(" : {}", body);
}

void LambdaFunctionParameter::fmt(Writer& w) const {
  if (data_type) {
    w.fill("{} {}", name, *data_type);
  } else {
    w.fill("{}", name);
  }
}

}  // namespace qsql
