/*
 * Finds columns that an ALTER TABLE turns into identity columns although their CREATE TABLE did
 * not make them BIGINT and NOT NULL. The chunks are walked twice: first to collect the names of
 * the columns altered this way, then to record the definitions of just those columns and check
 * each ALTER against them. A look-up sees only the definitions added before it, so the result
 * depends on the order of the second walk. The records point into the parsed chunks, which must
 * stay unchanged meanwhile.
 */
#include "rules/identity_column_checks.h"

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

struct ColumnRecord {
  // Borrowed from the parsed CREATE TABLE, not owned.
  const qsql::DataType* data_type = nullptr;
  // True for an explicit NOT NULL and for a primary key, inline or as a table constraint.
  bool not_null = false;
};

// The plain column names of the table's PRIMARY KEY constraints.
std::vector<std::string> table_key_columns(const qsql::CreateTable& create) {
  std::vector<std::string> names;
  for (const qsql::TableConstraint& constraint : create.constraints) {
    const auto* key = qsql::get_if<qsql::PrimaryKeyConstraint>(&constraint.kind);
    if (key == nullptr) continue;
    for (const qsql::IndexColumn& column : key->columns) {
      // A key entry that is no plain identifier is passed over.
      if (auto name = expr_identifier_normalized_name(column.column.expr)) names.push_back(std::move(*name));
    }
  }
  return names;
}

// An inline PRIMARY KEY counts as well, because PostgreSQL makes key columns NOT NULL.
bool has_not_null_option(const qsql::ColumnDef& column) {
  return std::any_of(column.options.begin(), column.options.end(), [](const qsql::ColumnOptionDef& option) {
    return qsql::holds_alternative<qsql::ColumnOption::NotNull>(option.option.kind) ||
           qsql::holds_alternative<qsql::Box<qsql::PrimaryKeyConstraint>>(option.option.kind);
  });
}

// The columns of the CREATE TABLE statements seen so far; a look-up finds the
// latest definition of a column.
class ColumnDefinitions {
 public:
  // Only the columns that ALTER COLUMN ... ADD GENERATED statements name are
  // indexed.
  explicit ColumnDefinitions(AskedNames added) : index_(std::move(added)) {}

  void add(const qsql::CreateTable& create) {
    std::optional<NormalizedTableName> table = normalized_table_name(create.name);
    // Tests the table first, so that no key columns are gathered for a table the index has no use
    // for.
    if (!table || !index_.indexes_table(table->table)) return;
    const std::vector<std::string> key_columns = table_key_columns(create);
    for (const qsql::ColumnDef& column : create.columns) {
      std::string name = normalized_ident_name(column.name);
      std::string key = name_key({table->table, name});
      if (!index_.indexes(key)) continue;
      const bool in_key = std::find(key_columns.begin(), key_columns.end(), name) != key_columns.end();
      // The index stores the position the record is about to take, so this must come before the
      // push_back.
      index_.add(table->schema, key, records_.size());
      // For example, `id integer` with PRIMARY KEY (id) gives not_null true, and later a finding
      // for its type alone.
      records_.push_back(ColumnRecord{&column.data_type, in_key || has_not_null_option(column)});
    }
  }

  // Null when no definition was recorded. The pointer is into a vector, so a later add() may
  // invalidate it.
  const ColumnRecord* latest(const NormalizedTableName& table, const std::string& column) const {
    const auto record = index_.latest(table.schema, name_key({table.table, column}));
    return record ? &records_[*record] : nullptr;
  }

 private:
  NameIndex index_;
  std::vector<ColumnRecord> records_;
};

// INT8 and BIGINT are separate alternatives in the tree, though PostgreSQL treats them as one
// type.
bool is_bigint(const qsql::DataType& type) {
  return qsql::holds_alternative<qsql::DataType::Int8>(type.kind) ||
         qsql::holds_alternative<qsql::DataType::BigInt>(type.kind);
}

// The two tests are independent: a nullable integer column draws two findings.
void check_added_identity(const ColumnRecord& record, const std::string& column, const StatementChunk& chunk,
                          std::vector<Diagnostic>& diagnostics) {
  if (!is_bigint(*record.data_type)) {
    diagnostics.push_back(chunk_finding(
        RuleId::IdentityType, chunk,
        fmt::format("Identity column `{}` must use BIGINT type in Quelvo. Found: {}.", column,
                    qsql::to_string(*record.data_type)),
        "Change the target column to BIGINT before adding the identity property.", FixResult{FixResult::Unfixable{}}));
  }
  if (!record.not_null) {
    diagnostics.push_back(chunk_finding(
        RuleId::IdentityNotNull, chunk,
        fmt::format("Identity column `{}` must be NOT NULL before adding the identity property in Quelvo.", column),
        "Define the column as BIGINT NOT NULL at table creation time.", FixResult{FixResult::Unfixable{}}));
  }
}

// Calls `on_column` with the table and the column name of each ALTER COLUMN
// ... ADD GENERATED of the statement. The table's name is read only for
// such a statement: few of a dump's ALTER TABLEs are.
template <class OnColumn>
void for_each_added_identity(const qsql::AlterTable& alter, const OnColumn& on_column) {
  std::optional<NormalizedTableName> table;
  for (const qsql::AlterTableOperation& operation : alter.operations) {
    const auto* column = qsql::get_if<qsql::AlterTableOperation::AlterColumn>(&operation.kind);
    if (column == nullptr || !qsql::holds_alternative<qsql::AlterColumnOperation::AddGenerated>(column->op.kind)) {
      continue;
    }
    if (!table) table = normalized_table_name(alter.name);
    // The table's name is the same for the operations still to come, so one that cannot be
    // normalized ends the walk.
    if (!table) return;
    on_column(*table, normalized_ident_name(column->column_name));
  }
}

void check_alter(const qsql::AlterTable& alter, const ColumnDefinitions& columns, const StatementChunk& chunk,
                 std::vector<Diagnostic>& diagnostics) {
  for_each_added_identity(alter, [&](const NormalizedTableName& table, const std::string& name) {
    // A column with no recorded definition gives no finding, as there is nothing to compare.
    if (const ColumnRecord* record = columns.latest(table, name)) check_added_identity(*record, name, chunk, diagnostics);
  });
}

// Goes through for_each_added_identity as check_alter does, so the names asked for here are built
// the same way as the names looked up later.
AskedNames added_identities(const std::vector<ParsedChunk>& chunks) {
  AskedNames added;
  walk_tables(
      chunks,
      [&](const qsql::AlterTable& alter, const StatementChunk&) {
        for_each_added_identity(alter, [&](const NormalizedTableName& table, const std::string& name) {
          added.ask(table.table, name);
        });
      },
      [](const qsql::CreateTable&) {});
  return added;
}

}  // namespace

std::vector<Diagnostic> check_identity_columns(const std::vector<ParsedChunk>& chunks) {
  std::vector<Diagnostic> diagnostics;
  AskedNames added = added_identities(chunks);
  // Without such an ALTER there is nothing to check, and the second walk is skipped.
  if (added.empty()) return diagnostics;
  ColumnDefinitions columns(std::move(added));
  // An ALTER is judged by the CREATE TABLEs handed over before it; one that comes later in the
  // walk does not count.
  walk_tables(
      chunks,
      [&](const qsql::AlterTable& alter, const StatementChunk& chunk) { check_alter(alter, columns, chunk, diagnostics); },
      [&](const qsql::CreateTable& create) { columns.add(create); });
  return diagnostics;
}

}  // namespace qlint
