// Short clauses that expressions and statements hold: ON OVERFLOW of LISTAGG
// and the RETURNING clause of the JSON functions.
#include "ast/data_type.h"
#include "ast/expr.h"
#include "ast/short_clauses.h"
#include "util/writer.h"

namespace qsql {

void ListAggOnOverflow::fmt(Writer& w) const {
  w.write("ON OVERFLOW");
  if (holds_alternative<Error>(kind)) {
    w.write(" ERROR");
    return;
  }
  const Truncate& truncate = get<Truncate>(kind);
  w.write(" TRUNCATE");
  if (truncate.filler) w.fill(" {}", *truncate.filler);
  w.write(truncate.with_count ? " WITH COUNT" : " WITHOUT COUNT");
}

void JsonReturningClause::fmt(Writer& w) const { w.fill("RETURNING {}", data_type); }

}  // namespace qsql
