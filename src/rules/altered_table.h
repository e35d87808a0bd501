#pragma once

// A table's CREATE TABLE as the ALTER TABLEs after it leave what a child
// created later inherits of it: its columns (renamed, added, dropped,
// retyped, their NOT NULL and defaults) and its CHECK constraints.

namespace qsql {
struct AlterTable;
struct ColumnDef;
struct CreateTable;
}  // namespace qsql

namespace qlint {

// Whether the ALTER TABLE changes what a child inherits, or may: a statement
// `apply_alter` must read.
bool changes_inherited_columns(const qsql::AlterTable& alter);

// Applies the ALTER TABLE to `table`; false, leaving `table` part changed,
// where an operation changes what a child inherits in a way not followed
// here, so that the table is no longer known.
bool apply_alter(qsql::CreateTable& table, const qsql::AlterTable& alter);

// Makes the column NOT NULL, as a primary key makes it.
void set_not_null(qsql::ColumnDef& column);

}  // namespace qlint
