#pragma once

// The columns an ALTER TABLE adds, renames, restates and drops. MySQL finds
// a column by the name the statements before left it: every statement after
// this one names the new column and no longer the old, so each index the
// section keeps of its table's columns follows the change.

#include <vector>

#include "chunks/diagnostic.h"

namespace qsql {
struct AlterTableOperation;
struct ObjectName;
}  // namespace qsql

namespace qlint {

class ColumnSpellings;
struct DatabaseSection;
struct MysqlReading;

// Writes the columns the operation names as `columns`, the table's
// spellings before it, declare them, and a name it gives a column as a
// CREATE TABLE's column is written: one PostgreSQL's cut would make another
// column's of the table moves to a name of its own, with a finding. The
// spellings, the section's indexes and the classes of the table's columns
// (a restated column's type, translated already, is its class, read by
// MySQL as `reading`, of the type it declared, says) then hold the change.
// A UNIQUE key a dropped column leaves with other columns is named, where
// the statement is `translated`: PostgreSQL drops it whole.
void follow_column_changes(qsql::AlterTableOperation& operation, const qsql::ObjectName& table,
                           const MysqlReading& reading, bool translated, ColumnSpellings& columns,
                           DatabaseSection& section, std::vector<Diagnostic>& diagnostics);

}  // namespace qlint
