#include "mysql/written_names.h"

#include <optional>

#include "ast/alter_table.h"
#include "ast/ast_statements.h"
#include "ast/create_index.h"
#include "ast/create_table.h"
#include "mysql/identity_columns.h"
#include "mysql/name_model.h"
#include "mysql/relation_names.h"
#include "mysql/table_names.h"
#include "rules/mysql_translation.h"
#include "util/variant.h"
#include "util/writer.h"

namespace qlint {

namespace {

// The name the section gives `ident`; the old name when it changed.
std::optional<std::string> claim(qsql::Ident& ident, std::string_view table, RelationNames& names) {
  const std::string wanted = postgres_name(ident);
  std::string claimed = names.confirm_index(wanted, table);
  if (claimed == wanted && ident.value.size() <= kLongestName) return std::nullopt;
  std::string old = std::move(ident.value);
  ident = postgres_spelling(std::move(claimed), ident.span);
  return old;
}

// A FOREIGN KEY's or CHECK's name, moved where the 63-byte cut made it
// another's.
void claim_other(std::optional<qsql::Ident>& name, RelationNames& names, std::vector<Diagnostic>& diagnostics) {
  if (!name) return;
  std::optional<std::string> moved = names.record_constraint(*name);
  if (!moved) return;
  diagnostics.push_back(name_cut_renamed("Constraint", name->value, *moved));
  *name = postgres_spelling(std::move(*moved), name->span);
}

void claim_constraint(qsql::TableConstraint& constraint, std::string_view table, RelationNames& names,
                      std::vector<Diagnostic>& diagnostics) {
  if (auto* unique = qsql::get_if<qsql::UniqueConstraint>(&constraint.kind)) {
    if (!unique->name) return;
    if (const std::optional<std::string> old = claim(*unique->name, table, names)) {
      diagnostics.push_back(unique_constraint_renamed(*old, table, unique->name->value));
    }
  } else if (auto* foreign = qsql::get_if<qsql::ForeignKeyConstraint>(&constraint.kind)) {
    claim_other(foreign->name, names, diagnostics);
  } else if (auto* check = qsql::get_if<qsql::CheckConstraint>(&constraint.kind)) {
    claim_other(check->name, names, diagnostics);
  }
}

}  // namespace

void claim_written_index_names(qsql::Statement& statement, RelationNames& names,
                               std::vector<Diagnostic>& diagnostics) {
  if (auto* table = qsql::get_if<qsql::Box<qsql::CreateTable>>(&statement.kind)) {
    const std::string base = base_name_of((*table)->name);
    for (qsql::TableConstraint& constraint : (*table)->constraints) {
      claim_constraint(constraint, base, names, diagnostics);
    }
  } else if (auto* index = qsql::get_if<qsql::Box<qsql::CreateIndex>>(&statement.kind)) {
    if (!(*index)->name || (*index)->name->parts.size() != 1) return;
    auto* ident = qsql::get_if<qsql::Ident>(&(*index)->name->parts.front().kind);
    if (ident == nullptr) return;
    const std::string table = base_name_of((*index)->table_name);
    if (const std::optional<std::string> old = claim(*ident, table, names)) {
      diagnostics.push_back(secondary_index_renamed(*old, table, ident->value));
    }
  } else if (auto* alter = qsql::get_if<qsql::Box<qsql::AlterTable>>(&statement.kind)) {
    const std::string base = base_name_of((*alter)->name);
    for (qsql::AlterTableOperation& operation : (*alter)->operations) {
      if (auto* add = qsql::get_if<qsql::AlterTableOperation::AddConstraint>(&operation.kind)) {
        claim_constraint(add->constraint, base, names, diagnostics);
      }
    }
  }
}

}  // namespace qlint
