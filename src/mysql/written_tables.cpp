#include "mysql/written_tables.h"

#include <utility>

namespace qlint {

void WrittenTables::record(TableKey table, WrittenTable written) {
  tables_.insert_or_assign(std::move(table), std::move(written));
}

void WrittenTables::record_added_column(const qsql::ObjectName& table, std::string_view column,
                                        WrittenTable written) {
  added_columns_.insert_or_assign(TableColumnKey{TableKey(table), ColumnKey(column)}, std::move(written));
}

const WrittenTable* WrittenTables::find(const qsql::ObjectName& table, std::string_view column) const {
  const auto added = added_columns_.find(TableColumnKey{TableKey(table), ColumnKey(column)});
  return added != added_columns_.end() ? &added->second : find(table);
}

const WrittenTable* WrittenTables::find(const qsql::ObjectName& table) const {
  const auto found = tables_.find(TableKey(table));
  return found == tables_.end() ? nullptr : &found->second;
}

}  // namespace qlint
