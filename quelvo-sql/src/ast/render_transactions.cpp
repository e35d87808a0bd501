// Transaction control: BEGIN / START TRANSACTION, COMMIT / END, ROLLBACK and
// the savepoint statements.
#include "ast/ast_statements.h"
#include "util/writer.h"

namespace qsql {

void TransactionMode::fmt(Writer& w) const {
  // An access mode is complete as to_sql gives it; an isolation level needs its introducing
  // keywords.
  if (const auto* access = get_if<TransactionAccessMode>(&kind)) {
    w.write(to_sql(*access));
  } else {
    w.fill("ISOLATION LEVEL {}", to_sql(get<TransactionIsolationLevel>(kind)));
  }
}

void ExceptionWhen::fmt(Writer& w) const {
  w.fill("WHEN {} THEN", SeparatedList(idents, " OR "));
  // The blank is written only with a body, so a handler without statements ends at THEN. In a body
  // each statement ends with its own semicolon.
  if (!statements.empty()) {
    w.write(' ');
    fmt_statements_semicolon_terminated(w, statements);
  }
}

void StartTransaction::fmt(Writer& w) const {
  // A modifier is written only after BEGIN; the START spelling does not look at it.
  if (!begin) {
    w.write("START");
  } else if (modifier) {
    w.fill("BEGIN {}", to_sql(*modifier));
  } else {
    w.write("BEGIN");
  }
  if (transaction) w.fill(" {}", to_sql(*transaction));
  if (!modes.empty()) w.fill(" {}", SeparatedList(modes, ", "));
  if (!statements.empty()) {
    w.write(' ');
    fmt_statements_semicolon_terminated(w, statements);
  }
  // A present but empty handler list still writes EXCEPTION. The handlers come after the body and
  // before END.
  if (exception) {
    w.write(" EXCEPTION");
    for (const ExceptionWhen& handler : *exception) w.fill(" {}", handler);
  }
  if (has_end_keyword) w.write(" END");
}

void Commit::fmt(Writer& w) const {
  // The END spelling can carry a modifier, COMMIT does not; AND CHAIN follows either.
  if (end) {
    w.write("END");
    if (modifier) w.fill(" {}", to_sql(*modifier));
  } else {
    w.write("COMMIT");
  }
  if (chain) w.write(" AND CHAIN");
}

void Rollback::fmt(Writer& w) const {
  w.write("ROLLBACK");
  if (chain) w.write(" AND CHAIN");
  if (savepoint) w.fill(" TO SAVEPOINT {}", *savepoint);
}

void Savepoint::fmt(Writer& w) const { w.fill("SAVEPOINT {}", name); }

void ReleaseSavepoint::fmt(Writer& w) const { w.fill("RELEASE SAVEPOINT {}", name); }

}  // namespace qsql
