/*
 * Tells which type class a column has, for a single table or across the tables an expression
 * reads. The index stores a table's classes in its record and marks it translated, and lookups
 * treat an unmarked record as absent. ReadColumns mostly points at columns held elsewhere, which
 * must outlive it; it owns only those given to `add` and the copy `table` builds. Its tables are
 * searched in the order they were added, and a declared column overrides its namesake in the
 * first.
 */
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
  // Without this mark both `find` overloads return null, even though the record exists.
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

ReadColumns ReadColumns::with_declared(std::string_view table, const TableColumns* columns, std::string_view column,
                                       const TypeClass& type) {
  // Static, since the returned object keeps a pointer to it.
  static const TableColumns none;
  ReadColumns read(table, columns != nullptr ? *columns : none);
  read.declared_ = Declared{ColumnKey(column), type};
  return read;
}

void ReadColumns::add_table(const TableKey& qualifier, const TableColumns& columns) {
  tables_.push_back(Read{qualifier, &columns});
}

void ReadColumns::add(const TableKey& qualifier, TableColumns columns) {
  // Each set has its own allocation, so the pointer in `tables_` stays valid when `computed_`
  // grows.
  computed_.push_back(std::make_unique<TableColumns>(std::move(columns)));
  tables_.push_back(Read{qualifier, computed_.back().get()});
}

const TableColumns* ReadColumns::table(const TableKey& qualifier) const {
  const auto found =
      std::find_if(tables_.begin(), tables_.end(), [&](const Read& read) { return read.qualifier == qualifier; });
  if (found == tables_.end()) return nullptr;
  if (!declared_ || found != tables_.begin()) return found->columns;
  // Built on the first request and kept, so a later change to the table's columns does not reach
  // this copy.
  if (!declared_table_) {
    declared_table_ =
        std::make_unique<TableColumns>(found->columns->with_class(declared_->column.text(), declared_->type));
  }
  return declared_table_.get();
}

TypeClass ReadColumns::class_in(std::size_t read, std::string_view column) const {
  // Answering for the declared column here spares single lookups the copy that `table` makes.
  if (read == 0 && declared_ && ColumnKey(column) == declared_->column) return declared_->type;
  return tables_[read].columns->of(column);
}

TypeClass ReadColumns::of(const qsql::Ident* qualifier, const qsql::Ident& column) const {
  if (qualifier != nullptr) {
    const TableKey key(qualifier->value);
    const auto found =
        std::find_if(tables_.begin(), tables_.end(), [&](const Read& read) { return read.qualifier == key; });
    return found != tables_.end() ? class_in(static_cast<std::size_t>(found - tables_.begin()), column.value)
                                  : TypeClass{};
  }
  std::optional<TypeClass> held;
  for (std::size_t read = 0; read < tables_.size(); ++read) {
    const TypeClass found = class_in(read, column.value);
    // An unknown class neither settles nor contradicts the answer: unknown, A, A gives A, while A,
    // B gives unknown at once.
    if (found.is(TypeClassKind::Unknown)) continue;
    if (held && *held != found) return {};
    held = found;
  }
  return held.value_or(TypeClass{});
}

}  // namespace qlint
