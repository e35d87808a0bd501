/*
 * Goes through parsed CREATE TABLE and ALTER TABLE statements and overwrites REAL column types
 * with DOUBLE in place, leaving other statements untouched. UNSIGNED is kept, and a second run
 * changes nothing, since DOUBLE matches neither test.
 */
#include "mysql/real_type.h"

#include "ast/alter_table.h"
#include "ast/ast_statements.h"
#include "ast/create_table.h"

namespace qlint {

namespace {

// The assignment replaces the very value that was tested, so no pointer into the old kind may be
// held across it.
void read_as_double(qsql::DataType& type) {
  using T = qsql::DataType;
  if (qsql::holds_alternative<T::Real>(type.kind)) {
    type = T{T::Double{}};
  } else if (qsql::holds_alternative<T::RealUnsigned>(type.kind)) {
    type = T{T::DoubleUnsigned{}};
  }
}

}  // namespace

void read_real_under(SqlMode mode, std::vector<qsql::Statement>& statements) {
  if (mode.real_as_float) return;
  using Operation = qsql::AlterTableOperation;
  for (qsql::Statement& statement : statements) {
    if (auto* table = qsql::get_if<qsql::Box<qsql::CreateTable>>(&statement.kind)) {
      for (qsql::ColumnDef& column : (*table)->columns) read_as_double(column.data_type);
    } else if (auto* alter = qsql::get_if<qsql::Box<qsql::AlterTable>>(&statement.kind)) {
      for (Operation& operation : (*alter)->operations) {
        // ADD carries a whole column definition, CHANGE and MODIFY the type itself, hence the
        // different paths to it.
        if (auto* added = qsql::get_if<Operation::AddColumn>(&operation.kind)) {
          read_as_double(added->column_def.data_type);
        } else if (auto* changed = qsql::get_if<Operation::ChangeColumn>(&operation.kind)) {
          read_as_double(changed->data_type);
        } else if (auto* modified = qsql::get_if<Operation::ModifyColumn>(&operation.kind)) {
          read_as_double(modified->data_type);
        }
      }
    }
  }
}

}  // namespace qlint
