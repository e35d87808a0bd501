#include "mysql/unordered_keys.h"

#include <algorithm>

#include <fmt/format.h>

#include "ast/column.h"
#include "ast/data_type.h"
#include "ast/constraint.h"
#include "mysql/column_types.h"
#include "mysql/constraints.h"
#include "rules/mysql_translation.h"
#include "util/variant.h"

namespace qlint {

void UnorderedColumns::record(const qsql::ObjectName& table, const std::vector<qsql::ColumnDef>& columns) {
  std::vector<std::pair<ColumnKey, std::string_view>> unordered;
  for (const qsql::ColumnDef& column : columns) {
    const std::string_view type = unordered_type_name(column.data_type);
    if (!type.empty()) unordered.emplace_back(ColumnKey(column.name.value), type);
  }
  if (unordered.empty()) {
    if (!tables_.empty()) tables_.erase(TableKey(table));
    return;
  }
  tables_.insert_or_assign(TableKey(table), std::move(unordered));
}

void UnorderedColumns::record_added(const qsql::ObjectName& table, const qsql::ColumnDef& column) {
  const std::string_view type = unordered_type_name(column.data_type);
  if (!type.empty()) tables_[TableKey(table)].emplace_back(ColumnKey(column.name.value), type);
}

void UnorderedColumns::rename(const qsql::ObjectName& table, std::string_view column, std::string_view renamed) {
  if (tables_.empty()) return;
  const auto found = tables_.find(TableKey(table));
  if (found == tables_.end()) return;
  const ColumnKey old_key(column);
  for (auto& [unordered, type] : found->second) {
    if (unordered == old_key) unordered = ColumnKey(renamed);
  }
}

void UnorderedColumns::restate(const qsql::ObjectName& table, std::string_view column, const qsql::DataType& type) {
  drop(table, column);
  const std::string_view unordered = unordered_type_name(type);
  if (!unordered.empty()) tables_[TableKey(table)].emplace_back(ColumnKey(column), unordered);
}

void UnorderedColumns::drop(const qsql::ObjectName& table, std::string_view column) {
  if (tables_.empty()) return;
  const auto found = tables_.find(TableKey(table));
  if (found == tables_.end()) return;
  const ColumnKey key(column);
  std::erase_if(found->second, [&](const auto& unordered) { return unordered.first == key; });
  if (found->second.empty()) tables_.erase(found);
}

void UnorderedColumns::rename_table(const qsql::ObjectName& table, const qsql::ObjectName& renamed) {
  move_table_entry(tables_, TableKey(table), TableKey(renamed));
}

std::optional<UnorderedColumn> UnorderedColumns::first_in(const qsql::ObjectName& table,
                                                          const std::vector<qsql::IndexColumn>& key) const {
  if (tables_.empty()) return std::nullopt;
  const auto found = tables_.find(TableKey(table));
  if (found == tables_.end()) return std::nullopt;
  for (const qsql::IndexColumn& part : key) {
    const qsql::Ident* name = key_column(part);
    if (name == nullptr) continue;
    const ColumnKey column(name->value);
    for (const auto& [unordered, type] : found->second) {
      if (unordered == column) return UnorderedColumn{name->value, type};
    }
  }
  return std::nullopt;
}

void drop_unordered_column_keys(qsql::ColumnDef& column, std::string_view table,
                                std::vector<Diagnostic>& diagnostics) {
  const std::string_view type = unordered_type_name(column.data_type);
  if (type.empty()) return;
  std::erase_if(column.options, [&](const qsql::ColumnOptionDef& option) {
    const bool primary = qsql::holds_alternative<qsql::Box<qsql::PrimaryKeyConstraint>>(option.option.kind);
    if (!primary && !qsql::holds_alternative<qsql::Box<qsql::UniqueConstraint>>(option.option.kind)) return false;
    diagnostics.push_back(
        key_on_unordered_type(primary ? "PRIMARY KEY" : "UNIQUE", table, column.name.value, type));
    return true;
  });
}

}  // namespace qlint
