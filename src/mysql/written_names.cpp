/*
 * Settles the relation names a statement will take in the namespace PostgreSQL shares among
 * tables, indexes and sequences. claim_written_index_names picks out CREATE TABLE, CREATE INDEX
 * and ALTER TABLE and sends their parts two ways: names the statement spells out go through claim
 * or claim_other, which rewrite the tree and hand back or report the change, while names
 * PostgreSQL will make up go through MadeNames, which just reserves them. Both draw on the one
 * RelationNames, so the order of the claims matters when a name is contested.
 */
#include "mysql/written_names.h"

#include <optional>

#include <fmt/format.h>

#include "ast/alter_table.h"
#include "ast/ast_statements.h"
#include "ast/create_index.h"
#include "ast/create_table.h"
#include "mysql/identity_columns.h"
#include "mysql/key_parts.h"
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
  // An identifier over kLongestName counts as changed even when the claim returned exactly the
  // name asked for, since the statement still holds the long spelling.
  if (claimed == wanted && ident.value.size() <= kLongestName) return std::nullopt;
  // Taken out before ident is overwritten: the caller's finding quotes the old name from here and
  // the new one from the ident.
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
  // Built before the next line, which overwrites the old name and empties the new one.
  diagnostics.push_back(name_cut_renamed("Constraint", name->value, *moved));
  *name = postgres_spelling(std::move(*moved), name->span);
}

void claim_constraint(qsql::TableConstraint& constraint, std::string_view table, RelationNames& names,
                      std::vector<Diagnostic>& diagnostics) {
  if (auto* unique = qsql::get_if<qsql::UniqueConstraint>(&constraint.kind)) {
    // An unnamed UNIQUE has its made-up name reserved by MadeNames::table_key instead.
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

// The columns of a key as PostgreSQL names its index after them: their
// names joined by "_", an expression's as "expr".
std::string key_addition(const std::vector<qsql::IndexColumn>& columns) {
  std::string addition;
  for (const qsql::IndexColumn& column : columns) {
    // A key on a, an expression and b gives a_expr_b; the separator is skipped while the text is
    // empty.
    if (!addition.empty()) addition += '_';
    const qsql::Ident* name = key_column(column);
    addition += name != nullptr ? postgres_name(*name) : "expr";
    // Further columns would lie past what a name can keep; the text may still overshoot by the
    // last name added.
    if (addition.size() >= kLongestName) break;
  }
  return addition;
}

// The names PostgreSQL gives what the statement makes without a name (a
// primary key's and an unnamed UNIQUE's index, an identity's sequence)
// take their places in the schema's namespace, in the order PostgreSQL makes
// them: each column's sequence, then the keys.
class MadeNames {
 public:
  MadeNames(std::string_view table, RelationNames& names) : table_(table), names_(names) {}

  void column(const qsql::ColumnDef& column) {
    const std::string name = postgres_name(column.name);
    for (const qsql::ColumnOptionDef& option : column.options) {
      const auto* generated = qsql::get_if<qsql::ColumnOption::Generated>(&option.option.kind);
      // GENERATED with an expression is a computed column and has no sequence; without one it is
      // an identity.
      if (generated != nullptr && !generated->generation_expr) {
        names_.claim_made(table_, name, "seq", fmt::format("the sequence of identity column `{}` of table `{}`",
                                                            name, table_));
      }
    }
  }

  void column_keys(const qsql::ColumnDef& column) {
    const std::string name = postgres_name(column.name);
    for (const qsql::ColumnOptionDef& option : column.options) {
      // A constraint with a name of its own gets no made-up one.
      if (option.name) continue;
      if (qsql::holds_alternative<qsql::Box<qsql::PrimaryKeyConstraint>>(option.option.kind)) {
        primary_key();
      } else if (qsql::holds_alternative<qsql::Box<qsql::UniqueConstraint>>(option.option.kind)) {
        unique(name);
      }
    }
  }

  void table_key(const qsql::TableConstraint& constraint) {
    if (const auto* primary = qsql::get_if<qsql::PrimaryKeyConstraint>(&constraint.kind)) {
      if (!primary->name) primary_key();
    } else if (const auto* key = qsql::get_if<qsql::UniqueConstraint>(&constraint.kind)) {
      if (!key->name) unique(key_addition(key->columns));
    }
  }

 private:
  // The middle part is empty because PostgreSQL builds this name from the table alone: orders
  // gives orders_pkey, while a UNIQUE on email gives orders_email_key.
  void primary_key() { names_.claim_made(table_, {}, "pkey", fmt::format("the primary key of table `{}`", table_)); }
  void unique(const std::string& columns) {
    names_.claim_made(table_, columns, "key",
                      fmt::format("the UNIQUE key on `{}` of table `{}`", columns, table_));
  }

  // A copy, because the constructor is handed a temporary string that is gone once the object is
  // built.
  std::string table_;
  RelationNames& names_;
};

// The table's name as the schema holds it.
std::string written_table_name(const qsql::ObjectName& table, const RelationNames& names) {
  const qsql::Ident* last = last_name_part(table);
  return last == nullptr ? base_name_of(table) : names.relation_name(TableKey(last->value));
}

}  // namespace

void claim_written_index_names(qsql::Statement& statement, RelationNames& names,
                               std::vector<Diagnostic>& diagnostics) {
  if (auto* table = qsql::get_if<qsql::Box<qsql::CreateTable>>(&statement.kind)) {
    const std::string base = base_name_of((*table)->name);
    MadeNames made(written_table_name((*table)->name, names), names);
    // Two passes, since PostgreSQL makes the sequences of the identity columns before the first
    // key index; one loop would reserve contested names in another order.
    for (const qsql::ColumnDef& column : (*table)->columns) made.column(column);
    for (const qsql::ColumnDef& column : (*table)->columns) made.column_keys(column);
    for (qsql::TableConstraint& constraint : (*table)->constraints) {
      made.table_key(constraint);
      claim_constraint(constraint, base, names, diagnostics);
    }
  } else if (auto* index = qsql::get_if<qsql::Box<qsql::CreateIndex>>(&statement.kind)) {
    // A nameless index or a schema-qualified index name is left as it is.
    if (!(*index)->name || (*index)->name->parts.size() != 1) return;
    auto* ident = qsql::get_if<qsql::Ident>(&(*index)->name->parts.front().kind);
    if (ident == nullptr) return;
    const std::string table = base_name_of((*index)->table_name);
    if (const std::optional<std::string> old = claim(*ident, table, names)) {
      diagnostics.push_back(secondary_index_renamed(*old, table, ident->value));
    }
  } else if (auto* alter = qsql::get_if<qsql::Box<qsql::AlterTable>>(&statement.kind)) {
    const std::string base = base_name_of((*alter)->name);
    MadeNames made(written_table_name((*alter)->name, names), names);
    for (qsql::AlterTableOperation& operation : (*alter)->operations) {
      if (auto* add = qsql::get_if<qsql::AlterTableOperation::AddConstraint>(&operation.kind)) {
        // Operations claim in the order written, so an earlier one has first pick; an added column
        // brings its sequence before its own keys.
        made.table_key(add->constraint);
        claim_constraint(add->constraint, base, names, diagnostics);
      } else if (const auto* column = qsql::get_if<qsql::AlterTableOperation::AddColumn>(&operation.kind)) {
        made.column(column->column_def);
        made.column_keys(column->column_def);
      }
    }
  }
}

}  // namespace qlint
