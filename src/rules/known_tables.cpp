#include "rules/known_tables.h"

#include <algorithm>

#include "ast/ast_statements.h"
#include "rules/name_match.h"
#include "text/psql_script.h"

namespace qlint {

namespace {

// A child does not inherit its parent's keys.
bool is_inherited(const qsql::ColumnOptionDef& option) {
  return !qsql::holds_alternative<qsql::Box<qsql::PrimaryKeyConstraint>>(option.option.kind) &&
         !qsql::holds_alternative<qsql::Box<qsql::UniqueConstraint>>(option.option.kind) &&
         !qsql::holds_alternative<qsql::Box<qsql::ForeignKeyConstraint>>(option.option.kind);
}

bool has_column(const std::vector<qsql::ColumnDef>& columns, const std::string& name) {
  return std::any_of(columns.begin(), columns.end(),
                     [&](const qsql::ColumnDef& column) { return normalized_ident_name(column.name) == name; });
}

bool has_option_like(const qsql::ColumnDef& column, const qsql::ColumnOptionDef& wanted) {
  return std::any_of(column.options.begin(), column.options.end(), [&](const qsql::ColumnOptionDef& option) {
    return option.option.kind.index() == wanted.option.kind.index();
  });
}

}  // namespace

KnownTables::KnownTables() = default;
KnownTables::~KnownTables() = default;

void KnownTables::add(const qsql::CreateTable& table) {
  std::optional<NormalizedTableName> name = normalized_table_name(table.name);
  if (!name) return;
  by_name_.add(name->schema, name_key({name->table}), tables_.size());
  tables_.push_back(&table.columns);
}

void KnownTables::clear() {
  tables_.clear();
  by_name_ = NameIndex();
}

const std::vector<qsql::ColumnDef>* KnownTables::columns_of(const qsql::ObjectName& table) const {
  asked_ = true;
  std::optional<NormalizedTableName> name = normalized_table_name(table);
  if (!name) return nullptr;
  const std::optional<std::size_t> found = by_name_.latest(name->schema, name_key({name->table}));
  return found ? tables_[*found] : nullptr;
}

std::optional<std::vector<qsql::ColumnDef>> KnownTables::of(const std::vector<qsql::ObjectName>& parents) const {
  std::vector<qsql::ColumnDef> inherited;
  for (const qsql::ObjectName& parent : parents) {
    const std::vector<qsql::ColumnDef>* columns = columns_of(parent);
    if (columns == nullptr) return std::nullopt;
    for (const qsql::ColumnDef& column : *columns) {
      if (has_column(inherited, normalized_ident_name(column.name))) continue;
      qsql::ColumnDef copy = column;
      std::erase_if(copy.options, [](const qsql::ColumnOptionDef& option) { return !is_inherited(option); });
      inherited.push_back(std::move(copy));
    }
  }
  return inherited;
}

void record_tables(const StatementChunk& chunk, const std::vector<qsql::Statement>& statements,
                   KnownTables& tables) {
  if (chunk.meta_command && is_connect_command(chunk.text)) tables.clear();
  for (const qsql::Statement& statement : statements) {
    if (const auto* table = qsql::get_if<qsql::Box<qsql::CreateTable>>(&statement.kind)) tables.add(**table);
  }
}

void declare_inherited_columns(qsql::CreateTable& child, std::vector<qsql::ColumnDef> inherited) {
  std::vector<qsql::ColumnDef> own;
  for (qsql::ColumnDef& column : child.columns) {
    const std::string name = normalized_ident_name(column.name);
    auto same = std::find_if(inherited.begin(), inherited.end(), [&](const qsql::ColumnDef& parent_column) {
      return normalized_ident_name(parent_column.name) == name;
    });
    if (same == inherited.end()) {
      own.push_back(std::move(column));
      continue;
    }
    // The child's own definition wins; it keeps the parent's NOT NULL and,
    // without a default of its own, the parent's default.
    for (const qsql::ColumnOptionDef& option : same->options) {
      const bool not_null = qsql::holds_alternative<qsql::ColumnOption::NotNull>(option.option.kind);
      const bool default_ = qsql::holds_alternative<qsql::ColumnOption::Default>(option.option.kind);
      if ((not_null || default_) && !has_option_like(column, option)) column.options.push_back(option);
    }
    *same = std::move(column);
  }
  for (qsql::ColumnDef& column : own) inherited.push_back(std::move(column));
  child.columns = std::move(inherited);
}

}  // namespace qlint
