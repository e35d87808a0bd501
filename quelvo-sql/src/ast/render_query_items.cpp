// The small named items that query clauses and table factors list.
#include "ast/query_items.h"
#include "util/writer.h"

namespace qsql {

void ExprWithAlias::fmt(Writer& w) const {
  w.put(expr);
  if (alias) w.fill(" AS {}", *alias);
}

void Setting::fmt(Writer& w) const { w.fill("{} = {}", key, value); }

}  // namespace qsql
