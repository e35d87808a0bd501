#include "mysql/foreign_key_targets.h"

#include <cstdint>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "ast/alter_table.h"
#include "ast/ast_statements.h"
#include "ast/constraint.h"
#include "ast/create_table.h"
#include "mysql/database_section.h"
#include "mysql/identity_columns.h"
#include "mysql/requote.h"
#include "mysql/table_names.h"
#include "mysql/unwritten_columns.h"
#include "rules/mysql_translation.h"

namespace qlint {

namespace {

std::string column_list(const std::vector<qsql::Ident>& columns) {
  std::string list;
  for (const qsql::Ident& column : columns) list += (list.empty() ? "" : ", ") + column.value;
  return list;
}

// The foreign key's name in backticks, or its columns in parentheses.
std::string key_label(const qsql::Ident* name, const std::vector<qsql::Ident>& columns) {
  if (name) return "`" + name->value + "`";
  return "(" + column_list(columns) + ")";
}

// The database a key's table is named in when it is not the section's own:
// the output has no place for it. A name with a database never names a table
// of the section before any USE.
const qsql::Ident* other_database(const qsql::ObjectName& table, const DatabaseSection& section) {
  if (table.parts.size() != 2) return nullptr;
  const auto* database = qsql::get_if<qsql::Ident>(&table.parts.front().kind);
  return database != nullptr && database->value != section.database ? database : nullptr;
}

// The first column of the key, its own or one it references, that only an
// ALTER TABLE passed on untranslated makes, as "column `c` of table `t`
// (why)"; empty for none.
std::string first_unwritten_column(const qsql::ForeignKeyConstraint& key, const std::vector<qsql::Ident>& columns,
                                   const qsql::ObjectName& table, const UnwrittenColumns& unwritten) {
  const auto first_of = [&](const qsql::ObjectName& owner, const std::vector<qsql::Ident>& names) -> std::string {
    for (const qsql::Ident& column : names) {
      if (unwritten.contains(owner, column.value)) {
        return fmt::format("column `{}` of table `{}` ({})", column.value, base_name_of(owner), kUnwrittenColumn);
      }
    }
    return {};
  };
  const std::string own = first_of(table, columns);
  return own.empty() ? first_of(key.foreign_table, key.referred_columns) : own;
}

// Whether the key names no lost table, its own or the one it references,
// and no column the table PostgreSQL holds lacks; a finding when it does.
bool names_nothing_lost(const qsql::ForeignKeyConstraint& key, const qsql::Ident* name,
                        const std::vector<qsql::Ident>& columns, const qsql::ObjectName& table,
                        const DatabaseSection& section, std::vector<Diagnostic>& diagnostics) {
  const std::string what = fmt::format("Foreign key {} of table `{}`", key_label(name, columns), base_name_of(table));
  const qsql::ObjectName* lost = section.lost.contains(table)              ? &table
                                 : section.lost.contains(key.foreign_table) ? &key.foreign_table
                                                                            : nullptr;
  if (lost != nullptr) {
    diagnostics.push_back(left_out_with_lost_table(RuleId::ForeignKey, what, base_name_of(*lost)));
    return false;
  }
  const std::string unwritten = first_unwritten_column(key, columns, table, section.unwritten_columns);
  if (unwritten.empty()) return true;
  diagnostics.push_back(left_out_with_unwritten_column(what, unwritten));
  return false;
}

// Whether the key references a table of another database, which the output
// has no place for; a finding when it does.
bool references_other_database(const qsql::ForeignKeyConstraint& key, const qsql::Ident* name,
                               const std::vector<qsql::Ident>& columns, const qsql::ObjectName& table,
                               const DatabaseSection& section, std::vector<Diagnostic>& diagnostics) {
  const qsql::Ident* database = other_database(key.foreign_table, section);
  if (database == nullptr) return false;
  diagnostics.push_back(foreign_key_to_other_database(key_label(name, columns), base_name_of(table), section.database,
                                                      base_name_of(key.foreign_table), database->value));
  return true;
}

// As key_loads, for a key whose name and columns stand apart from it, as a
// column's REFERENCES option has them.
bool key_loads(const qsql::ForeignKeyConstraint& key, const qsql::Ident* name,
               const std::vector<qsql::Ident>& columns, const qsql::ObjectName& table,
               const DatabaseSection& section, std::vector<Diagnostic>& diagnostics) {
  if (!names_nothing_lost(key, name, columns, table, section, diagnostics)) return false;
  if (references_other_database(key, name, columns, table, section, diagnostics)) return false;
  if (section.records.accepts_key(key.foreign_table, key.referred_columns)) return true;
  if (const std::string* index = section.records.unique_index_on(key.foreign_table, key.referred_columns)) {
    diagnostics.push_back(foreign_key_over_async_index(key_label(name, columns), base_name_of(table),
                                                       base_name_of(key.foreign_table),
                                                       column_list(key.referred_columns), *index));
    return false;
  }
  diagnostics.push_back(foreign_key_without_unique_target(key_label(name, columns), base_name_of(table),
                                                          base_name_of(key.foreign_table),
                                                          column_list(key.referred_columns)));
  return false;
}

}  // namespace

bool key_loads(const qsql::ForeignKeyConstraint& key, const qsql::ObjectName& table, const DatabaseSection& section,
               std::vector<Diagnostic>& diagnostics) {
  return key_loads(key, key.name ? &*key.name : nullptr, key.columns, table, section, diagnostics);
}

bool references_standing_table(const qsql::ForeignKeyConstraint& key, const qsql::ObjectName& table,
                               const DatabaseSection& section, std::vector<Diagnostic>& diagnostics) {
  if (key.foreign_table.parts.size() != 1 || section.records.stands(key.foreign_table)) return true;
  diagnostics.push_back(foreign_key_to_missing_table(key_label(key.name ? &*key.name : nullptr, key.columns),
                                                     base_name_of(table), base_name_of(key.foreign_table)));
  return false;
}

void defer_keys_not_yet_loadable(qsql::CreateTable& table, DatabaseSection& section, std::uint64_t line,
                                 std::vector<Diagnostic>& diagnostics) {
  std::erase_if(table.constraints, [&](qsql::TableConstraint& constraint) {
    const auto* key = qsql::get_if<qsql::ForeignKeyConstraint>(&constraint.kind);
    if (key == nullptr) return false;
    if (!names_nothing_lost(*key, key->name ? &*key->name : nullptr, key->columns, table.name, section,
                             diagnostics)) {
      return true;
    }
    if (section.records.accepts_key(key->foreign_table, key->referred_columns)) return false;
    section.foreign_keys.defer_key(table.name, std::move(constraint), line);
    return true;
  });
  // A column's REFERENCES is judged as it stands: InnoDB ignores the option,
  // and no later statement of the file is read for a key it may reference.
  for (qsql::ColumnDef& column : table.columns) {
    std::erase_if(column.options, [&](const qsql::ColumnOptionDef& option) {
      const auto* key = qsql::get_if<qsql::Box<qsql::ForeignKeyConstraint>>(&option.option.kind);
      if (key == nullptr) return false;
      const qsql::Ident* name = option.name ? &**option.name : nullptr;
      return !key_loads(**key, name, {column.name}, table.name, section, diagnostics);
    });
  }
}

void adjust_added_foreign_keys(qsql::AlterTable& alter, DatabaseSection& section, std::uint64_t line,
                               std::vector<Diagnostic>& diagnostics) {
  std::erase_if(alter.operations, [&](qsql::AlterTableOperation& operation) {
    auto* add = qsql::get_if<qsql::AlterTableOperation::AddConstraint>(&operation.kind);
    auto* key = add == nullptr ? nullptr : qsql::get_if<qsql::ForeignKeyConstraint>(&add->constraint.kind);
    if (key == nullptr) return false;
    const qsql::Ident* name = key->name ? &*key->name : nullptr;
    if (!names_nothing_lost(*key, name, key->columns, alter.name, section, diagnostics) ||
        references_other_database(*key, name, key->columns, alter.name, section, diagnostics)) {
      return true;
    }
    // PostgreSQL refuses a second key of a name its table holds.
    if (key->name && section.records.holds_undropped_key(alter.name, key->name->value)) {
      diagnostics.push_back(foreign_key_still_standing(key->name->value, base_name_of(alter.name)));
      return true;
    }
    for (qsql::Ident& column : key->columns) section.records.respell(alter.name, column);
    for (qsql::Ident& column : key->referred_columns) section.records.respell(key->foreign_table, column);
    if (section.records.accepts_key(key->foreign_table, key->referred_columns)) return false;
    section.foreign_keys.defer_key(alter.name, std::move(add->constraint), line);
    return true;
  });
}

}  // namespace qlint
