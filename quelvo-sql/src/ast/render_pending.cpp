// Renderings that expressions and data types call but whose text belongs to
// the statement families and is not written yet. Each fails the rendering with
// a reason that ends in "are not rendered yet", so that no tree holding one of
// these ever renders as if complete, and the round-trip fuzzer can tell a
// family still to come from a fault.
#include "ast/column.h"
#include "ast/order_by.h"
#include "ast/query.h"
#include "ast/select.h"
#include "ast/short_clauses.h"
#include "ast/statement.h"
#include "ast/table_options.h"
#include "util/writer.h"

namespace qsql {

void Query::fmt(Writer& w) const { w.fail("queries are not rendered yet"); }
void OrderByExpr::fmt(Writer& w) const { w.fail("ORDER BY items are not rendered yet"); }
void WildcardAdditionalOptions::fmt(Writer& w) const {
  w.fail("wildcard options are not rendered yet");
}
void ListAggOnOverflow::fmt(Writer& w) const {
  w.fail("LISTAGG overflow clauses are not rendered yet");
}
void JsonReturningClause::fmt(Writer& w) const {
  w.fail("JSON RETURNING clauses are not rendered yet");
}
void SqlOption::fmt(Writer& w) const { w.fail("SQL options are not rendered yet"); }
void ColumnDef::fmt(Writer& w) const { w.fail("column definitions are not rendered yet"); }
void Statement::fmt(Writer& w) const { w.fail("statements are not rendered yet"); }

}  // namespace qsql
