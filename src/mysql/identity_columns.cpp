#include "mysql/identity_columns.h"

#include "ast/alter_table.h"
#include "ast/ast_statements.h"
#include "ast/create_table.h"
#include "mysql/auto_increment.h"
#include "mysql/name_model.h"
#include "mysql/table_records.h"
#include "util/variant.h"

namespace qlint {

namespace {

TableColumnKey entry(const qsql::ObjectName& table, std::string_view column) {
  return TableColumnKey{TableKey(table), ColumnKey(column)};
}

}  // namespace

void IdentityColumns::record(const qsql::CreateTable& table) {
  for (const qsql::ColumnDef& column : table.columns) {
    if (is_auto_increment_column(column)) record_column(table.name, column.name.value);
  }
}

void IdentityColumns::record_column(const qsql::ObjectName& table, std::string_view column) {
  if (entries_.insert(entry(table, column)).second) tables_[TableKey(table)].emplace_back(column);
}

void IdentityColumns::record_renamed(const qsql::ObjectName& table, std::string_view column,
                                     std::string_view renamed) {
  if (contains(table, column)) record_column(table, renamed);
}

void IdentityColumns::record_renamed_table(const qsql::ObjectName& table, const qsql::ObjectName& renamed) {
  const auto found = tables_.find(TableKey(table));
  if (found == tables_.end()) return;
  const std::vector<ColumnKey> columns = found->second;
  for (const ColumnKey& column : columns) record_column(renamed, column.text());
}

bool IdentityColumns::has_identity(const qsql::ObjectName& table) const { return tables_.contains(TableKey(table)); }

bool IdentityColumns::record_key_target(const qsql::ObjectName& table, std::string_view column,
                                        std::string referenced) {
  return key_targets_.try_emplace(entry(table, column), std::move(referenced)).second;
}

const std::string* IdentityColumns::key_target(const qsql::ObjectName& table, std::string_view column) const {
  const auto found = key_targets_.find(entry(table, column));
  return found == key_targets_.end() ? nullptr : &found->second;
}

bool IdentityColumns::contains(const qsql::ObjectName& table, std::string_view column) const {
  return entries_.contains(entry(table, column));
}

void record_keys_added_later(const std::vector<qsql::Statement>& statements, const TableRecords& tables,
                             IdentityColumns& identities, const RetypeToIdentity& retype) {
  for (const qsql::Statement& statement : statements) {
    const auto* alter = qsql::get_if<qsql::Box<qsql::AlterTable>>(&statement.kind);
    if (alter == nullptr) continue;
    for (const qsql::AlterTableOperation& operation : (*alter)->operations) {
      const auto* add = qsql::get_if<qsql::AlterTableOperation::AddConstraint>(&operation.kind);
      const auto* key = add == nullptr ? nullptr : qsql::get_if<qsql::ForeignKeyConstraint>(&add->constraint.kind);
      if (key == nullptr) continue;
      for (std::size_t at = 0; at < key->columns.size() && at < key->referred_columns.size(); ++at) {
        const std::string& referred = key->referred_columns[at].value;
        if (!identities.contains(key->foreign_table, referred)) continue;
        // An identity itself, declared so or restated by MODIFY, is BIGINT already.
        if (!tables.is_plain_unsigned_bigint((*alter)->name, key->columns[at].value) ||
            identities.contains((*alter)->name, key->columns[at].value)) {
          continue;
        }
        std::string target = TableKey(key->foreign_table).text() + "." + referred;
        if (identities.record_key_target((*alter)->name, key->columns[at].value, target)) {
          retype((*alter)->name, key->columns[at], target);
        }
      }
    }
  }
}

}  // namespace qlint
