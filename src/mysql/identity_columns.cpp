#include "mysql/identity_columns.h"

#include "ast/ast_statements.h"
#include "ast/create_table.h"
#include "mysql/auto_increment.h"
#include "util/variant.h"

namespace qlint {

namespace {

TableColumnKey entry(const qsql::ObjectName& table, std::string_view column) {
  return TableColumnKey{TableKey(table), ColumnKey(column)};
}

}  // namespace

void IdentityColumns::record(const qsql::CreateTable& table) {
  for (const qsql::ColumnDef& column : table.columns) {
    if (has_auto_increment(column.options)) record_column(table.name, column.name.value);
  }
}

void IdentityColumns::record_column(const qsql::ObjectName& table, std::string_view column) {
  entries_.insert(entry(table, column));
  tables_.insert(TableKey(table));
}

bool IdentityColumns::has_identity(const qsql::ObjectName& table) const { return tables_.contains(TableKey(table)); }

bool IdentityColumns::record_key_target(const qsql::ObjectName& table, std::string_view column,
                                        std::string referenced) {
  return key_targets_.try_emplace(entry(table, column), std::move(referenced)).second;
}

const std::string* IdentityColumns::key_target(const qsql::ObjectName& table, std::string_view column) const {
  const auto found = key_targets_.find(entry(table, column));
  return found == key_targets_.end() ? nullptr : &found->second;
}

bool IdentityColumns::contains(const qsql::ObjectName& table, std::string_view column) const {
  return entries_.contains(entry(table, column));
}

}  // namespace qlint
