#include "mysql/skipped_table_creates.h"

#include <unordered_set>

#include "ast/ast_statements.h"
#include "mysql/name_model.h"
#include "mysql/table_names.h"
#include "mysql/table_records.h"
#include "rules/mysql_translation.h"

namespace qlint {

void leave_out_creates_of_standing_tables(std::vector<qsql::Statement>& statements, const TableRecords& records,
                                          std::vector<Diagnostic>& diagnostics) {
  // The records learn a chunk's own statements only once it is read whole.
  std::unordered_set<TableKey> created_here;
  std::unordered_set<TableKey> dropped_here;
  std::erase_if(statements, [&](const qsql::Statement& statement) {
    if (const auto* drop = qsql::get_if<qsql::Box<qsql::Drop>>(&statement.kind);
        drop != nullptr && (*drop)->object_type == qsql::ObjectType::Table) {
      for (const qsql::ObjectName& name : (*drop)->names) {
        created_here.erase(TableKey(name));
        dropped_here.insert(TableKey(name));
      }
      return false;
    }
    const auto* create = qsql::get_if<qsql::Box<qsql::CreateTable>>(&statement.kind);
    if (create == nullptr) return false;
    const qsql::CreateTable& table = **create;
    const TableKey key(table.name);
    const bool stands = created_here.contains(key) || (!dropped_here.contains(key) && records.stands(table.name));
    // A temporary table of the name hides the table that stands.
    if (!table.if_not_exists || table.temporary || !stands) {
      if (!table.temporary) created_here.insert(key);
      return false;
    }
    diagnostics.push_back(create_of_standing_table_left_out(base_name_of(table.name)));
    return true;
  });
}

}  // namespace qlint
