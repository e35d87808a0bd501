/*
 * Walks the statements once, in input order, beside a set of the tables known to stand, and erases
 * each create that the set shows to do nothing, leaving a finding in its place. The set is a
 * member that outlives the call, so batches must come in the order of the input.
 */
#include "mysql/skipped_table_creates.h"

#include "ast/ast_statements.h"
#include "mysql/table_names.h"
#include "rules/mysql_translation.h"

namespace qlint {

void SkippedTableCreates::leave_out_skipped(std::vector<qsql::Statement>& statements,
                                            std::vector<Diagnostic>& diagnostics) {
  const auto move = [&](const qsql::ObjectName& from, const qsql::ObjectName& to) {
    standing_.erase(TableKey(from));
    standing_.insert(TableKey(to));
  };
  // The predicate also updates the set: each verdict rests on the creates, drops and renames of
  // the statements before it.
  std::erase_if(statements, [&](const qsql::Statement& statement) {
    if (const auto* create = qsql::get_if<qsql::Box<qsql::CreateTable>>(&statement.kind)) {
      const qsql::CreateTable& table = **create;
      // A temporary table of the name hides the table that stands, and goes
      // with the session.
      if (table.temporary) return false;
      if (!table.if_not_exists || !standing_.contains(TableKey(table.name))) {
        standing_.insert(TableKey(table.name));
        return false;
      }
      diagnostics.push_back(create_of_standing_table_left_out(base_name_of(table.name)));
      return true;
    }
    if (const auto* drop = qsql::get_if<qsql::Box<qsql::Drop>>(&statement.kind)) {
      if ((*drop)->object_type != qsql::ObjectType::Table) return false;
      for (const qsql::ObjectName& name : (*drop)->names) standing_.erase(TableKey(name));
    } else if (const auto* alter = qsql::get_if<qsql::Box<qsql::AlterTable>>(&statement.kind)) {
      for (const qsql::AlterTableOperation& operation : (*alter)->operations) {
        if (const qsql::ObjectName* renamed = new_table_name(operation)) move((*alter)->name, *renamed);
      }
    } else if (const auto* rename = qsql::get_if<qsql::Box<qsql::RenameTableStatement>>(&statement.kind)) {
      // The pairs apply left to right, so a TO t, b TO a, t TO b leaves both a and b standing.
      for (const qsql::RenameTable& renamed : (*rename)->renames) move(renamed.old_name, renamed.new_name);
    }
    return false;
  });
}

}  // namespace qlint
