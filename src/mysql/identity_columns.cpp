/*
 * Works out which unsigned BIGINT columns must become BIGINT because a foreign key leads from
 * them, directly or through other keys, to an identity column. Created tables supply the
 * identities and the links between columns; waiting ALTER TABLEs supply columns still to be added,
 * tracked through renames. record_keys_added_later then takes the keys of ALTER TABLE in statement
 * order, resolves each referenced column with bigint_source and stores the answer as a key target.
 * Since bigint_source also reads those targets, a later key can build on an earlier one, and the
 * identities have to be recorded before that pass starts.
 */
#include "mysql/identity_columns.h"

#include <algorithm>
#include <vector>

#include "ast/alter_table.h"
#include "ast/ast_statements.h"
#include "ast/create_table.h"
#include "mysql/auto_increment.h"
#include "mysql/name_model.h"
#include "mysql/table_names.h"
#include "mysql/table_records.h"
#include "util/variant.h"

namespace qlint {

namespace {

TableColumnKey entry(const qsql::ObjectName& table, std::string_view column) {
  return TableColumnKey{TableKey(table), ColumnKey(column)};
}

// An unsigned BIGINT column that no AUTO_INCREMENT makes an identity.
bool plain_unsigned_bigint(const qsql::ColumnDef& column) {
  return qsql::holds_alternative<qsql::DataType::BigIntUnsigned>(column.data_type.kind) &&
         !has_auto_increment(column.options);
}

}  // namespace

void IdentityColumns::record(const qsql::CreateTable& table) {
  // A table created again has none of the columns of the one before.
  std::erase_if(waiting_columns_, [&](const auto& column) { return column.first.table == TableKey(table.name); });
  // A key that lists fewer referenced columns than `at` gives no link. try_emplace keeps the first
  // link of a column, so a REFERENCES in the column itself comes before a table constraint.
  const auto link = [&](std::string_view column, const qsql::ForeignKeyConstraint& key, std::size_t at) {
    if (at < key.referred_columns.size()) {
      references_.try_emplace(entry(table.name, column), entry(key.foreign_table, key.referred_columns[at].value));
    }
  };
  for (const qsql::ColumnDef& column : table.columns) {
    if (is_auto_increment_column(column)) record_column(table.name, column.name.value);
    // Only these columns get a link, so a chain of keys ends at a column of any other type.
    if (!plain_unsigned_bigint(column)) continue;
    for (const qsql::ColumnOptionDef& option : column.options) {
      if (const auto* key = qsql::get_if<qsql::Box<qsql::ForeignKeyConstraint>>(&option.option.kind)) {
        link(column.name.value, **key, 0);
      }
    }
    for (const qsql::TableConstraint& constraint : table.constraints) {
      const auto* key = qsql::get_if<qsql::ForeignKeyConstraint>(&constraint.kind);
      if (key == nullptr) continue;
      for (std::size_t at = 0; at < key->columns.size(); ++at) {
        // Columns pair by position: in FOREIGN KEY (a, b) REFERENCES t (x, y), column b matches at
        // 1 and links to t.y.
        if (ColumnKey(key->columns[at].value) == ColumnKey(column.name.value)) link(column.name.value, *key, at);
      }
    }
  }
}

void IdentityColumns::record_column(const qsql::ObjectName& table, std::string_view column) {
  // The insert tells whether the name is new, so a column recorded twice is still listed once in
  // tables_.
  if (entries_.insert(entry(table, column)).second) tables_[TableKey(table)].emplace_back(column);
}

void IdentityColumns::record_renamed(const qsql::ObjectName& table, std::string_view column,
                                     std::string_view renamed) {
  if (contains(table, column)) record_column(table, renamed);
}

void IdentityColumns::record_renamed_table(const qsql::ObjectName& table, const qsql::ObjectName& renamed) {
  const auto found = tables_.find(TableKey(table));
  if (found == tables_.end()) return;
  // A copy, because record_column may insert into tables_, and a rehash would invalidate `found`.
  const std::vector<ColumnKey> columns = found->second;
  for (const ColumnKey& column : columns) record_column(renamed, column.text());
}

bool IdentityColumns::has_identity(const qsql::ObjectName& table) const { return tables_.contains(TableKey(table)); }

bool IdentityColumns::record_key_target(const qsql::ObjectName& table, std::string_view column,
                                        std::string referenced) {
  // The first target of a column stays; a later key changes nothing and gets false.
  return key_targets_.try_emplace(entry(table, column), std::move(referenced)).second;
}

const std::string* IdentityColumns::key_target(const qsql::ObjectName& table, std::string_view column) const {
  // The pointer handed out outlives later inserts: an unordered_map does not move its elements,
  // and nothing erases from this one.
  const auto found = key_targets_.find(entry(table, column));
  return found == key_targets_.end() ? nullptr : &found->second;
}

bool IdentityColumns::contains(const qsql::ObjectName& table, std::string_view column) const {
  return entries_.contains(entry(table, column));
}

void IdentityColumns::record_waiting_alter(const qsql::AlterTable& alter) {
  using Operation = qsql::AlterTableOperation;
  // Operations apply in the order written, so each sees the names the ones before it left.
  for (const Operation& operation : alter.operations) {
    if (const qsql::ObjectName* renamed = new_table_name(operation)) {
      rename_waiting_columns(TableKey(alter.name), TableKey(*renamed));
    } else if (const auto* added = qsql::get_if<Operation::AddColumn>(&operation.kind)) {
      if (plain_unsigned_bigint(added->column_def)) {
        const TableColumnKey column = entry(alter.name, added->column_def.name.value);
        // The key is the present name and the value the name it was added by, the same at first.
        // ADD c, then RENAME COLUMN c TO d, leaves d mapped to c.
        waiting_columns_.insert_or_assign(column, column);
      }
    } else if (const auto* renamed = qsql::get_if<Operation::RenameColumn>(&operation.kind)) {
      // Extracting the node changes its key alone; the value keeps the name the column was added
      // by.
      auto found = waiting_columns_.extract(entry(alter.name, renamed->old_column_name.value));
      if (!found.empty()) {
        found.key() = entry(alter.name, renamed->new_column_name.value);
        waiting_columns_.insert(std::move(found));
      }
    } else if (const auto* changed = qsql::get_if<Operation::ChangeColumn>(&operation.kind)) {
      // CHANGE, like MODIFY below, gives the column a new definition, so the type it was added
      // with no longer counts.
      waiting_columns_.erase(entry(alter.name, changed->old_name.value));
    } else if (const auto* modified = qsql::get_if<Operation::ModifyColumn>(&operation.kind)) {
      waiting_columns_.erase(entry(alter.name, modified->col_name.value));
    } else if (const auto* dropped = qsql::get_if<Operation::DropColumn>(&operation.kind)) {
      for (const qsql::Ident& column : dropped->column_names) waiting_columns_.erase(entry(alter.name, column.value));
    }
  }
}

void IdentityColumns::rename_waiting_columns(const TableKey& table, const TableKey& renamed) {
  // Without this return, the erase below would drop the table's own columns.
  if (table == renamed) return;
  // Entries already under the new name are from an earlier table; left in, they would block the
  // moved ones, as insert does not overwrite.
  std::erase_if(waiting_columns_, [&](const auto& column) { return column.first.table == renamed; });
  // Gathered aside, since inserting into the map during the walk could rehash it and invalidate
  // the iterator.
  std::vector<std::pair<TableColumnKey, TableColumnKey>> moved;
  for (auto column = waiting_columns_.begin(); column != waiting_columns_.end();) {
    if (column->first.table != table) {
      ++column;
      continue;
    }
    moved.emplace_back(TableColumnKey{renamed, column->first.column}, column->second);
    column = waiting_columns_.erase(column);
  }
  waiting_columns_.insert(moved.begin(), moved.end());
}

bool IdentityColumns::record_waiting_key_target(const qsql::ObjectName& table, std::string_view column,
                                                const std::string& referenced) {
  const auto found = waiting_columns_.find(entry(table, column));
  if (found == waiting_columns_.end()) return false;
  // Stored under the name the column was added by, not its present one. The answer is true even
  // when an earlier key already set the target, as the column is a waiting one either way.
  key_targets_.try_emplace(found->second, referenced);
  return true;
}

std::optional<std::string> IdentityColumns::bigint_source(const qsql::ObjectName& table,
                                                          std::string_view column) const {
  if (contains(table, column)) return TableKey(table).text() + "." + std::string(column);
  TableColumnKey at = entry(table, column);
  // A chain of keys may close on itself; it is no longer than the links.
  for (std::size_t steps = 0; steps <= references_.size(); ++steps) {
    if (entries_.contains(at)) return at.table.text() + "." + at.column.text();
    // A stored target already names the identity at the end, so it needs no further steps.
    if (const auto target = key_targets_.find(at); target != key_targets_.end()) return target->second;
    const auto next = references_.find(at);
    if (next == references_.end()) break;
    at = next->second;
  }
  return std::nullopt;
}

namespace {

bool adds_plain_unsigned_bigint(const qsql::AlterTable& alter, std::string_view column) {
  // Searches the whole statement, so the ADD COLUMN may stand before or after the key.
  return std::any_of(alter.operations.begin(), alter.operations.end(), [&](const qsql::AlterTableOperation& operation) {
    const auto* added = qsql::get_if<qsql::AlterTableOperation::AddColumn>(&operation.kind);
    return added != nullptr && ColumnKey(added->column_def.name.value) == ColumnKey(column) &&
           plain_unsigned_bigint(added->column_def);
  });
}

}  // namespace

void record_keys_added_later(const std::vector<qsql::Statement>& statements, const TableRecords& tables,
                             IdentityColumns& identities, const RetypeToIdentity& retype) {
  for (const qsql::Statement& statement : statements) {
    const auto* alter = qsql::get_if<qsql::Box<qsql::AlterTable>>(&statement.kind);
    if (alter == nullptr) continue;
    for (const qsql::AlterTableOperation& operation : (*alter)->operations) {
      const auto* add = qsql::get_if<qsql::AlterTableOperation::AddConstraint>(&operation.kind);
      const auto* key = add == nullptr ? nullptr : qsql::get_if<qsql::ForeignKeyConstraint>(&add->constraint.kind);
      if (key == nullptr) continue;
      for (std::size_t at = 0; at < key->columns.size() && at < key->referred_columns.size(); ++at) {
        std::optional<std::string> target =
            identities.bigint_source(key->foreign_table, key->referred_columns[at].value);
        // Only this pair is passed over; the other columns of a composite key are still looked at.
        if (!target) continue;
        const std::string& column = key->columns[at].value;
        // An identity itself, declared so or restated by MODIFY, is BIGINT already.
        if (identities.contains((*alter)->name, column)) continue;
        // A column a waiting statement adds takes the type as it is translated.
        if (identities.record_waiting_key_target((*alter)->name, column, *target)) continue;
        // So does a column the statement adds.
        const bool added_here = adds_plain_unsigned_bigint(**alter, column);
        if (!added_here && !tables.is_plain_unsigned_bigint((*alter)->name, column)) continue;
        // Recording comes first, so that a second key on the same column does not retype it again.
        // A column this statement adds has its target stored and is not retyped here.
        if (identities.record_key_target((*alter)->name, column, *target) && !added_here) {
          retype((*alter)->name, key->columns[at], *target);
        }
      }
    }
  }
}

}  // namespace qlint
