#include "mysql/written_tables.h"

#include <utility>

#include "mysql/table_names.h"

namespace qlint {

void WrittenTables::record(std::string table, WrittenTable written) {
  tables_.insert_or_assign(std::move(table), std::move(written));
}

const WrittenTable* WrittenTables::find(const qsql::ObjectName& table) const {
  const auto found = tables_.find(table_key(table));
  return found == tables_.end() ? nullptr : &found->second;
}

}  // namespace qlint
