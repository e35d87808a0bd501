// Binary and unary operators.
#include "ast/ident.h"
#include "ast/operator.h"
#include "util/token_joins.h"
#include "util/writer.h"

namespace qsql {
namespace {

// Each flag tells whether the period may touch the part on that side; a blank is written where it
// may not. With true and false the result is ". ", with false and true " .", and with both false "
// . ".
void write_operator_name_period(Writer& w, bool glued_after_part, bool glued_before_part) {
  if (!glued_after_part) w.write(" ");
  w.write(".");
  if (!glued_before_part) w.write(" ");
}

// A quoted part keeps its token whatever stands beside it.
bool period_may_follow(const ObjectNamePart& part) {
  const Ident* ident = get_if<Ident>(&part.kind);
  // A part that is no identifier, such as a function part, answers false and so gets a blank.
  return ident != nullptr && (ident->quote_style || period_may_follow_operator_part(ident->value));
}

bool period_may_precede(const ObjectNamePart& part) {
  const Ident* ident = get_if<Ident>(&part.kind);
  return ident != nullptr && (ident->quote_style || period_may_precede_operator_part(ident->value));
}

}  // namespace

void BinaryOperator::fmt(Writer& w) const {
  if (const auto* custom = get_if<Custom>(&kind)) {
    w.write(custom->text);
  } else if (const auto* named = get_if<PGCustomBinaryOperator>(&kind)) {
    w.write("OPERATOR(");
    for (std::size_t i = 0; i < named->parts.size(); ++i) {
      if (i != 0) {
        // These parts are plain texts with no quote style, so the spelling alone decides the
        // blanks.
        write_operator_name_period(w, period_may_follow_operator_part(named->parts[i - 1]),
                                   period_may_precede_operator_part(named->parts[i]));
      }
      w.put(named->parts[i]);
    }
    w.write(")");
  } else {
    // The text is found by the position of the alternative in kind, so the table must keep the
    // same order as the variant: an alternative inserted in one alone shifts the texts that
    // follow.
    w.write(kBinaryOperatorTexts[kind.index()]);
  }
}

void fmt(Writer& w, UnaryOperator op) { w.write(to_sql(op)); }

void OperatorNameText::fmt(Writer& w) const {
  for (std::size_t i = 0; i < name.parts.size(); ++i) {
    if (i != 0) {
      write_operator_name_period(w, period_may_follow(name.parts[i - 1]),
                                 period_may_precede(name.parts[i]));
    }
    w.put(name.parts[i]);
  }
}

}  // namespace qsql
