// CREATE INDEX, with the ASYNC flag beside CONCURRENTLY.
#include <variant>

#include "ast/alter_table.h"
#include "ast/create_index.h"
#include "util/writer.h"

namespace qsql {

namespace {

// The trailing ALGORITHM and LOCK clauses, the only ALTER TABLE operations
// CREATE INDEX holds.
void put_alter_option(Writer& w, const AlterTableOperation& operation) {
  if (const auto* algorithm = std::get_if<AlterTableOperation::Algorithm>(&operation.kind)) {
    w.fill("ALGORITHM {}{}", algorithm->equals ? "= " : "", to_sql(algorithm->algorithm));
  } else if (const auto* lock = std::get_if<AlterTableOperation::Lock>(&operation.kind)) {
    w.fill("LOCK {}{}", lock->equals ? "= " : "", to_sql(lock->lock));
  } else {
    w.fail("ALTER TABLE operations other than ALGORITHM and LOCK are not rendered yet");
  }
}

}  // namespace

void CreateIndex::fmt(Writer& w) const {
  w.fill("CREATE {}INDEX {}{}{}", unique ? "UNIQUE " : "", concurrently ? "CONCURRENTLY " : "",
         async ? "ASYNC " : "", if_not_exists ? "IF NOT EXISTS " : "");
  if (name) w.fill("{} ", *name);
  w.fill("ON {}", table_name);
  if (using_) w.fill(" USING {} ", *using_);
  w.fill("({})", SeparatedList(columns, ", "));
  if (!include.empty()) w.fill(" INCLUDE ({})", SeparatedList(include, ", "));
  if (nulls_distinct) w.write(*nulls_distinct ? " NULLS DISTINCT" : " NULLS NOT DISTINCT");
  if (!with.empty()) w.fill(" WITH ({})", SeparatedList(with, ", "));
  if (predicate) w.fill(" WHERE {}", *predicate);
  if (!index_options.empty()) w.fill(" {}", SeparatedList(index_options, " "));
  for (const AlterTableOperation& option : alter_options) {
    w.write(" ");
    put_alter_option(w, option);
  }
}

}  // namespace qsql
