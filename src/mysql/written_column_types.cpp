/*
 * Stores and finds a column's written type inside table records owned elsewhere, both ways by
 * ColumnKey.
 */
#include "mysql/written_column_types.h"

#include <utility>

#include "mysql/table_records.h"

namespace qlint {

void WrittenColumnTypes::record(const qsql::ObjectName& table, std::string_view column, const qsql::DataType& type,
                                std::uint64_t bit_bytes) {
  records_.at(table).columns.at(ColumnKey(column)).written_type = WrittenColumnType{type, bit_bytes};
}

const WrittenColumnType* WrittenColumnTypes::find(const qsql::ObjectName& table, std::string_view column) const {
  // records_ stays mutable behind its reference even in this const method; as_const picks the
  // const find.
  const TableRecord* record = std::as_const(records_).find(table);
  if (record == nullptr) return nullptr;
  const ColumnRecord* found = record->columns.find(ColumnKey(column));
  return found != nullptr && found->written_type ? &*found->written_type : nullptr;
}

}  // namespace qlint
