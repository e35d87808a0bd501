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

// The column `old` is known by the name `renamed` only from here on; both
// are written, `old` as declared and `renamed` as a new column's name.
void follow_rename(qsql::Ident& old, qsql::Ident& renamed, const qsql::ObjectName& table, ColumnSpellings& columns,
                   DatabaseSection& section, std::vector<Diagnostic>& diagnostics) {
  const qsql::Ident declared_old = old;
  const std::string declared = renamed.value;
  if (TableColumnClasses* classes = section.column_classes.find(table)) classes->rename(old.value, declared);
  section.unordered_columns.rename(table, old.value, declared);
  section.column_types.rename(table, old.value, declared);
  columns.respell(old);
  columns.forget(declared_old.value);
  report_moved_column(section.tables.rename_column(table, declared_old, renamed), table, diagnostics);
  columns.learn(declared, renamed);
}

// The name RENAME TO or RENAME AS gives the table.
const qsql::ObjectName& new_table_name(const qsql::RenameTableNameKind& renamed) {
  if (const auto* as = qsql::get_if<qsql::RenameTableNameKind::As>(&renamed.kind)) return as->name;
  return qsql::get<qsql::RenameTableNameKind::To>(renamed.kind).name;
}

// A restated column's type is its class from here on.
void reclassify(const qsql::ObjectName& table, const std::string& column, const qsql::DataType& type,
                DatabaseSection& section) {
  if (TableColumnClasses* classes = section.column_classes.find(table)) {
    classes->forget(column);
    classes->record(column, type);
  }
}

// Every index the section keeps of the table finds it by its new name
// alone: the statements after name it so.
void follow_table_rename(const qsql::ObjectName& table, const qsql::ObjectName& renamed, DatabaseSection& section) {
  section.tables.rename_table(table, renamed);
  section.column_classes.rename_table(table, renamed);
  section.column_types.rename_table(table, renamed);
  section.unordered_columns.rename_table(table, renamed);
  section.unwritten_columns.rename_table(table, renamed);
}

}  // namespace

void follow_column_changes(qsql::AlterTableOperation& operation, const qsql::ObjectName& table,
                           ColumnSpellings& columns, DatabaseSection& section, std::vector<Diagnostic>& diagnostics) {
  using Operation = qsql::AlterTableOperation;
  if (auto* added = qsql::get_if<Operation::AddColumn>(&operation.kind)) {
    qsql::Ident& name = added->column_def.name;
    const std::string declared = name.value;
    reclassify(table, declared, added->column_def.data_type, section);
    report_moved_column(section.tables.add_column(table, name), table, diagnostics);
    columns.learn(declared, name);
  } else if (auto* renamed = qsql::get_if<Operation::RenameColumn>(&operation.kind)) {
    section.identities.record_renamed(table, renamed->old_column_name.value, renamed->new_column_name.value);
    follow_rename(renamed->old_column_name, renamed->new_column_name, table, columns, section, diagnostics);
  } else if (auto* changed = qsql::get_if<Operation::ChangeColumn>(&operation.kind)) {
    const std::string declared = changed->new_name.value;
    follow_rename(changed->old_name, changed->new_name, table, columns, section, diagnostics);
    reclassify(table, declared, changed->data_type, section);
    section.unordered_columns.restate(table, declared, changed->data_type);
  } else if (auto* modified = qsql::get_if<Operation::ModifyColumn>(&operation.kind)) {
    reclassify(table, modified->col_name.value, modified->data_type, section);
    section.unordered_columns.restate(table, modified->col_name.value, modified->data_type);
    columns.respell(modified->col_name);
  } else if (auto* altered = qsql::get_if<Operation::AlterColumn>(&operation.kind)) {
    columns.respell(altered->column_name);
  } else if (auto* dropped = qsql::get_if<Operation::DropColumn>(&operation.kind)) {
    for (qsql::Ident& column : dropped->column_names) {
      const std::string declared = column.value;
      if (TableColumnClasses* classes = section.column_classes.find(table)) classes->forget(declared);
      section.unordered_columns.drop(table, declared);
      section.column_types.drop(table, declared);
      section.tables.drop_column(table, column);
      columns.respell(column);
      columns.forget(declared);
    }
  } else if (const auto* renamed_table = qsql::get_if<Operation::RenameTable>(&operation.kind)) {
    follow_table_rename(table, new_table_name(renamed_table->table_name), section);
  }
}

}  // namespace qlint
