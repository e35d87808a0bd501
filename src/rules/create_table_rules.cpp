#include "rules/cache_option.h"
#include "rules/create_table_rules.h"

#include <fmt/format.h>

#include <algorithm>

#include "ast/create_table.h"
#include "ast/sequence_options.h"
#include "rules/column_checks.h"
#include "rules/foreign_key_check.h"
#include "rules/known_tables.h"
#include "rules/rule_report.h"
#include "rules/sequence_checks.h"
#include "util/writer.h"

namespace qlint {

namespace {

void check_temporary(qsql::CreateTable& table, std::string_view statement_text,
                     std::vector<Diagnostic>& diagnostics) {
  if (!table.temporary) return;
  table.temporary = false;
  // GLOBAL and LOCAL only qualify TEMPORARY: left alone they do not read.
  table.global.reset();
  report(diagnostics, RuleId::TempTable, line_of_first(statement_text, {"temporary", "temp"}),
         "TEMPORARY tables are not supported in Quelvo.", "Use regular tables or application-level caching.",
         fixed_with_warning("Removed TEMPORARY keyword — the table is now persistent, shares one fixed name across "
                            "all sessions (concurrent sessions will collide), and is not auto-dropped. Give it a "
                            "unique name and drop it explicitly, or rewrite as a CTE/subquery."));
}

void check_partition_by(qsql::CreateTable& table, std::string_view statement_text,
                        std::vector<Diagnostic>& diagnostics) {
  if (!table.partition_by) return;
  table.partition_by.reset();
  report(diagnostics, RuleId::PartitionBy, line_of(statement_text, "partition by"),
         "PARTITION BY is not supported in Quelvo.", "Omit — Quelvo manages distribution automatically.",
         fixed_with_warning("Removed PARTITION BY clause"));
}

std::string parent_names(const std::vector<qsql::ObjectName>& parents) {
  std::string names;
  for (const qsql::ObjectName& parent : parents) {
    if (!names.empty()) names += ", ";
    names += fmt::format("`{}`", qsql::to_string(parent));
  }
  return names;
}

// The child keeps what it inherited: its parents' columns are declared on it.
// Without every parent's CREATE TABLE before it, the statement keeps its
// clause.
void check_inherits(qsql::CreateTable& table, std::string_view statement_text, std::vector<Diagnostic>& diagnostics,
                    const KnownTables* tables) {
  if (!table.inherits || table.inherits->empty()) return;
  const std::string parents = parent_names(*table.inherits);
  std::optional<std::vector<qsql::ColumnDef>> inherited =
      tables == nullptr ? std::nullopt : tables->of(*table.inherits);
  if (!inherited) {
    report(diagnostics, RuleId::Inherits, line_of(statement_text, "inherits"),
           "INHERITS clause is not supported in Quelvo.",
           fmt::format("Declare the columns inherited from {} on the table explicitly: the parent's CREATE TABLE "
                       "does not come earlier in this script, so they cannot be copied.",
                       parents),
           unfixable());
    return;
  }
  table.inherits.reset();
  declare_inherited_columns(table, std::move(*inherited));
  report(diagnostics, RuleId::Inherits, line_of(statement_text, "inherits"),
         "INHERITS clause is not supported in Quelvo.",
         "Flatten the table hierarchy or use application-layer inheritance patterns.",
         fixed_with_warning(fmt::format(
             "Removed INHERITS clause — the columns inherited from {} are declared on the table itself; it is no "
             "longer linked to its parent, so its rows no longer show in queries on the parent",
             parents)));
}

void check_as_query(const qsql::CreateTable& table, std::string_view statement_text,
                    std::vector<Diagnostic>& diagnostics) {
  if (!table.query) return;
  report(diagnostics, RuleId::CreateTableAs, line_of_first(statement_text, {"as select", "as\n", "as"}),
         "CREATE TABLE AS (SELECT ...) is not supported in Quelvo.",
         "Create the table with explicit column definitions, then INSERT INTO ... SELECT ....", unfixable());
}

// The option list of whichever form the options were written in; none for
// a table without options.
std::vector<qsql::SqlOption>* option_list(qsql::CreateTableOptions& options) {
  return qsql::visit(
      [](auto& form) -> std::vector<qsql::SqlOption>* {
        if constexpr (std::is_same_v<std::decay_t<decltype(form)>, qsql::CreateTableOptions::None>) {
          return nullptr;
        } else {
          return &form.options;
        }
      },
      options.kind);
}

void check_tablespace(qsql::CreateTable& table, std::string_view statement_text,
                      std::vector<Diagnostic>& diagnostics) {
  std::vector<qsql::SqlOption>* options = option_list(table.table_options);
  if (options == nullptr) return;
  const std::size_t removed = std::erase_if(*options, [](const qsql::SqlOption& option) {
    return qsql::holds_alternative<qsql::TablespaceOption>(option.kind);
  });
  if (removed == 0) return;
  report(diagnostics, RuleId::Tablespace, line_of(statement_text, "tablespace"),
         "TABLESPACE clause is not supported in Quelvo.",
         "Remove the TABLESPACE clause. Quelvo manages storage automatically.",
         fixed_with_warning("Removed TABLESPACE clause"));
}

void check_storage_parameters(qsql::CreateTable& table, std::string_view statement_text,
                              std::vector<Diagnostic>& diagnostics) {
  const std::vector<qsql::SqlOption>* options = option_list(table.table_options);
  if (options == nullptr || options->empty()) return;
  table.table_options = qsql::CreateTableOptions{qsql::CreateTableOptions::None{}};
  report(diagnostics, RuleId::UnsupportedCreateTableWithStorageParameters, line_of(statement_text, "with"),
         "CREATE TABLE WITH (...) storage parameters are not supported in Quelvo.",
         "Remove the WITH clause. Quelvo manages storage parameters automatically.",
         fixed_with_warning("Removed WITH (...) storage parameters — Quelvo manages storage automatically"));
}

void check_partition_of(const qsql::CreateTable& table, std::string_view statement_text,
                        std::vector<Diagnostic>& diagnostics) {
  if (!table.partition_of) return;
  report(diagnostics, RuleId::UnsupportedPartitionOf, line_of(statement_text, "partition of"),
         "CREATE TABLE ... PARTITION OF is not supported in Quelvo.",
         "Quelvo manages distribution automatically; create the table without PARTITION OF.", unfixable());
}

void check_on_commit(qsql::CreateTable& table, std::string_view statement_text,
                     std::vector<Diagnostic>& diagnostics) {
  if (!table.on_commit) return;
  table.on_commit.reset();
  report(diagnostics, RuleId::UnsupportedOnCommit, line_of(statement_text, "on commit"),
         "CREATE TABLE ... ON COMMIT is not supported in Quelvo.", "Remove the ON COMMIT clause.",
         fixed_with_warning("Removed ON COMMIT clause — temporary-table semantics are not preserved"));
}

}  // namespace

void check_create_table(qsql::CreateTable& table, std::string_view statement_text,
                        std::vector<Diagnostic>& diagnostics, const KnownTables* tables) {
  for (qsql::ColumnDef& column : table.columns) {
    check_column_defs(column, statement_text, diagnostics, /*in_alter_add_column=*/false);
  }
  for (qsql::TableConstraint& constraint : table.constraints) {
    if (auto* foreign_key = qsql::get_if<qsql::ForeignKeyConstraint>(&constraint.kind)) {
      check_foreign_key(*foreign_key, statement_text, diagnostics);
    }
  }
  check_temporary(table, statement_text, diagnostics);
  check_partition_by(table, statement_text, diagnostics);
  check_inherits(table, statement_text, diagnostics, tables);
  check_as_query(table, statement_text, diagnostics);
  check_tablespace(table, statement_text, diagnostics);
  check_storage_parameters(table, statement_text, diagnostics);
  check_partition_of(table, statement_text, diagnostics);
  check_on_commit(table, statement_text, diagnostics);
}

void add_missing_identity_caches(qsql::CreateTable& table, std::string_view statement_text,
                                 std::vector<Diagnostic>& diagnostics) {
  for (qsql::ColumnDef& column : table.columns) {
    for (qsql::ColumnOptionDef& option : column.options) {
      auto* generated = qsql::get_if<qsql::ColumnOption::Generated>(&option.option.kind);
      if (generated == nullptr || generated->generated_as == qsql::GeneratedAs::ExpStored) continue;
      if (generated->sequence_options && has_cache_option(*generated->sequence_options)) continue;
      add_identity_cache(generated->sequence_options, column.name,
                         line_of(statement_text, qsql::to_string(column.name)), diagnostics);
    }
  }
}

}  // namespace qlint
