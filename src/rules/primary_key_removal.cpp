#include "rules/primary_key_removal.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "ast/ast_statements.h"
#include "rules/chunk_finding.h"
#include "rules/name_index.h"
#include "rules/name_match.h"
#include "rules/table_walk.h"

namespace qlint {

namespace {

struct PrimaryKeyRecord {
  // The normalized names under which the key can be dropped.
  std::vector<std::string> constraint_names;
  std::vector<std::string> key_columns;
};

bool contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The key a CREATE TABLE declares, as a table constraint or a column option;
// nothing when it declares none with a plain column.
std::optional<PrimaryKeyRecord> primary_key_of(const qsql::CreateTable& create, const std::string& table) {
  PrimaryKeyRecord record;
  for (const qsql::TableConstraint& constraint : create.constraints) {
    const auto* key = qsql::get_if<qsql::PrimaryKeyConstraint>(&constraint.kind);
    if (key == nullptr) continue;
    if (key->name) record.constraint_names.push_back(normalized_ident_name(*key->name));
    for (const qsql::IndexColumn& column : key->columns) {
      if (auto name = expr_identifier_normalized_name(column.column.expr)) record.key_columns.push_back(std::move(*name));
    }
  }
  for (const qsql::ColumnDef& column : create.columns) {
    for (const qsql::ColumnOptionDef& option : column.options) {
      const auto* key = qsql::get_if<qsql::Box<qsql::PrimaryKeyConstraint>>(&option.option.kind);
      if (key == nullptr) continue;
      record.key_columns.push_back(normalized_ident_name(column.name));
      if (option.name) {
        record.constraint_names.push_back(normalized_ident_name(**option.name));
      } else if ((*key)->name) {
        record.constraint_names.push_back(normalized_ident_name(*(*key)->name));
      }
    }
  }
  if (record.key_columns.empty()) return std::nullopt;
  // PostgreSQL's name for a key declared without one.
  if (record.constraint_names.empty()) record.constraint_names.push_back(fmt::format("{}_pkey", table));
  return record;
}

bool removes_key(const qsql::AlterTableOperation& operation, const PrimaryKeyRecord& key) {
  if (const auto* drop = qsql::get_if<qsql::AlterTableOperation::DropConstraint>(&operation.kind)) {
    return contains(key.constraint_names, normalized_ident_name(drop->name));
  }
  if (const auto* drop = qsql::get_if<qsql::AlterTableOperation::DropColumn>(&operation.kind)) {
    return std::any_of(drop->column_names.begin(), drop->column_names.end(),
                       [&](const qsql::Ident& column) { return contains(key.key_columns, normalized_ident_name(column)); });
  }
  return false;
}

// Whether an operation of the statement drops a constraint or a column: only
// such a statement can remove a key, and few of a dump's ALTER TABLEs do.
bool drops_anything(const qsql::AlterTable& alter) {
  return std::any_of(alter.operations.begin(), alter.operations.end(), [](const qsql::AlterTableOperation& operation) {
    return qsql::holds_alternative<qsql::AlterTableOperation::DropConstraint>(operation.kind) ||
           qsql::holds_alternative<qsql::AlterTableOperation::DropColumn>(operation.kind);
  });
}

// The names of the tables that an ALTER TABLE drops something of.
AskedNames tables_dropped_from(const std::vector<ParsedChunk>& chunks) {
  AskedNames tables;
  walk_tables(
      chunks,
      [&](const qsql::AlterTable& alter, const StatementChunk&) {
        if (!drops_anything(alter)) return;
        if (std::optional<NormalizedTableName> table = normalized_table_name(alter.name)) {
          tables.ask(table->table);
        }
      },
      [](const qsql::CreateTable&) {});
  return tables;
}

// The primary keys of the CREATE TABLE statements seen so far, of the tables
// asked about only.
class PrimaryKeys {
 public:
  explicit PrimaryKeys(AskedNames tables) : index_(std::move(tables)) {}

  void add(const qsql::CreateTable& create) {
    std::optional<NormalizedTableName> table = normalized_table_name(create.name);
    if (!table || !index_.indexes_table(table->table)) return;
    std::optional<PrimaryKeyRecord> key = primary_key_of(create, table->table);
    if (!key) return;
    index_.add(table->schema, name_key({table->table}), records_.size());
    records_.push_back(std::move(*key));
  }

  // The key of the latest CREATE TABLE of the name whose schema fits.
  const PrimaryKeyRecord* latest(const NormalizedTableName& table) const {
    const auto record = index_.latest(table.schema, name_key({table.table}));
    return record ? &records_[*record] : nullptr;
  }

 private:
  NameIndex index_;
  std::vector<PrimaryKeyRecord> records_;
};

void check_alter(const qsql::AlterTable& alter, const PrimaryKeys& keys, const StatementChunk& chunk,
                 std::vector<Diagnostic>& diagnostics) {
  if (!drops_anything(alter)) return;
  const std::optional<NormalizedTableName> table = normalized_table_name(alter.name);
  if (!table) return;
  const PrimaryKeyRecord* key = keys.latest(*table);
  if (key == nullptr) return;
  for (const qsql::AlterTableOperation& operation : alter.operations) {
    if (!removes_key(operation, *key)) continue;
    diagnostics.push_back(chunk_finding(RuleId::PrimaryKeyRemoval, chunk,
                                        "Removing a primary key is not supported in Quelvo.",
                                        "Keep the primary key, or create a replacement table with the desired key.",
                                        FixResult{FixResult::Unfixable{}}));
  }
}

}  // namespace

std::vector<Diagnostic> check_primary_key_removal(const std::vector<ParsedChunk>& chunks) {
  std::vector<Diagnostic> diagnostics;
  AskedNames tables = tables_dropped_from(chunks);
  if (tables.empty()) return diagnostics;
  PrimaryKeys keys(std::move(tables));
  walk_tables(
      chunks,
      [&](const qsql::AlterTable& alter, const StatementChunk& chunk) { check_alter(alter, keys, chunk, diagnostics); },
      [&](const qsql::CreateTable& create) { keys.add(create); });
  return diagnostics;
}

}  // namespace qlint
