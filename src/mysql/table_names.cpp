/*
 * Finds the table and view names inside a statement and edits them in place, to spell them for
 * PostgreSQL or to take off the database's own name. One walk, visit_table_names, knows where each
 * kind of statement holds its names and hands them to two callbacks: one for the statement's own
 * names, one for those its foreign keys reference. The functions below differ in which callbacks
 * they fill. The target of a RENAME is outside that walk and is reached separately.
 */
#include "mysql/table_names.h"

#include <functional>

#include "ast/alter_table.h"
#include "ast/ast_statements.h"
#include "ast/create_index.h"
#include "ast/create_table.h"
#include "mysql/name_model.h"
#include "mysql/relation_names.h"
#include "util/variant.h"

namespace qlint {

namespace {

// Calls `visit` with the names of the table or view the statement creates,
// changes, indexes or drops, and with the names its foreign keys
// reference (`referenced`).
template <typename Own, typename Referenced>
void visit_table_names(qsql::Statement& statement, const Own& own, const Referenced& referenced) {
  // Shared by CREATE TABLE and ALTER TABLE, whose constraints have the same type; one that is no
  // foreign key is passed over.
  const auto key_of = [&](qsql::TableConstraint& constraint) {
    if (auto* key = qsql::get_if<qsql::ForeignKeyConstraint>(&constraint.kind)) referenced(key->foreign_table);
  };
  if (auto* table = qsql::get_if<qsql::Box<qsql::CreateTable>>(&statement.kind)) {
    own((*table)->name);
    for (qsql::TableConstraint& constraint : (*table)->constraints) key_of(constraint);
    // A foreign key may also be written on a column, as REFERENCES after its type, and is then
    // among the column's options and not the table's constraints.
    for (qsql::ColumnDef& column : (*table)->columns) {
      for (qsql::ColumnOptionDef& option : column.options) {
        if (auto* key = qsql::get_if<qsql::Box<qsql::ForeignKeyConstraint>>(&option.option.kind)) {
          referenced((*key)->foreign_table);
        }
      }
    }
  } else if (auto* alter = qsql::get_if<qsql::Box<qsql::AlterTable>>(&statement.kind)) {
    own((*alter)->name);
    for (qsql::AlterTableOperation& operation : (*alter)->operations) {
      if (auto* add = qsql::get_if<qsql::AlterTableOperation::AddConstraint>(&operation.kind)) {
        key_of(add->constraint);
      }
    }
  } else if (auto* index = qsql::get_if<qsql::Box<qsql::CreateIndex>>(&statement.kind)) {
    own((*index)->table_name);
  } else if (auto* view = qsql::get_if<qsql::Box<qsql::CreateView>>(&statement.kind)) {
    own((*view)->name);
  } else if (auto* drop = qsql::get_if<qsql::Box<qsql::Drop>>(&statement.kind)) {
    // A DROP of anything else, such as an index, names no table or view, so its names must not be
    // rewritten as one.
    if ((*drop)->object_type != qsql::ObjectType::Table && (*drop)->object_type != qsql::ObjectType::View) return;
    for (qsql::ObjectName& name : (*drop)->names) own(name);
  }
}

// Calls `visit` with each table and view name the statement holds.
template <typename Visit>
void for_each_table_name(qsql::Statement& statement, const Visit& visit) {
  visit_table_names(statement, visit, visit);
}

}  // namespace

// Searched from the end, so `shop`.`orders` gives orders. Null where no part is an identifier;
// otherwise the pointer is into `name` and lasts as long as that part.
const qsql::Ident* last_name_part(const qsql::ObjectName& name) {
  for (auto part = name.parts.rbegin(); part != name.parts.rend(); ++part) {
    if (const auto* ident = qsql::get_if<qsql::Ident>(&part->kind)) return ident;
  }
  return nullptr;
}

const qsql::ObjectName* new_table_name(const qsql::AlterTableOperation& operation) {
  const auto* renamed = qsql::get_if<qsql::AlterTableOperation::RenameTable>(&operation.kind);
  if (renamed == nullptr) return nullptr;
  if (const auto* as = qsql::get_if<qsql::RenameTableNameKind::As>(&renamed->table_name.kind)) return &as->name;
  // Once As is ruled out the target has to be To, since get, unlike get_if, does not allow for
  // another kind.
  return &qsql::get<qsql::RenameTableNameKind::To>(renamed->table_name.kind).name;
}

std::string base_name_of(const qsql::ObjectName& name) {
  const qsql::Ident* last = last_name_part(name);
  // An empty string stands for a name without an identifier part, so a caller need not check for
  // null.
  return last == nullptr ? std::string() : last->value;
}

qsql::Ident declared_table_spelling(const qsql::Ident& name, const RelationNames& names) {
  // The name is looked up by its TableKey, and the span of the original goes with the new
  // spelling.
  return postgres_spelling(names.relation_name(TableKey(name.value)), name.span);
}

void write_table_name(qsql::ObjectName& name, const RelationNames& names) {
  qsql::Ident* last = nullptr;
  for (qsql::ObjectNamePart& part : name.parts) {
    auto* ident = qsql::get_if<qsql::Ident>(&part.kind);
    if (ident == nullptr) continue;
    *ident = postgres_spelling(std::move(ident->value), ident->span);
    last = ident;
  }
  // Only the table's own part is looked up among the relation names; a qualifier before it gets
  // its spelling in the loop alone. This waits until the loop has ended, as only then is the last
  // identifier known.
  if (last != nullptr) *last = declared_table_spelling(*last, names);
}

void write_table_names(qsql::Statement& statement, const RelationNames& names) {
  for_each_table_name(statement, [&](qsql::ObjectName& name) { write_table_name(name, names); });
}

void drop_own_database(qsql::ObjectName& name, std::string_view database) {
  // With database shop, shop.orders becomes orders, while archive.orders and a name of one or
  // three parts stay as they are. A second call changes nothing, since one part is left.
  if (name.parts.size() != 2) return;
  const auto* first = qsql::get_if<qsql::Ident>(&name.parts.front().kind);
  // The comparison is exact, so a qualifier that differs in case is kept.
  if (first != nullptr && first->value == database) name.parts.erase(name.parts.begin());
}

void drop_own_database(qsql::Statement& statement, std::string_view database) {
  for_each_table_name(statement, [&](qsql::ObjectName& name) { drop_own_database(name, database); });
  // PostgreSQL reads a qualified RENAME TO target as no name at all.
  if (auto* alter = qsql::get_if<qsql::Box<qsql::AlterTable>>(&statement.kind)) {
    // The walk above visits only the altered table and its foreign keys, so each RENAME target is
    // handled here, in either of its two forms.
    for (qsql::AlterTableOperation& operation : (*alter)->operations) {
      auto* renamed = qsql::get_if<qsql::AlterTableOperation::RenameTable>(&operation.kind);
      if (renamed == nullptr) continue;
      if (auto* as = qsql::get_if<qsql::RenameTableNameKind::As>(&renamed->table_name.kind)) {
        drop_own_database(as->name, database);
      } else if (auto* to = qsql::get_if<qsql::RenameTableNameKind::To>(&renamed->table_name.kind)) {
        drop_own_database(to->name, database);
      }
    }
  }
}

void for_each_own_table_name(qsql::Statement& statement, const std::function<void(qsql::ObjectName&)>& visit) {
  // The empty callback drops the referenced names. A table whose foreign key points to itself is
  // still visited once, by its own name.
  visit_table_names(statement, visit, [](qsql::ObjectName&) {});
}

void for_each_referenced_table_name(qsql::Statement& statement,
                                    const std::function<void(qsql::ObjectName&)>& visit) {
  // Only CREATE TABLE and ALTER TABLE hold foreign keys in this walk; for other statements `visit`
  // is not called.
  visit_table_names(statement, [](qsql::ObjectName&) {}, visit);
}

}  // namespace qlint
