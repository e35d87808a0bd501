#include "mysql/column_classes.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "ast/ident.h"
#include "mysql/table_names.h"
#include "mysql/table_records.h"

namespace qlint {

void ColumnClassIndex::record(const qsql::ObjectName& table, TableColumns columns) {
  TableRecord& record = records_.at(table);
  record.columns.reclassify_all(columns);
  record.translated = true;
}

const TableColumns* ColumnClassIndex::find(const qsql::ObjectName& table) const {
  const TableRecord* record = std::as_const(records_).find(table);
  return record != nullptr && record->translated ? &record->columns : nullptr;
}

TableColumns* ColumnClassIndex::find(const qsql::ObjectName& table) {
  TableRecord* record = records_.find(table);
  return record != nullptr && record->translated ? &record->columns : nullptr;
}

ReadColumns::ReadColumns(std::string_view table, const TableColumns& columns)
    : tables_{Read{TableKey(table), &columns}} {}

ReadColumns ReadColumns::of_table(const qsql::ObjectName& table, const ColumnClassIndex& index) {
  const TableColumns* columns = index.find(table);
  return columns != nullptr ? ReadColumns(base_name_of(table), *columns) : ReadColumns();
}

void ReadColumns::add_table(const TableKey& qualifier, const TableColumns& columns) {
  tables_.push_back(Read{qualifier, &columns});
}

void ReadColumns::add(const TableKey& qualifier, TableColumns columns) {
  computed_.push_back(std::make_unique<TableColumns>(std::move(columns)));
  tables_.push_back(Read{qualifier, computed_.back().get()});
}

const TableColumns* ReadColumns::table(const TableKey& qualifier) const {
  const auto found =
      std::find_if(tables_.begin(), tables_.end(), [&](const Read& read) { return read.qualifier == qualifier; });
  return found != tables_.end() ? found->columns : nullptr;
}

TypeClass ReadColumns::of(const qsql::Ident* qualifier, const qsql::Ident& column) const {
  if (qualifier != nullptr) {
    const TableColumns* columns = table(TableKey(qualifier->value));
    return columns != nullptr ? columns->of(column.value) : TypeClass{};
  }
  std::optional<TypeClass> held;
  for (const Read& read : tables_) {
    const TypeClass found = read.columns->of(column.value);
    if (found.is(TypeClassKind::Unknown)) continue;
    if (held && *held != found) return {};
    held = found;
  }
  return held.value_or(TypeClass{});
}

}  // namespace qlint
