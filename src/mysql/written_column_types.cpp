#include "mysql/written_column_types.h"

#include <utility>

#include "mysql/table_records.h"

namespace qlint {

void WrittenColumnTypes::record(const qsql::ObjectName& table, std::string_view column, const qsql::DataType& type,
                                std::uint64_t bit_bytes) {
  records_.at(table).written_types.insert_or_assign(ColumnKey(column), WrittenColumnType{type, bit_bytes});
}

const WrittenColumnType* WrittenColumnTypes::find(const qsql::ObjectName& table, std::string_view column) const {
  const TableRecord* record = std::as_const(records_).find(table);
  if (record == nullptr) return nullptr;
  const auto found = record->written_types.find(ColumnKey(column));
  return found != record->written_types.end() ? &found->second : nullptr;
}

}  // namespace qlint
