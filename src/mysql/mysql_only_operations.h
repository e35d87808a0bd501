#pragma once

// The ALTER TABLE operations only MySQL has: the PostgreSQL reading takes
// them, and PostgreSQL refuses the whole statement that holds one when run.
// Such a statement is passed on untranslated, with its finding, and what it
// would have changed stands in PostgreSQL as it was.

#include <string_view>

namespace qsql {
struct AlterTable;
struct AlterTableOperation;
}  // namespace qsql

namespace qlint {

// The operation's words, as a finding names them; empty for any other.
std::string_view mysql_only_operation(const qsql::AlterTableOperation& operation);

// Whether the statement holds such an operation.
bool passed_on_untranslated(const qsql::AlterTable& alter);

}  // namespace qlint
