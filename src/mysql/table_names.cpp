#include "mysql/table_names.h"

#include "ast/alter_table.h"
#include "ast/ast_statements.h"
#include "ast/create_index.h"
#include "ast/create_table.h"
#include "mysql/relation_names.h"
#include "mysql/requote.h"
#include "util/variant.h"

namespace qlint {

namespace {

void write_object_name(qsql::ObjectName& name, const RelationNames& names) {
  qsql::Ident* last = nullptr;
  for (qsql::ObjectNamePart& part : name.parts) {
    auto* ident = qsql::get_if<qsql::Ident>(&part.kind);
    if (ident == nullptr) continue;
    ident->quote_style = output_quote_style(ident->value);
    last = ident;
  }
  if (last != nullptr) *last = declared_table_spelling(*last, names);
}

void write_referenced_table(qsql::TableConstraint& constraint, const RelationNames& names) {
  if (auto* key = qsql::get_if<qsql::ForeignKeyConstraint>(&constraint.kind)) {
    write_object_name(key->foreign_table, names);
  }
}

void write_create_table(qsql::CreateTable& table, const RelationNames& names) {
  write_object_name(table.name, names);
  for (qsql::TableConstraint& constraint : table.constraints) write_referenced_table(constraint, names);
  for (qsql::ColumnDef& column : table.columns) {
    for (qsql::ColumnOptionDef& option : column.options) {
      if (auto* key = qsql::get_if<qsql::Box<qsql::ForeignKeyConstraint>>(&option.option.kind)) {
        write_object_name((*key)->foreign_table, names);
      }
    }
  }
}

void write_alter_table(qsql::AlterTable& alter, const RelationNames& names) {
  write_object_name(alter.name, names);
  for (qsql::AlterTableOperation& operation : alter.operations) {
    if (auto* add = qsql::get_if<qsql::AlterTableOperation::AddConstraint>(&operation.kind)) {
      write_referenced_table(add->constraint, names);
    }
  }
}

bool names_relations(qsql::ObjectType type) {
  return type == qsql::ObjectType::Table || type == qsql::ObjectType::View;
}

}  // namespace

std::string table_key(const qsql::ObjectName& name) {
  std::string key;
  for (const qsql::ObjectNamePart& part : name.parts) {
    if (!key.empty()) key += '.';
    if (const auto* ident = qsql::get_if<qsql::Ident>(&part.kind)) key += ident->value;
  }
  return key;
}

const qsql::Ident* last_name_part(const qsql::ObjectName& name) {
  for (auto part = name.parts.rbegin(); part != name.parts.rend(); ++part) {
    if (const auto* ident = qsql::get_if<qsql::Ident>(&part->kind)) return ident;
  }
  return nullptr;
}

std::string base_name_of(const qsql::ObjectName& name) {
  const qsql::Ident* last = last_name_part(name);
  return last == nullptr ? std::string() : last->value;
}

qsql::Ident declared_table_spelling(const qsql::Ident& name, const RelationNames& names) {
  std::string written = names.relation_name(name.value);
  std::optional<char> quote = output_quote_style(written);
  return qsql::Ident{std::move(written), quote, name.span};
}

void write_table_names(qsql::Statement& statement, const RelationNames& names) {
  if (auto* table = qsql::get_if<qsql::Box<qsql::CreateTable>>(&statement.kind)) {
    write_create_table(**table, names);
  } else if (auto* alter = qsql::get_if<qsql::Box<qsql::AlterTable>>(&statement.kind)) {
    write_alter_table(**alter, names);
  } else if (auto* index = qsql::get_if<qsql::Box<qsql::CreateIndex>>(&statement.kind)) {
    write_object_name((*index)->table_name, names);
  } else if (auto* view = qsql::get_if<qsql::Box<qsql::CreateView>>(&statement.kind)) {
    write_object_name((*view)->name, names);
  } else if (auto* drop = qsql::get_if<qsql::Box<qsql::Drop>>(&statement.kind)) {
    if (!names_relations((*drop)->object_type)) return;
    for (qsql::ObjectName& name : (*drop)->names) write_object_name(name, names);
  }
}

}  // namespace qlint
