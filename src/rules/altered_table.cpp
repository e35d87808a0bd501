/*
 * Replays ALTER TABLE operations on a parsed CREATE TABLE, editing its columns, column options and
 * CHECK constraints in place. `apply_alter` hands the operations in order to `apply_operation`,
 * which picks a branch by kind and looks columns and checks up by normalized name. A false result
 * means the table can no longer be followed, and it stops the replay there without undoing earlier
 * edits. `changes_inherited_columns` asks the same list of harmless kinds,
 * `leaves_inherited_columns`, that `apply_operation` falls back on, so a kind added to that list
 * affects both.
 */
#include "rules/altered_table.h"

#include <algorithm>

#include "ast/ast_statements.h"
#include "rules/name_match.h"

namespace qlint {

namespace {

using Operation = qsql::AlterTableOperation;
using ColumnChange = qsql::AlterColumnOperation;

// `wanted` must be normalized already, since only the column's side is normalized here. The
// pointer goes into `table.columns`, so adding or erasing columns makes it invalid.
qsql::ColumnDef* column_named(qsql::CreateTable& table, const std::string& wanted) {
  const auto found = std::find_if(table.columns.begin(), table.columns.end(), [&](const qsql::ColumnDef& column) {
    return normalized_ident_name(column.name) == wanted;
  });
  return found == table.columns.end() ? nullptr : &*found;
}

// For names as written in a statement; a name taken from a key expression is normalized already
// and goes to the overload above.
qsql::ColumnDef* column_named(qsql::CreateTable& table, const qsql::Ident& name) {
  return column_named(table, normalized_ident_name(name));
}

template <class Option>
bool is_option(const qsql::ColumnOptionDef& option) {
  return qsql::holds_alternative<Option>(option.option.kind);
}

// Removes all options of the kind, so a repeated one leaves no remnant behind.
template <class Option>
void remove_option(qsql::ColumnDef& column) {
  std::erase_if(column.options, is_option<Option>);
}

// Expressions that name columns: a CHECK, or a generated column's. PostgreSQL
// keeps them on the columns they named through a rename or drop, which a
// copy of their text would not.
bool names_columns_in_expressions(const qsql::CreateTable& table) {
  const bool table_check = std::any_of(table.constraints.begin(), table.constraints.end(),
                                       [](const qsql::TableConstraint& constraint) {
                                         return qsql::holds_alternative<qsql::CheckConstraint>(constraint.kind);
                                       });
  return table_check ||
         std::any_of(table.columns.begin(), table.columns.end(), [](const qsql::ColumnDef& column) {
           return std::any_of(column.options.begin(), column.options.end(), [](const qsql::ColumnOptionDef& option) {
             const auto* generated = qsql::get_if<qsql::ColumnOption::Generated>(&option.option.kind);
             // A generated option counts only with a generation expression; an identity has none
             // and names no column.
             return is_option<qsql::CheckConstraint>(option) || (generated != nullptr && generated->generation_expr);
           });
         });
}

// PostgreSQL names such a CHECK itself, and that name is not in the tree. While one exists, a
// failed `check_name` does not prove that a constraint name belongs to something other than a
// CHECK.
bool has_unnamed_check(const qsql::CreateTable& table) {
  const bool table_check = std::any_of(table.constraints.begin(), table.constraints.end(),
                                       [](const qsql::TableConstraint& constraint) {
                                         const auto* check = qsql::get_if<qsql::CheckConstraint>(&constraint.kind);
                                         return check != nullptr && !check->name;
                                       });
  return table_check ||
         std::any_of(table.columns.begin(), table.columns.end(), [](const qsql::ColumnDef& column) {
           return std::any_of(column.options.begin(), column.options.end(), [](const qsql::ColumnOptionDef& option) {
             return is_option<qsql::CheckConstraint>(option) && !option.name;
           });
         });
}

// The named CHECK of the table, if there is one.
qsql::Ident* check_name(qsql::CreateTable& table, const qsql::Ident& name) {
  // The result points into `table`, and a rename writes the new name through it.
  const std::string wanted = normalized_ident_name(name);
  for (qsql::TableConstraint& constraint : table.constraints) {
    auto* check = qsql::get_if<qsql::CheckConstraint>(&constraint.kind);
    if (check != nullptr && check->name && normalized_ident_name(*check->name) == wanted) return &*check->name;
  }
  for (qsql::ColumnDef& column : table.columns) {
    for (qsql::ColumnOptionDef& option : column.options) {
      // For a CHECK written on a column, the name is read from the option that holds it, not from
      // the constraint as in the loop above.
      if (is_option<qsql::CheckConstraint>(option) && option.name && normalized_ident_name(**option.name) == wanted) {
        return &**option.name;
      }
    }
  }
  return nullptr;
}

// Matches names just as `check_name` does, over both table and column constraints.
// `apply_operation` relies on that: it reports success once `check_name` finds the name, without
// asking whether anything was erased here.
void drop_check(qsql::CreateTable& table, const qsql::Ident& name) {
  const std::string wanted = normalized_ident_name(name);
  std::erase_if(table.constraints, [&](const qsql::TableConstraint& constraint) {
    const auto* check = qsql::get_if<qsql::CheckConstraint>(&constraint.kind);
    return check != nullptr && check->name && normalized_ident_name(*check->name) == wanted;
  });
  for (qsql::ColumnDef& column : table.columns) {
    std::erase_if(column.options, [&](const qsql::ColumnOptionDef& option) {
      return is_option<qsql::CheckConstraint>(option) && option.name && normalized_ident_name(**option.name) == wanted;
    });
  }
}

bool apply_column_change(qsql::CreateTable& table, const Operation::AlterColumn& altered) {
  qsql::ColumnDef* column = column_named(table, altered.column_name);
  // The script alters a column this table does not have, so the picture of the table is already
  // wrong.
  if (column == nullptr) return false;
  const ColumnChange& change = altered.op;
  if (const auto* retyped = qsql::get_if<ColumnChange::SetDataType>(&change.kind)) {
    // Only the type is replaced; the column's options, its default among them, stay.
    column->data_type = retyped->data_type;
    return true;
  }
  if (const auto* defaulted = qsql::get_if<ColumnChange::SetDefault>(&change.kind)) {
    // The old default goes first, so one remains: DEFAULT 1 followed by SET DEFAULT 2 leaves
    // DEFAULT 2 alone.
    remove_option<qsql::ColumnOption::Default>(*column);
    column->options.push_back(
        qsql::ColumnOptionDef{std::nullopt, qsql::ColumnOption{qsql::ColumnOption::Default{defaulted->value}}});
    return true;
  }
  if (qsql::holds_alternative<ColumnChange::DropDefault>(change.kind)) {
    remove_option<qsql::ColumnOption::Default>(*column);
    return true;
  }
  if (qsql::holds_alternative<ColumnChange::DropNotNull>(change.kind)) {
    remove_option<qsql::ColumnOption::NotNull>(*column);
    return true;
  }
  if (qsql::holds_alternative<ColumnChange::SetNotNull>(change.kind)) {
    set_not_null(*column);
    return true;
  }
  // An identity is not inherited, and PostgreSQL adds one only to a column
  // NOT NULL already.
  return qsql::holds_alternative<ColumnChange::AddGenerated>(change.kind) ||
         qsql::holds_alternative<ColumnChange::SetStorage>(change.kind);
}

// A CHECK is copied whole and a primary key is reduced to NOT NULL on its columns; other
// constraints succeed without touching the table. The key itself is not recorded.
bool apply_added_constraint(qsql::CreateTable& table, const qsql::TableConstraint& constraint) {
  if (qsql::holds_alternative<qsql::CheckConstraint>(constraint.kind)) {
    table.constraints.push_back(constraint);
    return true;
  }
  // The key is not inherited; the NOT NULL it gives its columns is.
  if (const auto* key = qsql::get_if<qsql::PrimaryKeyConstraint>(&constraint.kind)) {
    for (const qsql::IndexColumn& part : key->columns) {
      const std::optional<std::string> name = expr_identifier_normalized_name(part.column.expr);
      qsql::ColumnDef* column = name ? column_named(table, *name) : nullptr;
      // A key part that is an expression, or names an unknown column, ends the replay. Columns
      // earlier in the key have been made NOT NULL by then.
      if (column == nullptr) return false;
      set_not_null(*column);
    }
  }
  return true;
}

// Of a constraint not named by a CHECK: a key, which is not inherited, unless
// an unnamed CHECK may bear the name PostgreSQL gave it.
bool apply_constraint_rename(qsql::CreateTable& table, const Operation::RenameConstraint& renamed) {
  if (qsql::Ident* name = check_name(table, renamed.old_name)) {
    *name = renamed.new_name;
    return true;
  }
  return !has_unnamed_check(table);
}

// The operations that leave what a child inherits as it is.
bool leaves_inherited_columns(const Operation& operation) {
  if (const auto* added = qsql::get_if<Operation::AddConstraint>(&operation.kind)) {
    // Only a CHECK or a primary key reaches the child, the latter through NOT NULL; a UNIQUE or
    // foreign key constraint does not.
    return !qsql::holds_alternative<qsql::CheckConstraint>(added->constraint.kind) &&
           !qsql::holds_alternative<qsql::PrimaryKeyConstraint>(added->constraint.kind);
  }
  // A kind absent from this list counts as a change. DROP and RENAME CONSTRAINT are left out on
  // purpose of the rule: the name they give may be that of a CHECK, which only the table can tell.
  return qsql::holds_alternative<Operation::OwnerTo>(operation.kind) ||
         qsql::holds_alternative<Operation::RenameTable>(operation.kind) ||
         qsql::holds_alternative<Operation::ReplicaIdentity>(operation.kind) ||
         qsql::holds_alternative<Operation::SetOptionsParens>(operation.kind) ||
         qsql::holds_alternative<Operation::AlterConstraint>(operation.kind) ||
         qsql::holds_alternative<Operation::ValidateConstraint>(operation.kind) ||
         qsql::holds_alternative<Operation::EnableRowLevelSecurity>(operation.kind) ||
         qsql::holds_alternative<Operation::DisableRowLevelSecurity>(operation.kind) ||
         qsql::holds_alternative<Operation::ForceRowLevelSecurity>(operation.kind) ||
         qsql::holds_alternative<Operation::NoForceRowLevelSecurity>(operation.kind) ||
         qsql::holds_alternative<Operation::EnableTrigger>(operation.kind) ||
         qsql::holds_alternative<Operation::DisableTrigger>(operation.kind) ||
         qsql::holds_alternative<Operation::EnableAlwaysTrigger>(operation.kind) ||
         qsql::holds_alternative<Operation::EnableReplicaTrigger>(operation.kind) ||
         qsql::holds_alternative<Operation::EnableRule>(operation.kind) ||
         qsql::holds_alternative<Operation::DisableRule>(operation.kind) ||
         qsql::holds_alternative<Operation::EnableAlwaysRule>(operation.kind) ||
         qsql::holds_alternative<Operation::EnableReplicaRule>(operation.kind);
}

// The branches come before the fallback at the end, so a kind handled by none of them and not
// known as harmless gives false.
bool apply_operation(qsql::CreateTable& table, const Operation& operation) {
  if (const auto* added = qsql::get_if<Operation::AddColumn>(&operation.kind)) {
    // With IF NOT EXISTS an existing column makes the operation a no-op, so the table stays known;
    // without it the statement contradicts the table.
    if (column_named(table, added->column_def.name) != nullptr) return added->if_not_exists;
    table.columns.push_back(added->column_def);
    return true;
  }
  if (const auto* renamed = qsql::get_if<Operation::RenameColumn>(&operation.kind)) {
    qsql::ColumnDef* column = column_named(table, renamed->old_column_name);
    // The test covers the whole table: one CHECK on any column blocks the rename, even if it does
    // not mention the column renamed.
    if (column == nullptr || names_columns_in_expressions(table)) return false;
    column->name = renamed->new_column_name;
    return true;
  }
  if (const auto* dropped = qsql::get_if<Operation::DropColumn>(&operation.kind)) {
    // Asked once, before anything is erased, so a refusal for this reason leaves the columns
    // untouched.
    if (names_columns_in_expressions(table)) return false;
    for (const qsql::Ident& name : dropped->column_names) {
      // Names are handled one by one: dropping a and b where b is missing, without IF EXISTS,
      // returns false with a already erased.
      if (column_named(table, name) == nullptr && !dropped->if_exists) return false;
      const std::string wanted = normalized_ident_name(name);
      std::erase_if(table.columns,
                    [&](const qsql::ColumnDef& column) { return normalized_ident_name(column.name) == wanted; });
    }
    return true;
  }
  if (const auto* altered = qsql::get_if<Operation::AlterColumn>(&operation.kind)) {
    return apply_column_change(table, *altered);
  }
  if (const auto* added = qsql::get_if<Operation::AddConstraint>(&operation.kind)) {
    return apply_added_constraint(table, added->constraint);
  }
  if (const auto* dropped = qsql::get_if<Operation::DropConstraint>(&operation.kind)) {
    // A name found here is a CHECK's and is dropped. One not found is taken for a constraint the
    // child does not inherit, unless an unnamed CHECK might bear it.
    if (check_name(table, dropped->name) != nullptr) {
      drop_check(table, dropped->name);
      return true;
    }
    return !has_unnamed_check(table);
  }
  if (const auto* renamed = qsql::get_if<Operation::RenameConstraint>(&operation.kind)) {
    return apply_constraint_rename(table, *renamed);
  }
  return leaves_inherited_columns(operation);
}

}  // namespace

// An explicit NULL would contradict the new option, so it goes first. NOT NULL is added only where
// absent: a second call changes nothing, and an existing one keeps its name.
void set_not_null(qsql::ColumnDef& column) {
  remove_option<qsql::ColumnOption::Null>(column);
  if (std::none_of(column.options.begin(), column.options.end(), is_option<qsql::ColumnOption::NotNull>)) {
    column.options.push_back(qsql::ColumnOptionDef{std::nullopt, qsql::ColumnOption{qsql::ColumnOption::NotNull{}}});
  }
}

// Judges by kind alone, without the table, so it may say true where `apply_alter` then changes
// nothing, as for ADD GENERATED on a column. No operations gives false.
bool changes_inherited_columns(const qsql::AlterTable& alter) {
  return !std::all_of(alter.operations.begin(), alter.operations.end(), leaves_inherited_columns);
}

// Order matters: a column added by one operation can be altered by the next. `all_of` stops at the
// first false, so later operations are not applied.
bool apply_alter(qsql::CreateTable& table, const qsql::AlterTable& alter) {
  return std::all_of(alter.operations.begin(), alter.operations.end(),
                     [&](const Operation& operation) { return apply_operation(table, operation); });
}

}  // namespace qlint
