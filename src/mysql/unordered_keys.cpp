/*
 * Notes which columns have a type btree cannot order and answers for keys that name one. Column
 * definitions come in through record and record_added, which write the type's name on the column's
 * record; first_in reads it back for a key's parts, so a table's columns must be recorded before
 * its keys are asked about. drop_unordered_column_keys needs no records, since the type stands in
 * the same definition as the key option.
 */
#include "mysql/unordered_keys.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "ast/column.h"
#include "ast/constraint.h"
#include "ast/data_type.h"
#include "mysql/column_types.h"
#include "mysql/key_parts.h"
#include "mysql/table_records.h"
#include "rules/mysql_translation.h"
#include "util/variant.h"

namespace qlint {

void UnorderedColumns::record(const qsql::ObjectName& table, const std::vector<qsql::ColumnDef>& columns) {
  for (const qsql::ColumnDef& column : columns) record_added(table, column);
}

void UnorderedColumns::record_added(const qsql::ObjectName& table, const qsql::ColumnDef& column) {
  const std::string_view type = unordered_type_name(column.data_type);
  // A type btree can order leaves the records untouched.
  if (!type.empty()) records_.at(table).columns.at(ColumnKey(column.name.value)).unordered_type = type;
}

std::optional<UnorderedColumn> UnorderedColumns::first_in(const qsql::ObjectName& table,
                                                          const std::vector<qsql::IndexColumn>& key) const {
  // records_ is a reference, which stays mutable even in a const method; as_const picks the
  // read-only find.
  const TableRecord* record = std::as_const(records_).find(table);
  if (record == nullptr) return std::nullopt;
  for (const qsql::IndexColumn& part : key) {
    const qsql::Ident* name = key_column(part);
    if (name == nullptr) continue;
    const ColumnRecord* column = record->columns.find(ColumnKey(name->value));
    if (column != nullptr && !column->unordered_type.empty()) return UnorderedColumn{name->value, column->unordered_type};
  }
  return std::nullopt;
}

void drop_unordered_column_keys(qsql::ColumnDef& column, std::string_view table,
                                std::vector<Diagnostic>& diagnostics) {
  const std::string_view type = unordered_type_name(column.data_type);
  if (type.empty()) return;
  // Each option taken off leaves its own finding: a column with both PRIMARY KEY and UNIQUE gets
  // two.
  std::erase_if(column.options, [&](const qsql::ColumnOptionDef& option) {
    const bool primary = qsql::holds_alternative<qsql::Box<qsql::PrimaryKeyConstraint>>(option.option.kind);
    if (!primary && !qsql::holds_alternative<qsql::Box<qsql::UniqueConstraint>>(option.option.kind)) return false;
    diagnostics.push_back(
        key_on_unordered_type(primary ? "PRIMARY KEY" : "UNIQUE", table, column.name.value, type));
    return true;
  });
}

}  // namespace qlint
