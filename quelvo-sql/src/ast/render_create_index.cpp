// CREATE INDEX, with the ASYNC flag beside CONCURRENTLY.
#include "ast/alter_table.h"
#include "ast/create_index.h"
#include "util/writer.h"

namespace qsql {

// Renders CREATE INDEX in one pass, with every optional clause tested just before it is written,
// so the clause order is fixed by the order of the statements.
void CreateIndex::fmt(Writer& w) const {
  w.fill("CREATE {}INDEX {}{}{}", unique ? "UNIQUE " : "", concurrently ? "CONCURRENTLY " : "",
         async ? "ASYNC " : "", if_not_exists ? "IF NOT EXISTS " : "");
  if (name) w.fill("{} ", *name);
  w.fill("ON {}", table_name);
  // With a method m this gives ON t USING m (a); without one the column list follows the table
  // name directly, as ON t(a).
  if (using_) w.fill(" USING {} ", *using_);
  w.fill("({})", SeparatedList(columns, ", "));
  if (!include.empty()) w.fill(" INCLUDE ({})", SeparatedList(include, ", "));
  // Three states: unset writes nothing, true NULLS DISTINCT, false NULLS NOT DISTINCT.
  if (nulls_distinct) w.write(*nulls_distinct ? " NULLS DISTINCT" : " NULLS NOT DISTINCT");
  if (!with.empty()) w.fill(" WITH ({})", SeparatedList(with, ", "));
  if (predicate) w.fill(" WHERE {}", *predicate);
  if (!index_options.empty()) w.fill(" {}", SeparatedList(index_options, " "));
  if (!alter_options.empty()) w.fill(" {}", SeparatedList(alter_options, " "));
}

}  // namespace qsql
