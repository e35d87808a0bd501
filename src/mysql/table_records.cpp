#include "mysql/table_records.h"

#include <algorithm>

#include "ast/data_type.h"
#include "mysql/column_types.h"

namespace qlint {

void TableRecord::rename_column(std::string_view column, std::string_view renamed) {
  const ColumnKey old_key(column);
  const ColumnKey new_key(renamed);
  if (old_key == new_key) return;
  classes.rename(column, renamed);
  if (auto moved = written_types.extract(old_key); !moved.empty()) {
    moved.key() = new_key;
    written_types.insert_or_assign(new_key, std::move(moved.mapped()));
  }
  for (auto& [key, type] : unordered) {
    if (key == old_key) key = new_key;
  }
}

void TableRecord::reclassify(std::string_view column, const qsql::DataType& written) {
  if (!declared) return;
  classes.forget(column);
  classes.record(column, written);
}

void TableRecord::retype_column(std::string_view column, const qsql::DataType& written) {
  reclassify(column, written);
  const ColumnKey key(column);
  std::erase_if(unordered, [&](const auto& entry) { return entry.first == key; });
  const std::string_view type = unordered_type_name(written);
  if (!type.empty()) unordered.emplace_back(key, type);
}

void TableRecord::drop_column(std::string_view column) {
  const ColumnKey key(column);
  classes.forget(column);
  written_types.erase(key);
  std::erase_if(unordered, [&](const auto& entry) { return entry.first == key; });
}

TableRecord& TableRecords::create(const qsql::ObjectName& table) {
  return tables_.insert_or_assign(TableKey(table), TableRecord{}).first->second;
}

TableRecord& TableRecords::at(const qsql::ObjectName& table) { return tables_[TableKey(table)]; }

const TableRecord* TableRecords::find(const qsql::ObjectName& table) const {
  const auto found = tables_.find(TableKey(table));
  return found != tables_.end() ? &found->second : nullptr;
}

TableRecord* TableRecords::find(const qsql::ObjectName& table) {
  const auto found = tables_.find(TableKey(table));
  return found != tables_.end() ? &found->second : nullptr;
}

void TableRecords::rename_table(const qsql::ObjectName& table, const qsql::ObjectName& renamed) {
  move_table_entry(tables_, TableKey(table), TableKey(renamed));
}

}  // namespace qlint
