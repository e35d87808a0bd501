/*
 * Chooses the database section that reads a batch of statements, by the first of the tables they
 * name as their own. One pass takes that name's database and notes the first later name whose
 * database differs. If the choice is not the current database, a second pass writes the current
 * one before each unqualified table a view reads, so that the name keeps its meaning in the other
 * section.
 */
#include "mysql/statement_database.h"

#include <algorithm>
#include <utility>

#include "ast/alter_table.h"
#include "ast/ast_statements.h"
#include "ast/view_ddl.h"
#include "mysql/name_model.h"
#include "mysql/table_names.h"
#include "mysql/view_read_names.h"
#include "util/variant.h"

namespace qlint {

namespace {

// Only a name of exactly two parts with an identifier in front gives its own database; others fall
// to the current one.
DatabaseTable database_table(const qsql::ObjectName& name, std::string_view current) {
  DatabaseTable named{base_name_of(name), std::string(current)};
  if (name.parts.size() == 2) {
    if (const auto* database = qsql::get_if<qsql::Ident>(&name.parts.front().kind)) named.database = database->value;
  }
  return named;
}

// Calls `visit` with the names of every table the statement creates,
// changes, indexes, renames or drops.
template <typename Visit>
void for_each_own_name(qsql::Statement& statement, const Visit& visit) {
  for_each_own_table_name(statement, visit);
  if (auto* alter = qsql::get_if<qsql::Box<qsql::AlterTable>>(&statement.kind)) {
    for (const qsql::AlterTableOperation& operation : (*alter)->operations) {
      if (const qsql::ObjectName* renamed = new_table_name(operation)) visit(*renamed);
    }
  }
}

}  // namespace

SectionChoice read_in_section(std::vector<qsql::Statement>& statements, std::string_view current) {
  SectionChoice choice{std::string(current), std::nullopt};
  std::optional<DatabaseTable> first;
  for (qsql::Statement& statement : statements) {
    for_each_own_name(statement, [&](const qsql::ObjectName& name) {
      DatabaseTable named = database_table(name, current);
      if (!first) {
        choice.database = named.database;
        first = std::move(named);
      } else if (named.database != first->database && !choice.across) {
        choice.across.emplace(*first, std::move(named));
      }
    });
  }
  // Past this line the choice differs from the current database, which only a visited name can
  // cause, so first holds a value below.
  if (choice.database == current) return choice;
  // A view reads a name without a database in the database in use; a
  // foreign key, in the database of its own table, which MySQL reads it in.
  for (qsql::Statement& statement : statements) {
    auto* view = qsql::get_if<qsql::Box<qsql::CreateView>>(&statement.kind);
    if (view == nullptr) continue;
    for (qsql::ObjectName* name : tables_read_by(*(*view)->query)) {
      if (name->parts.size() != 1) continue;
      // An empty name cannot be written as a qualifier, so the pair is reported through across
      // instead, unless an earlier pair is there.
      if (current.empty()) {
        if (!choice.across) choice.across.emplace(*first, DatabaseTable{base_name_of(*name), {}});
        continue;
      }
      name->parts.insert(name->parts.begin(), qsql::ObjectNamePart{qsql::Ident{std::string(current), '`', {}}});
    }
  }
  return choice;
}

// A key "db.t" gives "db"; "t" alone gives the current database.
std::string database_of_created_key(std::string_view key, std::string_view current) {
  const std::size_t dot = key.find('.');
  return std::string(dot == std::string_view::npos ? current : key.substr(0, dot));
}

}  // namespace qlint
