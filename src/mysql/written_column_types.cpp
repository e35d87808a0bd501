#include "mysql/written_column_types.h"

namespace qlint {

void WrittenColumnTypes::forget_table(const qsql::ObjectName& table) {
  if (!tables_.empty()) tables_.erase(TableKey(table));
}

void WrittenColumnTypes::record(const qsql::ObjectName& table, std::string_view column, const qsql::DataType& type,
                                std::uint64_t bit_bytes) {
  tables_[TableKey(table)].insert_or_assign(ColumnKey(column), WrittenColumnType{type, bit_bytes});
}

void WrittenColumnTypes::rename(const qsql::ObjectName& table, std::string_view column, std::string_view renamed) {
  const auto found = tables_.find(TableKey(table));
  if (found == tables_.end()) return;
  auto moved = found->second.extract(ColumnKey(column));
  if (moved.empty()) return;
  moved.key() = ColumnKey(renamed);
  found->second.insert_or_assign(moved.key(), std::move(moved.mapped()));
}

void WrittenColumnTypes::drop(const qsql::ObjectName& table, std::string_view column) {
  const auto found = tables_.find(TableKey(table));
  if (found != tables_.end()) found->second.erase(ColumnKey(column));
}

void WrittenColumnTypes::rename_table(const qsql::ObjectName& table, const qsql::ObjectName& renamed) {
  move_table_entry(tables_, TableKey(table), TableKey(renamed));
}

const WrittenColumnType* WrittenColumnTypes::find(const qsql::ObjectName& table, std::string_view column) const {
  const auto table_found = tables_.find(TableKey(table));
  if (table_found == tables_.end()) return nullptr;
  const auto found = table_found->second.find(ColumnKey(column));
  return found != table_found->second.end() ? &found->second : nullptr;
}

}  // namespace qlint
