#include "mysql/identity_columns.h"

#include "ast/ast_statements.h"
#include "ast/create_table.h"
#include "mysql/auto_increment.h"
#include "mysql/table_names.h"
#include "util/ascii.h"
#include "util/variant.h"

namespace qlint {

std::string IdentityColumns::entry(const qsql::ObjectName& table, std::string_view column) {
  // A NUL joins them: no name part holds one.
  return table_key(table) + '\0' + qsql::ascii_lower(column);
}

void IdentityColumns::record(const qsql::CreateTable& table) {
  for (const qsql::ColumnDef& column : table.columns) {
    if (is_auto_increment_column(column)) record_column(table.name, column.name.value);
  }
}

void IdentityColumns::record_column(const qsql::ObjectName& table, std::string_view column) {
  entries_.insert(entry(table, column));
  tables_.insert(table_key(table));
}

bool IdentityColumns::has_identity(const qsql::ObjectName& table) const { return tables_.contains(table_key(table)); }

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
