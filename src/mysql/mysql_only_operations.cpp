/*
 * Names the MySQL-only operation an ALTER TABLE entry holds, and tests a whole statement by asking
 * that of its entries. An empty answer means "none", so a case added here must return words that
 * are not empty.
 */
#include "mysql/mysql_only_operations.h"

#include <algorithm>

#include "ast/alter_table.h"
#include "util/variant.h"

namespace qlint {

// The words are string literals, so the view returned stays valid after the operation is gone.
std::string_view mysql_only_operation(const qsql::AlterTableOperation& operation) {
  using Operation = qsql::AlterTableOperation;
  if (qsql::holds_alternative<Operation::ModifyColumn>(operation.kind)) return "MODIFY COLUMN";
  if (qsql::holds_alternative<Operation::ChangeColumn>(operation.kind)) return "CHANGE COLUMN";
  if (qsql::holds_alternative<Operation::DropIndex>(operation.kind)) return "DROP INDEX";
  if (qsql::holds_alternative<Operation::DropPrimaryKey>(operation.kind)) return "DROP PRIMARY KEY";
  if (qsql::holds_alternative<Operation::DropForeignKey>(operation.kind)) return "DROP FOREIGN KEY";
  if (qsql::holds_alternative<Operation::AutoIncrement>(operation.kind)) return "AUTO_INCREMENT";
  // PostgreSQL adds a column after the others, always.
  if (const auto* added = qsql::get_if<Operation::AddColumn>(&operation.kind); added && added->column_position) {
    // An ADD COLUMN is reported only for its position; without one it falls through to the empty
    // answer.
    return qsql::holds_alternative<qsql::MySQLColumnPosition::First>(added->column_position->kind) ? "FIRST"
                                                                                                  : "AFTER";
  }
  return {};
}

// One such operation is enough, whatever stands beside it; a statement without operations gives
// false.
bool passed_on_untranslated(const qsql::AlterTable& alter) {
  return std::any_of(alter.operations.begin(), alter.operations.end(),
                     [](const qsql::AlterTableOperation& operation) { return !mysql_only_operation(operation).empty(); });
}

}  // namespace qlint
