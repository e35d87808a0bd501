/*
 * Tracks which tables and views are still waiting, and decides from that whether later statements
 * must wait too. Waiting statements go through record_created, which adds the names they make;
 * statements translated at once go through forget_created, which takes their names out and
 * remembers them as superseded. wait then tests new statements against the names that remain. The
 * outcome therefore depends on calling these in the order of the statements.
 */
#include "mysql/waiting_relations.h"

#include <algorithm>
#include <optional>

#include "ast/alter_table.h"
#include "ast/ast_statements.h"
#include "ast/constraint.h"
#include "ast/create_table.h"
#include "mysql/table_names.h"
#include "mysql/view_tables.h"
#include "util/variant.h"

namespace qlint {

void WaitingRelations::record_created(const std::vector<qsql::Statement>& statements) {
  for (const qsql::Statement& statement : statements) {
    if (const auto* table = qsql::get_if<qsql::Box<qsql::CreateTable>>(&statement.kind)) {
      relations_.record(TableKey((*table)->name));
      any_ = true;
    } else if (const auto* view = qsql::get_if<qsql::Box<qsql::CreateView>>(&statement.kind)) {
      relations_.record(TableKey((*view)->name));
      // Views are also kept apart from relations_, because wait() excuses an undeclared name only
      // if it is a waiting view's.
      views_.insert(TableKey((*view)->name));
      any_ = true;
    } else if (const auto* alter = qsql::get_if<qsql::Box<qsql::AlterTable>>(&statement.kind)) {
      for (const qsql::AlterTableOperation& operation : (*alter)->operations) {
        // Only an operation that gives the table a new name counts: ALTER TABLE a RENAME TO b
        // records b, not a.
        if (const qsql::ObjectName* renamed = new_table_name(operation)) {
          relations_.record(TableKey(*renamed));
          any_ = true;
        }
      }
    }
  }
}

void WaitingRelations::forget_created(const std::vector<qsql::Statement>& statements) {
  if (!any_) return;
  for (const qsql::Statement& statement : statements) {
    std::optional<TableKey> created;
    if (const auto* table = qsql::get_if<qsql::Box<qsql::CreateTable>>(&statement.kind)) {
      created.emplace((*table)->name);
    } else if (const auto* view = qsql::get_if<qsql::Box<qsql::CreateView>>(&statement.kind)) {
      created.emplace((*view)->name);
    }
    // A name that is not waiting supersedes nothing, so it is skipped.
    if (!created || !relations_.contains(*created)) continue;
    relations_.forget(*created);
    views_.erase(*created);
    // Moved from last, as the calls above still need the key.
    superseded_.insert(std::move(*created));
  }
}

bool WaitingRelations::wait(std::vector<qsql::Statement>& statements, const TableRecords& tables) const {
  if (!any_) return false;
  // One such view keeps the whole group from waiting. If a view reads the waiting view v and an
  // undeclared x, both come back as undeclared; v is excused through views_, x is not, and wait()
  // returns false.
  const bool reads_undeclared = std::any_of(statements.begin(), statements.end(), [&](qsql::Statement& statement) {
    auto* view = qsql::get_if<qsql::Box<qsql::CreateView>>(&statement.kind);
    if (view == nullptr) return false;
    const std::vector<UndeclaredTable> undeclared = undeclared_tables(*(*view)->query, tables);
    return std::any_of(undeclared.begin(), undeclared.end(),
                       [&](const UndeclaredTable& table) { return !views_.contains(TableKey(table.name)); });
  });
  // With no undeclared read, a single statement that names a waiting relation, as a foreign key's
  // target or otherwise, makes the whole group wait.
  return !reads_undeclared && std::any_of(statements.begin(), statements.end(), [&](qsql::Statement& statement) {
    return names_key_target(statement) || relations_.first_named_by(statement).has_value();
  });
}

// A foreign key of a CREATE TABLE, its columns' REFERENCES included, or one
// an ALTER TABLE adds.
bool WaitingRelations::names_key_target(const qsql::Statement& statement) const {
  const auto waits = [&](const qsql::TableConstraint& constraint) {
    const auto* key = qsql::get_if<qsql::ForeignKeyConstraint>(&constraint.kind);
    return key != nullptr && relations_.contains(key->foreign_table);
  };
  if (const auto* table = qsql::get_if<qsql::Box<qsql::CreateTable>>(&statement.kind)) {
    if (std::any_of((*table)->constraints.begin(), (*table)->constraints.end(), waits)) return true;
    // A column's own REFERENCES sits among its options, not in the table's constraints, so
    // parent_id INT REFERENCES parent is found only here.
    return std::any_of((*table)->columns.begin(), (*table)->columns.end(), [&](const qsql::ColumnDef& column) {
      return std::any_of(column.options.begin(), column.options.end(), [&](const qsql::ColumnOptionDef& option) {
        const auto* key = qsql::get_if<qsql::Box<qsql::ForeignKeyConstraint>>(&option.option.kind);
        return key != nullptr && relations_.contains((*key)->foreign_table);
      });
    });
  }
  if (const auto* alter = qsql::get_if<qsql::Box<qsql::AlterTable>>(&statement.kind)) {
    return std::any_of((*alter)->operations.begin(), (*alter)->operations.end(),
                       [&](const qsql::AlterTableOperation& operation) {
                         const auto* add = qsql::get_if<qsql::AlterTableOperation::AddConstraint>(&operation.kind);
                         return add != nullptr && waits(add->constraint);
                       });
  }
  return false;
}

}  // namespace qlint
