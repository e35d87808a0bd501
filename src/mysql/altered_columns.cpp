#include "mysql/altered_columns.h"

#include <optional>
#include <string>
#include <string_view>

#include "ast/alter_table.h"
#include "mysql/column_classes.h"
#include "mysql/database_section.h"
#include "mysql/referenced_tables.h"
#include "mysql/table_names.h"
#include "rules/mysql_translation.h"

namespace qlint {

namespace {

void report_moved_column(const std::optional<MovedColumn>& moved, const qsql::ObjectName& table,
                         std::vector<Diagnostic>& diagnostics) {
  if (moved) diagnostics.push_back(column_name_cut_renamed(moved->declared, base_name_of(table), moved->written));
}

}  // namespace

bool follow_column_changes(qsql::AlterTableOperation& operation, const qsql::ObjectName& table,
                           const ColumnSpellings& columns, DatabaseSection& section,
                           std::vector<Diagnostic>& diagnostics) {
  using Operation = qsql::AlterTableOperation;
  TableColumnClasses* classes = section.column_classes.find(table);
  if (auto* added = qsql::get_if<Operation::AddColumn>(&operation.kind)) {
    qsql::ColumnDef& column = added->column_def;
    if (classes != nullptr) classes->record(column.name.value, column.data_type);
    report_moved_column(section.tables.add_column(table, column.name), table, diagnostics);
    return true;
  }
  if (auto* renamed = qsql::get_if<Operation::RenameColumn>(&operation.kind)) {
    const qsql::Ident old = renamed->old_column_name;
    columns.respell(renamed->old_column_name);
    if (classes != nullptr) classes->rename(old.value, renamed->new_column_name.value);
    section.identities.record_renamed(table, old.value, renamed->new_column_name.value);
    report_moved_column(section.tables.rename_column(table, old, renamed->new_column_name), table, diagnostics);
    return true;
  }
  if (auto* changed = qsql::get_if<Operation::ChangeColumn>(&operation.kind)) {
    const qsql::Ident old = changed->old_name;
    columns.respell(changed->old_name);
    if (classes != nullptr) {
      classes->forget(old.value);
      classes->record(changed->new_name.value, changed->data_type);
    }
    report_moved_column(section.tables.rename_column(table, old, changed->new_name), table, diagnostics);
    return true;
  }
  if (auto* modified = qsql::get_if<Operation::ModifyColumn>(&operation.kind)) {
    if (classes != nullptr) {
      classes->forget(modified->col_name.value);
      classes->record(modified->col_name.value, modified->data_type);
    }
    columns.respell(modified->col_name);
  } else if (auto* altered = qsql::get_if<Operation::AlterColumn>(&operation.kind)) {
    columns.respell(altered->column_name);
  } else if (auto* dropped = qsql::get_if<Operation::DropColumn>(&operation.kind)) {
    for (qsql::Ident& column : dropped->column_names) {
      if (classes != nullptr) classes->forget(column.value);
      section.tables.drop_column(table, column);
      columns.respell(column);
    }
    return true;
  }
  return false;
}

}  // namespace qlint
