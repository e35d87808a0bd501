#include "mysql/written_tables.h"

#include <utility>


namespace qlint {

void WrittenTables::record(TableKey table, WrittenTable written) {
  tables_.insert_or_assign(std::move(table), std::move(written));
}

const WrittenTable* WrittenTables::find(const qsql::ObjectName& table) const {
  const auto found = tables_.find(TableKey(table));
  return found == tables_.end() ? nullptr : &found->second;
}

}  // namespace qlint
