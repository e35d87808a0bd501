// Binary and unary operators.
#include "ast/operator.h"
#include "util/writer.h"

namespace qsql {

void BinaryOperator::fmt(Writer& w) const {
  if (const auto* custom = get_if<Custom>(&kind)) {
    w.write(custom->text);
  } else if (const auto* named = get_if<PGCustomBinaryOperator>(&kind)) {
    w.fill("OPERATOR({})", SeparatedList(named->parts, "."));
  } else {
    w.write(kBinaryOperatorTexts[kind.index()]);
  }
}

void fmt(Writer& w, UnaryOperator op) { w.write(to_sql(op)); }

}  // namespace qsql
