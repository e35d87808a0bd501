#include "mysql/written_column_types.h"

namespace qlint {

void WrittenColumnTypes::forget_table(const qsql::ObjectName& table) {
  if (!tables_.empty()) tables_.erase(TableKey(table));
}

void WrittenColumnTypes::record(const qsql::ObjectName& table, std::string_view column, const qsql::DataType& type,
                                std::uint64_t bit_bytes) {
  tables_[TableKey(table)].insert_or_assign(ColumnKey(column), WrittenColumnType{type, bit_bytes});
}

const WrittenColumnType* WrittenColumnTypes::find(const qsql::ObjectName& table, std::string_view column) const {
  const auto table_found = tables_.find(TableKey(table));
  if (table_found == tables_.end()) return nullptr;
  const auto found = table_found->second.find(ColumnKey(column));
  return found != table_found->second.end() ? &found->second : nullptr;
}

}  // namespace qlint
