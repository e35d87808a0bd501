#include "mysql/foreign_key_targets.h"

#include <string>

#include "ast/alter_table.h"
#include "ast/ast_statements.h"
#include "ast/constraint.h"
#include "mysql/database_section.h"
#include "mysql/identity_columns.h"
#include "mysql/requote.h"
#include "rules/mysql_translation.h"

namespace qlint {

namespace {

// The foreign key's name in backticks, or its columns in parentheses.
std::string key_label(const qsql::ForeignKeyConstraint& key) {
  if (key.name) return "`" + key.name->value + "`";
  std::string columns;
  for (const qsql::Ident& column : key.columns) columns += (columns.empty() ? "(" : ", ") + column.value;
  return columns + ")";
}

std::string column_list(const std::vector<qsql::Ident>& columns) {
  std::string list;
  for (const qsql::Ident& column : columns) list += (list.empty() ? "" : ", ") + column.value;
  return list;
}

}  // namespace

bool key_loads(const qsql::ForeignKeyConstraint& key, const qsql::ObjectName& table, const DatabaseSection& section,
               std::vector<Diagnostic>& diagnostics) {
  if (section.tables.accepts_key(key.foreign_table, key.referred_columns)) return true;
  diagnostics.push_back(foreign_key_without_unique_target(key_label(key), base_name_of(table),
                                                          base_name_of(key.foreign_table),
                                                          column_list(key.referred_columns)));
  return false;
}

void defer_keys_not_yet_loadable(qsql::CreateTable& table, DatabaseSection& section, std::uint64_t line) {
  std::erase_if(table.constraints, [&](qsql::TableConstraint& constraint) {
    const auto* key = qsql::get_if<qsql::ForeignKeyConstraint>(&constraint.kind);
    if (key == nullptr || section.tables.accepts_key(key->foreign_table, key->referred_columns)) return false;
    section.foreign_keys.defer_key(table.name, std::move(constraint), line);
    return true;
  });
}

void adjust_added_foreign_keys(qsql::AlterTable& alter, DatabaseSection& section, std::uint64_t line) {
  qsql::ObjectName written = alter.name;
  quote_bare_reserved_words(written);
  std::erase_if(alter.operations, [&](qsql::AlterTableOperation& operation) {
    auto* add = qsql::get_if<qsql::AlterTableOperation::AddConstraint>(&operation.kind);
    auto* key = add == nullptr ? nullptr : qsql::get_if<qsql::ForeignKeyConstraint>(&add->constraint.kind);
    if (key == nullptr) return false;
    for (qsql::Ident& column : key->columns) section.tables.respell(alter.name, column);
    for (qsql::Ident& column : key->referred_columns) section.tables.respell(key->foreign_table, column);
    const bool loadable = section.tables.accepts_key(key->foreign_table, key->referred_columns);
    quote_bare_reserved_words(key->foreign_table);
    if (loadable) return false;
    section.foreign_keys.defer_key(written, std::move(add->constraint), line);
    return true;
  });
  alter.name = std::move(written);
}

}  // namespace qlint
