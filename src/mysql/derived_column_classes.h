#pragma once

// The columns of the tables a view's body computes, its derived tables and
// common tables, take the classes of their select lists: a view over a
// derived table is judged as a view over a table.

namespace qsql {
struct Query;
}  // namespace qsql

namespace qlint {

class ReadColumns;

// Adds to `read` each derived table of a FROM and each common table of the
// body, those inside them first, by its alias or name, with the classes of
// its select list read over `read`. A column the list takes by a wildcard is
// unknown.
void add_derived_column_classes(qsql::Query& body, ReadColumns& read);

}  // namespace qlint
