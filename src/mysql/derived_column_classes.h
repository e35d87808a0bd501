#pragma once

// The columns of the tables a view's body computes, its derived tables and
// common tables, and those of the view itself take the classes of their
// select lists: a view over a derived table or a view is judged as a view
// over a table.

namespace qsql {
struct CreateView;
struct Query;
}  // namespace qsql

namespace qlint {

class ColumnClassIndex;
class ReadColumns;
class TableColumns;

// The tables a view's body reads, its subqueries' included, whose columns
// the section knows; and each derived table of a FROM and each common table
// of the body, those inside them first, by its alias or name, with the
// classes of its select list read over the tables before it. A wildcard's
// columns are those of the tables it reads, with their classes, a join's
// USING or NATURAL columns once and first; the list ends at a wildcard over a
// table whose columns are not known. A bare name is looked for in each.
ReadColumns view_read_columns(qsql::Query& body, const ColumnClassIndex& index);

// The columns of a view, named by its column list or its select items, with
// the classes of its select list read over `read`: a later view reads it as
// it reads a table.
TableColumns view_column_classes(const qsql::CreateView& view, const ReadColumns& read);

}  // namespace qlint
