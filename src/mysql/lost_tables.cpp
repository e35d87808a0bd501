/*
 * Keeps the names of lost tables and finds statements that depend on one. CREATE INDEX and ALTER
 * TABLE are judged by the table they name, CREATE VIEW by the tables its query reads, and other
 * kinds give none. Lookups test for an empty set first, which spares building a key when nothing
 * is lost.
 */
#include "mysql/lost_tables.h"

#include <algorithm>
#include <vector>

#include "ast/alter_table.h"
#include "ast/ast_statements.h"
#include "ast/create_index.h"
#include "mysql/table_names.h"
#include "mysql/view_read_names.h"
#include "util/variant.h"

namespace qlint {

void LostTables::record(TableKey name) { names_.insert(std::move(name)); }

void LostTables::forget(const TableKey& name) {
  if (!names_.empty()) names_.erase(name);
}

bool LostTables::contains(const qsql::ObjectName& name) const {
  return !names_.empty() && names_.contains(TableKey(name));
}

bool LostTables::contains(const TableKey& name) const { return !names_.empty() && names_.contains(name); }

std::optional<std::string> LostTables::first_named_by(qsql::Statement& statement) const {
  // Also spares walking a view's query when no table is lost.
  if (names_.empty()) return std::nullopt;
  if (const auto* index = qsql::get_if<qsql::Box<qsql::CreateIndex>>(&statement.kind)) {
    if (contains((*index)->table_name)) return base_name_of((*index)->table_name);
  } else if (const auto* alter = qsql::get_if<qsql::Box<qsql::AlterTable>>(&statement.kind)) {
    if (contains((*alter)->name)) return base_name_of((*alter)->name);
  } else if (auto* view = qsql::get_if<qsql::Box<qsql::CreateView>>(&statement.kind)) {
    return first_read_by(*(*view)->query);
  }
  return std::nullopt;
}

std::optional<std::string> LostTables::first_read_by(qsql::Query& body) const {
  // Stops at the first match in the order tables_read_by gives, so a view reading two lost tables
  // reports one.
  for (const qsql::ObjectName* name : tables_read_by(body)) {
    if (contains(*name)) return base_name_of(*name);
  }
  return std::nullopt;
}

}  // namespace qlint
