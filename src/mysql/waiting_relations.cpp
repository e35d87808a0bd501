#include "mysql/waiting_relations.h"

#include <algorithm>

#include "ast/alter_table.h"
#include "ast/ast_statements.h"
#include "ast/constraint.h"
#include "ast/create_table.h"
#include "util/variant.h"

namespace qlint {

void WaitingRelations::record_created(const std::vector<qsql::Statement>& statements) {
  for (const qsql::Statement& statement : statements) {
    if (const auto* table = qsql::get_if<qsql::Box<qsql::CreateTable>>(&statement.kind)) {
      relations_.record(TableKey((*table)->name));
    } else if (const auto* view = qsql::get_if<qsql::Box<qsql::CreateView>>(&statement.kind)) {
      relations_.record(TableKey((*view)->name));
    }
  }
}

bool WaitingRelations::named_by(std::vector<qsql::Statement>& statements) const {
  return std::any_of(statements.begin(), statements.end(), [&](qsql::Statement& statement) {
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
