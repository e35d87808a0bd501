#include "mysql/written_column_types.h"

namespace qlint {

void WrittenColumnTypes::forget_table(const qsql::ObjectName& table) {
  if (columns_.empty()) return;
  const TableKey key(table);
  std::erase_if(columns_, [&](const auto& column) { return column.first.table == key; });
}

void WrittenColumnTypes::record(const qsql::ObjectName& table, std::string_view column, const qsql::DataType& type,
                                std::uint64_t bit_bytes) {
  columns_.insert_or_assign(TableColumnKey{TableKey(table), ColumnKey(column)}, WrittenColumnType{type, bit_bytes});
}

const WrittenColumnType* WrittenColumnTypes::find(const qsql::ObjectName& table, std::string_view column) const {
  const auto found = columns_.find(TableColumnKey{TableKey(table), ColumnKey(column)});
  return found != columns_.end() ? &found->second : nullptr;
}

}  // namespace qlint
