#include "mysql/table_records.h"

#include <algorithm>

#include "ast/alter_table.h"
#include "ast/column.h"
#include "ast/create_table.h"
#include "ast/data_type.h"
#include "mysql/column_types.h"

namespace qlint {

namespace {

// The column's class is its written type's from here on: an added column,
// or one declared anew.
void reclassify(TableRecord& record, std::string_view column, const qsql::DataType& written,
                const MysqlReading& reading) {
  if (record.declared) record.columns.reclassify(column, column_class_of(reading, written));
}

}  // namespace

void TableRecords::declare(const qsql::CreateTable& table) {
  const TableKey key(table.name);
  if (edited_ && edited_->table == key) edited_.reset();
  tables_[key].shape.emplace(table);
}

void TableRecords::declare_view(const qsql::ObjectName& view) { views_.insert(TableKey(view)); }

void TableRecords::add_keys(const qsql::AlterTable& alter) {
  TableRecord* record = find(alter.name);
  if (record != nullptr && record->shape) record->shape->add_keys(alter);
}

TableRecord& TableRecords::create(const qsql::ObjectName& table) {
  TableRecord& record = tables_[TableKey(table)];
  std::optional<TableShape> shape = std::move(record.shape);
  record = TableRecord{};
  record.shape = std::move(shape);
  return record;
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

std::optional<MovedColumn> TableRecords::add_column(const qsql::ObjectName& table, qsql::ColumnDef& column,
                                                    const MysqlReading& reading) {
  TableRecord& record = at(table);
  reclassify(record, column.name.value, column.data_type, reading);
  if (!record.shape) return std::nullopt;
  return record.shape->add_column(names_of(TableKey(table), *record.shape), column.name);
}

std::optional<MovedColumn> TableRecords::rename_column(const qsql::ObjectName& table, std::string_view old,
                                                       qsql::Ident& column) {
  TableRecord* record = find(table);
  if (record == nullptr) return std::nullopt;
  if (ColumnKey(old) != ColumnKey(column.value)) record->columns.rename(old, column.value);
  if (!record->shape) return std::nullopt;
  return record->shape->rename_column(names_of(TableKey(table), *record->shape), old, column);
}

void TableRecords::retype_column(const qsql::ObjectName& table, std::string_view column,
                                 const qsql::DataType& written, const MysqlReading& reading) {
  TableRecord& record = at(table);
  reclassify(record, column, written, reading);
  const std::string_view type = unordered_type_name(written);
  const ColumnKey key(column);
  if (ColumnRecord* retyped = type.empty() ? record.columns.find(key) : &record.columns.at(key)) {
    retyped->unordered_type = type;
  }
}

void TableRecords::drop_column(const qsql::ObjectName& table, std::string_view column) {
  TableRecord* record = find(table);
  if (record == nullptr) return;
  const ColumnKey key(column);
  record->columns.forget(column);
  // A column the table lacks changes nothing, not even which table's names
  // are kept.
  if (record->shape && record->shape->has_column(key)) {
    record->shape->drop_column(names_of(TableKey(table), *record->shape), key);
  }
}

void TableRecords::rename_table(const qsql::ObjectName& table, const qsql::ObjectName& renamed) {
  const TableKey key(table);
  const TableKey renamed_key(renamed);
  move_table_entry(tables_, key, renamed_key);
  if (edited_ && (edited_->table == key || edited_->table == renamed_key)) edited_.reset();
}

bool TableRecords::declares(const qsql::ObjectName& table) const {
  const TableKey key(table);
  const auto found = tables_.find(key);
  return (found != tables_.end() && found->second.shape) || views_.contains(key);
}

bool TableRecords::accepts_key(const qsql::ObjectName& table, const std::vector<qsql::Ident>& columns) const {
  const TableShape* shape = shape_of(table);
  return shape == nullptr || shape->accepts_key(columns);
}

void TableRecords::respell(const qsql::ObjectName& table, qsql::Ident& column) const {
  if (const TableShape* shape = shape_of(table)) shape->respell(column);
}

ColumnSpellings TableRecords::spellings_of(const qsql::ObjectName& table) const {
  const TableShape* shape = shape_of(table);
  return shape != nullptr ? shape->spellings() : ColumnSpellings();
}

std::optional<DeclaredColumns> TableRecords::columns_of(const qsql::ObjectName& table) const {
  const TableShape* shape = shape_of(table);
  if (shape == nullptr) return std::nullopt;
  return shape->declared_columns();
}

bool TableRecords::is_plain_unsigned_bigint(const qsql::ObjectName& table, std::string_view column) const {
  const TableShape* shape = shape_of(table);
  return shape != nullptr && shape->is_plain_unsigned_bigint(column);
}

const TableShape* TableRecords::shape_of(const qsql::ObjectName& table) const {
  const TableRecord* record = find(table);
  return record != nullptr && record->shape ? &*record->shape : nullptr;
}

TableShape::Names& TableRecords::names_of(const TableKey& table, const TableShape& shape) {
  if (edited_ && edited_->table == table) return edited_->names;
  return edited_.emplace(EditedTable{table, shape.names()}).names;
}

}  // namespace qlint
