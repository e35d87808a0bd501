/*
 * Brings the section's records into line with one ALTER TABLE operation and rewrites the column
 * names it holds as the table spells them. The operation's kind picks one branch, and a kind with
 * no branch changes nothing. Names are copied as declared before the calls that may rewrite them,
 * since the records are looked up by declared name while the operation carries the written one.
 * Operations must come in clause order: each is read against the names the ones before it left.
 */
#include "mysql/altered_columns.h"

#include <optional>
#include <string>
#include <string_view>

#include "ast/alter_table.h"
#include "mysql/column_spellings.h"
#include "mysql/database_section.h"
#include "mysql/table_names.h"
#include "mysql/table_records.h"
#include "rules/mysql_translation.h"

namespace qlint {

namespace {

void report_moved_column(const std::optional<MovedColumn>& moved, const qsql::ObjectName& table,
                         std::vector<Diagnostic>& diagnostics) {
  // Empty when the column kept its name, which needs no finding.
  if (moved) diagnostics.push_back(column_name_cut_renamed(moved->declared, base_name_of(table), moved->written));
}

// The column `old` is known by the name `renamed` only from here on; both
// are written, `old` as declared and `renamed` as a new column's name.
void follow_rename(qsql::Ident& old, qsql::Ident& renamed, const qsql::ObjectName& table, ColumnSpellings& columns,
                   DatabaseSection& section, std::vector<Diagnostic>& diagnostics) {
  // Both names are copied first: respelling may overwrite `old`, and recording the rename may move
  // `renamed` to another name.
  const std::string declared_old = old.value;
  const std::string declared = renamed.value;
  // Spelled as the table had it, before its record learns the rename.
  columns.respell(old);
  report_moved_column(section.records.rename_column(table, declared_old, renamed), table, diagnostics);
  section.foreign_keys.rename_column(table, declared_old, renamed);
  // Forgetting comes before learning, so that if both names match as one key the new spelling is
  // not erased.
  columns.forget(declared_old);
  columns.learn(declared, renamed);
}

}  // namespace

void follow_column_changes(qsql::AlterTableOperation& operation, const qsql::ObjectName& table,
                           const MysqlReading& reading, bool translated, ColumnSpellings& columns,
                           DatabaseSection& section, std::vector<Diagnostic>& diagnostics) {
  using Operation = qsql::AlterTableOperation;
  if (auto* added = qsql::get_if<Operation::AddColumn>(&operation.kind)) {
    const std::string declared = added->column_def.name.value;
    report_moved_column(section.records.add_column(table, added->column_def, reading), table, diagnostics);
    columns.learn(declared, added->column_def.name);
  } else if (auto* renamed = qsql::get_if<Operation::RenameColumn>(&operation.kind)) {
    // Runs before follow_rename, which may overwrite both names in the operation.
    section.identities.record_renamed(table, renamed->old_column_name.value, renamed->new_column_name.value);
    follow_rename(renamed->old_column_name, renamed->new_column_name, table, columns, section, diagnostics);
  } else if (auto* changed = qsql::get_if<Operation::ChangeColumn>(&operation.kind)) {
    const std::string declared = changed->new_name.value;
    follow_rename(changed->old_name, changed->new_name, table, columns, section, diagnostics);
    // The record goes by the new name by now: CHANGE a b INT first renames a to b, then retypes b.
    section.records.retype_column(table, declared, changed->data_type, reading);
  } else if (auto* modified = qsql::get_if<Operation::ModifyColumn>(&operation.kind)) {
    section.records.retype_column(table, modified->col_name.value, modified->data_type, reading);
    columns.respell(modified->col_name);
  } else if (auto* altered = qsql::get_if<Operation::AlterColumn>(&operation.kind)) {
    columns.respell(altered->column_name);
  } else if (auto* dropped = qsql::get_if<Operation::DropColumn>(&operation.kind)) {
    for (qsql::Ident& column : dropped->column_names) {
      const std::string declared = column.value;
      // A column PostgreSQL's table never got cannot be left behind by a refused drop, so this
      // limits the record kept below.
      const bool held = !section.unwritten_columns.contains(table, declared);
      // Spelled as the table had it, before its record goes.
      columns.respell(column);
      // The record goes even when the statement is passed on untranslated, as MySQL's table loses
      // the column either way; only the finding depends on `translated`.
      for (const std::string& key : section.records.drop_column(table, declared, translated)) {
        if (translated) diagnostics.push_back(unique_key_dropped_with_column(key, base_name_of(table), declared));
      }
      // PostgreSQL refuses the untranslated statement and keeps the column, so a later ADD of that
      // name can be recognised and left out.
      if (!translated && held) section.records.keep_refused_column_drop(table, declared);
      columns.forget(declared);
    }
  } else if (const qsql::ObjectName* new_name = new_table_name(operation)) {
    // The statements after name the table by its new name alone.
    section.records.rename_table(table, *new_name);
    section.foreign_keys.rename_table(table, *new_name);
    section.written_tables.rename_table(table, *new_name);
    section.identities.record_renamed_table(table, *new_name);
    const qsql::Ident* old_part = last_name_part(table);
    const qsql::Ident* new_part = last_name_part(*new_name);
    if (old_part != nullptr && new_part != nullptr) {
      section.names.rename_made(section.names.relation_name(TableKey(old_part->value)),
                                section.names.relation_name(TableKey(new_part->value)));
    }
  }
}

}  // namespace qlint
