#pragma once

// MySQL finds a table by its text, bare or in backticks; PostgreSQL folds a
// bare name to lower case. A view must name each table, and qualify its
// columns, with the one spelling its CREATE TABLE was written with.

namespace qsql {
struct Query;
}  // namespace qsql

namespace qlint {

class RelationNames;

// Writes each table the body reads, in its subqueries too, and each column
// reference qualified by a table's own name (not an alias) with the
// spelling the section gives that table. A common table of a WITH clause is
// no table of the section and keeps its name.
void respell_view_tables(qsql::Query& body, const RelationNames& names);

}  // namespace qlint
