#pragma once

// What each query-level piece of a MySQL view's body is in PostgreSQL: the
// bodies and set operations, the clauses a query and a SELECT may carry, the
// table references, joins and their conditions, the limit forms, grouping
// modifiers, sort orders and window frames. Each kind of the tree has its
// verdict, keyed by the kind itself: a kind added to the tree does not
// compile here until it has one. What the catalogue does not list has no
// faithful form.

#include <string>
#include <string_view>
#include <vector>

#include "mysql/expression_catalogue.h"

namespace qsql {
struct Query;
struct Select;
struct SetExpr;
}  // namespace qsql

namespace qlint {

class TableRecords;

// A piece met in a view's body with a verdict other than "the same", as a
// finding names it.
struct QueryPiece {
  std::string piece;
  Verdict verdict;
};

// Judges every query of the body (its set operations, derived tables, common
// tables and the subqueries of its expressions) and the window of every call.
// The pieces with an exact PostgreSQL form are rewritten in place (MySQL's
// LIMIT offset, count; a join without a condition; STRAIGHT_JOIN; the
// SELECT modifiers and index hints that steer MySQL's executor alone; the
// place of NULL in a sort); a grouped SELECT that names a column PostgreSQL
// refuses there has no faithful form. `tables` are the section's, as
// declared, for the primary keys a grouped column may depend on, read in
// database `database`'s section (a TABLE body written as a SELECT names its
// own database's table bare); where the
// view names its columns itself (`columns_named`), its select items do not.
// The pieces that are not the same come back, each once, in the order met.
// The SELECT whose items name a query's columns: the first of its set
// operations; null for a body that is no SELECT.
const qsql::Select* naming_select(const qsql::SetExpr& body);
qsql::Select* naming_select(qsql::SetExpr& body);

std::vector<QueryPiece> judge_view_query(qsql::Query& body, const TableRecords& tables, std::string_view database,
                                         bool columns_named);

}  // namespace qlint
