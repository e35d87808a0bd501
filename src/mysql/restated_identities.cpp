#include "mysql/restated_identities.h"

#include <algorithm>
#include <utility>

#include "ast/alter_table.h"
#include "ast/ast_statements.h"
#include "ast/create_table.h"
#include "ast/table_options.h"
#include "mysql/auto_increment.h"
#include "mysql/identity_columns.h"
#include "util/ascii.h"
#include "util/variant.h"

namespace qlint {

namespace {

// A MODIFY that moves the column (FIRST, AFTER) does more than restate it.
bool gives_auto_increment(const qsql::AlterTableOperation::ModifyColumn& modify) {
  return !modify.column_position && std::any_of(modify.options.begin(), modify.options.end(), is_auto_increment_marker);
}

bool is_key_option(const qsql::ColumnOption& option) {
  return qsql::holds_alternative<qsql::Box<qsql::PrimaryKeyConstraint>>(option.kind) ||
         qsql::holds_alternative<qsql::Box<qsql::UniqueConstraint>>(option.kind) ||
         qsql::holds_alternative<qsql::Box<qsql::ForeignKeyConstraint>>(option.kind) ||
         qsql::holds_alternative<qsql::CheckConstraint>(option.kind);
}

// The seed goes first among the table's options, where it is looked for.
void seed_table(qsql::CreateTableOptions& options, const qsql::ValueWithSpan& seed) {
  qsql::SqlOption option{qsql::SqlOption::KeyValue{qsql::Ident{"AUTO_INCREMENT", std::nullopt, {}}, qsql::Expr{seed}}};
  if (auto* plain = qsql::get_if<qsql::CreateTableOptions::Plain>(&options.kind)) {
    plain->options.insert(plain->options.begin(), std::move(option));
  } else {
    std::vector<qsql::SqlOption> list;
    list.push_back(std::move(option));
    options.kind = qsql::CreateTableOptions::Plain{std::move(list)};
  }
}

}  // namespace

std::vector<RestatedIdentity> restated_identities(const qsql::AlterTable& alter) {
  std::optional<qsql::ValueWithSpan> seed;
  for (const qsql::AlterTableOperation& operation : alter.operations) {
    const auto* number = qsql::get_if<qsql::AlterTableOperation::AutoIncrement>(&operation.kind);
    if (number != nullptr) seed = number->value;
  }
  std::vector<RestatedIdentity> restated;
  for (const qsql::AlterTableOperation& operation : alter.operations) {
    const auto* modify = qsql::get_if<qsql::AlterTableOperation::ModifyColumn>(&operation.kind);
    if (modify == nullptr || !gives_auto_increment(*modify)) continue;
    qsql::ColumnDef column{modify->col_name, modify->data_type, {}};
    for (const qsql::ColumnOption& option : modify->options) column.options.push_back({std::nullopt, option});
    restated.push_back(RestatedIdentity{std::move(column), seed});
  }
  return restated;
}

void drop_restatement(qsql::AlterTable& alter, std::string_view column) {
  std::erase_if(alter.operations, [&](const qsql::AlterTableOperation& operation) {
    const auto* modify = qsql::get_if<qsql::AlterTableOperation::ModifyColumn>(&operation.kind);
    return qsql::holds_alternative<qsql::AlterTableOperation::AutoIncrement>(operation.kind) ||
           (modify != nullptr && qsql::ascii_eq_ignore_case(modify->col_name.value, column));
  });
}

bool fold_restatement(qsql::CreateTable& table, const RestatedIdentity& restated) {
  const auto declared = std::find_if(table.columns.begin(), table.columns.end(), [&](const qsql::ColumnDef& column) {
    return qsql::ascii_eq_ignore_case(column.name.value, restated.column.name.value);
  });
  if (declared == table.columns.end()) return false;
  // The name stays as declared: the table's other references use it. Its
  // keys stay too: to MySQL they are the table's indexes, which a MODIFY
  // does not restate.
  std::vector<qsql::ColumnOptionDef> options = restated.column.options;
  for (qsql::ColumnOptionDef& option : declared->options) {
    if (is_key_option(option.option)) options.push_back(std::move(option));
  }
  declared->data_type = restated.column.data_type;
  declared->options = std::move(options);
  if (restated.seed) seed_table(table.table_options, *restated.seed);
  return true;
}

void fold_restated_identities(std::vector<qsql::Statement>& statements, IdentityColumns& identities,
                              const FoldRestatement& fold) {
  for (qsql::Statement& statement : statements) {
    auto* alter = qsql::get_if<qsql::Box<qsql::AlterTable>>(&statement.kind);
    if (alter == nullptr) continue;
    for (const RestatedIdentity& restated : restated_identities(**alter)) {
      // A table with an identity already takes no second one, in MySQL as
      // here; a MODIFY restating it again stays, and each fold edits the
      // table's text once.
      if (identities.has_identity((*alter)->name)) break;
      if (!fold((*alter)->name, restated)) continue;
      identities.record_column((*alter)->name, restated.column.name.value);
      drop_restatement(**alter, restated.column.name.value);
    }
  }
}

}  // namespace qlint
