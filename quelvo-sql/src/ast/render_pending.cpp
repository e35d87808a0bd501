// Renderings that expressions and data types call but whose text belongs to
// the statement families and is not written yet. Each fails the rendering, so
// that no tree holding one of these ever renders as if complete.
#include "ast/column.h"
#include "ast/order_by.h"
#include "ast/query.h"
#include "ast/select.h"
#include "ast/short_clauses.h"
#include "ast/statement.h"
#include "ast/table_options.h"
#include "util/writer.h"

namespace qsql {

void Query::fmt(Writer& w) const { w.fail(); }
void OrderByExpr::fmt(Writer& w) const { w.fail(); }
void WildcardAdditionalOptions::fmt(Writer& w) const { w.fail(); }
void ListAggOnOverflow::fmt(Writer& w) const { w.fail(); }
void JsonReturningClause::fmt(Writer& w) const { w.fail(); }
void SqlOption::fmt(Writer& w) const { w.fail(); }
void ColumnDef::fmt(Writer& w) const { w.fail(); }
void Statement::fmt(Writer& w) const { w.fail(); }

}  // namespace qsql
