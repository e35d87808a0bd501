/*
 * Works on the tables a view body reads at any depth, as names_read_by lists them, either taking
 * the section's own database off their names or reporting those not declared.
 */
#include "mysql/view_tables.h"

#include <algorithm>

#include "ast/ast_queries.h"
#include "mysql/name_model.h"
#include "mysql/table_names.h"
#include "mysql/table_records.h"
#include "mysql/view_read_names.h"

namespace qlint {

void drop_own_database_in_body(qsql::Query& body, std::string_view database) {
  if (database.empty()) return;
  for (const ReadName& name : names_read_by(body)) {
    if (name.kind == ReadName::Kind::Table) drop_own_database(*name.table, database);
  }
}

std::vector<UndeclaredTable> undeclared_tables(qsql::Query& body, const TableRecords& tables) {
  const std::vector<ReadName> read = names_read_by(body);
  std::vector<UndeclaredTable> undeclared;
  for (const ReadName& name : read) {
    if (name.kind != ReadName::Kind::Table || tables.declares(*name.table)) continue;
    const TableKey key(*name.table);
    const bool common =
        name.table->parts.size() == 1 && std::any_of(read.begin(), read.end(), [&](const ReadName& other) {
          return other.kind == ReadName::Kind::CommonTable && other.qualifier == key;
        });
    // Compares the key's text, so a table read in two places is reported once, where first met.
    const bool met = std::any_of(undeclared.begin(), undeclared.end(),
                                 [&](const UndeclaredTable& table) { return table.name == key.text(); });
    // The flag only counts parts: orders gives false, shop.orders true. It means another database
    // only if the section's own was dropped beforehand.
    if (!common && !met) undeclared.push_back(UndeclaredTable{key.text(), name.table->parts.size() > 1});
  }
  return undeclared;
}

}  // namespace qlint
