#include "mysql/identity_columns.h"

#include <algorithm>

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

// An unsigned BIGINT column that no AUTO_INCREMENT makes an identity.
bool plain_unsigned_bigint(const qsql::ColumnDef& column) {
  return qsql::holds_alternative<qsql::DataType::BigIntUnsigned>(column.data_type.kind) &&
         !has_auto_increment(column.options);
}

}  // namespace

void IdentityColumns::record(const qsql::CreateTable& table) {
  const auto link = [&](std::string_view column, const qsql::ForeignKeyConstraint& key, std::size_t at) {
    if (at < key.referred_columns.size()) {
      references_.try_emplace(entry(table.name, column), entry(key.foreign_table, key.referred_columns[at].value));
    }
  };
  for (const qsql::ColumnDef& column : table.columns) {
    if (is_auto_increment_column(column)) record_column(table.name, column.name.value);
    if (!plain_unsigned_bigint(column)) continue;
    for (const qsql::ColumnOptionDef& option : column.options) {
      if (const auto* key = qsql::get_if<qsql::Box<qsql::ForeignKeyConstraint>>(&option.option.kind)) {
        link(column.name.value, **key, 0);
      }
    }
    for (const qsql::TableConstraint& constraint : table.constraints) {
      const auto* key = qsql::get_if<qsql::ForeignKeyConstraint>(&constraint.kind);
      if (key == nullptr) continue;
      for (std::size_t at = 0; at < key->columns.size(); ++at) {
        if (ColumnKey(key->columns[at].value) == ColumnKey(column.name.value)) link(column.name.value, *key, at);
      }
    }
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

void IdentityColumns::record_waiting_alter(const qsql::AlterTable& alter) {
  using Operation = qsql::AlterTableOperation;
  for (const Operation& operation : alter.operations) {
    if (const auto* added = qsql::get_if<Operation::AddColumn>(&operation.kind)) {
      if (plain_unsigned_bigint(added->column_def)) {
        waiting_columns_.insert(entry(alter.name, added->column_def.name.value));
      }
    } else if (const auto* renamed = qsql::get_if<Operation::RenameColumn>(&operation.kind)) {
      if (waiting_columns_.erase(entry(alter.name, renamed->old_column_name.value)) != 0) {
        waiting_columns_.insert(entry(alter.name, renamed->new_column_name.value));
      }
    } else if (const auto* changed = qsql::get_if<Operation::ChangeColumn>(&operation.kind)) {
      waiting_columns_.erase(entry(alter.name, changed->old_name.value));
    } else if (const auto* modified = qsql::get_if<Operation::ModifyColumn>(&operation.kind)) {
      waiting_columns_.erase(entry(alter.name, modified->col_name.value));
    } else if (const auto* dropped = qsql::get_if<Operation::DropColumn>(&operation.kind)) {
      for (const qsql::Ident& column : dropped->column_names) waiting_columns_.erase(entry(alter.name, column.value));
    }
  }
}

bool IdentityColumns::adds_waiting_unsigned_bigint(const qsql::ObjectName& table, std::string_view column) const {
  return waiting_columns_.contains(entry(table, column));
}

std::optional<std::string> IdentityColumns::bigint_source(const qsql::ObjectName& table,
                                                          std::string_view column) const {
  if (contains(table, column)) return TableKey(table).text() + "." + std::string(column);
  TableColumnKey at = entry(table, column);
  // A chain of keys may close on itself; it is no longer than the links.
  for (std::size_t steps = 0; steps <= references_.size(); ++steps) {
    if (entries_.contains(at)) return at.table.text() + "." + at.column.text();
    if (const auto target = key_targets_.find(at); target != key_targets_.end()) return target->second;
    const auto next = references_.find(at);
    if (next == references_.end()) break;
    at = next->second;
  }
  return std::nullopt;
}

namespace {

bool adds_plain_unsigned_bigint(const qsql::AlterTable& alter, std::string_view column) {
  return std::any_of(alter.operations.begin(), alter.operations.end(), [&](const qsql::AlterTableOperation& operation) {
    const auto* added = qsql::get_if<qsql::AlterTableOperation::AddColumn>(&operation.kind);
    return added != nullptr && ColumnKey(added->column_def.name.value) == ColumnKey(column) &&
           plain_unsigned_bigint(added->column_def);
  });
}

}  // namespace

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
        std::optional<std::string> target =
            identities.bigint_source(key->foreign_table, key->referred_columns[at].value);
        if (!target) continue;
        // A column the statement adds, or a waiting one added, is written
        // with the identity's type as its statement is translated.
        const std::string& column = key->columns[at].value;
        const bool typed_when_translated = adds_plain_unsigned_bigint(**alter, column) ||
                                identities.adds_waiting_unsigned_bigint((*alter)->name, column);
        // An identity itself, declared so or restated by MODIFY, is BIGINT already.
        if ((!typed_when_translated && !tables.is_plain_unsigned_bigint((*alter)->name, column)) ||
            identities.contains((*alter)->name, column)) {
          continue;
        }
        if (identities.record_key_target((*alter)->name, column, *target) && !typed_when_translated) {
          retype((*alter)->name, key->columns[at], *target);
        }
      }
    }
  }
}

}  // namespace qlint
