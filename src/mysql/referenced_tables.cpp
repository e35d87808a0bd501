/*
 * Keeps the present shape of the declared tables (columns, keys, PostgreSQL spellings) and answers
 * questions about it for later statements. Recording a table replaces its shape; the column and
 * table edits then change it, so calls have to follow the order of the statements. Lists of names
 * are held as strings of NUL-ended names, and those of keys are sorted, so that two keys match
 * when their strings are equal. The names of the table edited last are also kept as sets in
 * `edited_`, which has to change along with the shape or be dropped.
 */
#include "mysql/referenced_tables.h"

#include <algorithm>
#include <unordered_set>

#include "ast/alter_table.h"
#include "ast/ast_statements.h"
#include "ast/create_table.h"
#include "ast/data_type.h"
#include "mysql/auto_increment.h"
#include "mysql/constraints.h"
#include "mysql/identity_columns.h"
#include "mysql/relation_names.h"
#include "mysql/requote.h"
#include "util/variant.h"

namespace qlint {

namespace {

// "a\0b\0" gives a and b; text after the last NUL would be lost, so whoever builds a list must end
// the last name too.
std::vector<std::string> split_joined(std::string_view joined) {
  std::vector<std::string> names;
  for (std::size_t end = joined.find('\0'); end != std::string_view::npos; end = joined.find('\0')) {
    names.emplace_back(joined.substr(0, end));
    joined.remove_prefix(end + 1);
  }
  return names;
}

// Where the name begins in a list of NUL-ended names, or npos.
std::size_t name_at(std::string_view joined, std::string_view name) {
  for (std::size_t at = 0; at < joined.size();) {
    const std::size_t end = joined.find('\0', at);
    // Compares whole names, so id is not found inside user_id. The list has to end in NUL:
    // otherwise `end` would be npos, and `end + 1` would wrap to 0 and start the search again.
    if (joined.substr(at, end - at) == name) return at;
    at = end + 1;
  }
  return std::string_view::npos;
}

bool holds_name(std::string_view joined, const ColumnKey& column) {
  return name_at(joined, column.text()) != std::string_view::npos;
}

// Sorting makes UNIQUE (b, a) and a reference to (a, b) the same string, "a\0b\0". The NULs keep
// the pair ab, c apart from a, bc. The columns come by value, so the caller's order is not
// disturbed.
std::string joined_key(std::vector<std::string> columns) {
  std::sort(columns.begin(), columns.end());
  std::string key;
  for (const std::string& column : columns) {
    key += column;
    key += '\0';
  }
  return key;
}

// The key's column keys, or nothing when a part is an expression.
std::optional<std::string> key_of(const std::vector<qsql::IndexColumn>& parts) {
  std::vector<std::string> columns;
  for (const qsql::IndexColumn& part : parts) {
    const qsql::Ident* column = key_column(part);
    // One expression discards the whole key: keeping just the columns of (a, lower(b)) would claim
    // that a alone is unique.
    if (column == nullptr) return std::nullopt;
    columns.push_back(ColumnKey(column->value).text());
  }
  return joined_key(std::move(columns));
}

}  // namespace

// A primary key is entered twice: `accepts_key` looks for named columns among the unique keys, and
// asks for `primary_key` when a reference names none.
void ReferencedTables::record_column_keys(const std::vector<qsql::ColumnOptionDef>& options,
                                          const ColumnKey& column, Shape& shape) {
  for (const qsql::ColumnOptionDef& option : options) {
    if (qsql::holds_alternative<qsql::Box<qsql::PrimaryKeyConstraint>>(option.option.kind)) {
      shape.primary_key = joined_key({column.text()});
      shape.unique_keys.push_back(*shape.primary_key);
    } else if (qsql::holds_alternative<qsql::Box<qsql::UniqueConstraint>>(option.option.kind)) {
      shape.unique_keys.push_back(joined_key({column.text()}));
    }
  }
}

void ReferencedTables::record_table_key(const qsql::TableConstraint& constraint, Shape& shape) {
  std::optional<std::string> key;
  if (const auto* primary = qsql::get_if<qsql::PrimaryKeyConstraint>(&constraint.kind)) {
    key = key_of(primary->columns);
    // Copied, not moved, since the same key still goes into the unique keys below. A primary key
    // with an expression part leaves this empty.
    shape.primary_key = key;
  } else if (const auto* unique = qsql::get_if<qsql::UniqueConstraint>(&constraint.kind)) {
    key = key_of(unique->columns);
  }
  if (key) shape.unique_keys.push_back(std::move(*key));
}

void ReferencedTables::record(const qsql::CreateTable& table) {
  Shape shape;
  const ColumnSpellings spellings(table);
  for (const qsql::ColumnDef& column : table.columns) {
    ColumnKey key(column.name.value);
    qsql::Ident written = column.name;
    spellings.respell(written);
    // Only a spelling that differs from the key is stored; readers take a column without an entry
    // to be written as its key.
    if (written.value != key.text()) shape.spelled.push_back(SpelledColumn{key, std::move(written.value)});
    if (qsql::holds_alternative<qsql::DataType::BigIntUnsigned>(column.data_type.kind) &&
        !has_auto_increment(column.options)) {
      shape.unsigned_bigints.push_back(key);
    }
    record_column_keys(column.options, key, shape);
    // MySQL's SERIAL implies UNIQUE, though no option of the column says so.
    if (is_serial(column.data_type)) shape.unique_keys.push_back(joined_key({key.text()}));
    shape.columns += key.text();
    shape.columns += '\0';
  }
  for (const qsql::TableConstraint& constraint : table.constraints) record_table_key(constraint, shape);
  const TableKey key(table.name);
  // Sets gathered from an earlier declaration of the same table would describe columns that are
  // being replaced.
  if (edited_ && edited_->table == key) edited_.reset();
  tables_.insert_or_assign(key, std::move(shape));
}

// Takes only the keys an ALTER TABLE brings; the name and spelling of an added column come in
// through `add_column`. A table that was not recorded is passed over.
void ReferencedTables::record_added_keys(const qsql::AlterTable& alter) {
  const auto found = tables_.find(TableKey(alter.name));
  if (found == tables_.end()) return;
  for (const qsql::AlterTableOperation& operation : alter.operations) {
    if (const auto* add = qsql::get_if<qsql::AlterTableOperation::AddConstraint>(&operation.kind)) {
      record_table_key(add->constraint, found->second);
    } else if (const auto* column = qsql::get_if<qsql::AlterTableOperation::AddColumn>(&operation.kind)) {
      record_column_keys(column->column_def.options, ColumnKey(column->column_def.name.value), found->second);
    }
  }
}

// Gathers the sets once for a run of edits to one table. The reference holds until `edited_` is
// reset or filled for another table, so callers use it within a single edit.
ReferencedTables::EditedColumns& ReferencedTables::edited_columns(const TableKey& table, const Shape& shape) {
  if (edited_ && edited_->table == table) return *edited_;
  EditedColumns& edited = edited_.emplace(EditedColumns{table, {}, {}});
  for (const SpelledColumn& known : shape.spelled) {
    edited.keys.insert(known.key);
    edited.written.insert(known.written);
  }
  for (const std::string& name : split_joined(shape.columns)) {
    // The spelled columns went in first, so their keys fail to insert here and their key text is
    // not taken for a name in use: a column k written as k_1 reserves k_1, not k.
    if (edited.keys.insert(ColumnKey(name)).second) edited.written.insert(name);
  }
  return edited;
}

std::optional<MovedColumn> ReferencedTables::spell_new_column(Shape& shape, EditedColumns& edited,
                                                              const ColumnKey& key, qsql::Ident& column) {
  WrittenColumnName written = spell_column(column, edited.written);
  std::optional<MovedColumn> moved;
  // Has to come before `column` is overwritten below, as it reports the name the column had. The
  // written name is copied here and moved only at its last use.
  if (written.moved) moved = MovedColumn{column.value, written.name};
  edited.keys.insert(key);
  if (written.name != key.text()) shape.spelled.push_back(SpelledColumn{key, written.name});
  column = postgres_spelling(std::move(written.name), column.span);
  return moved;
}

// Frees the written name as well as the key, so that a later column may take it. A column without
// a stored spelling was written as its key.
void ReferencedTables::forget_spelling(Shape& shape, EditedColumns& edited, const ColumnKey& key) {
  const auto spelled = std::find_if(shape.spelled.begin(), shape.spelled.end(),
                                    [&](const SpelledColumn& known) { return known.key == key; });
  if (spelled == shape.spelled.end()) {
    edited.written.erase(key.text());
  } else {
    edited.written.erase(spelled->written);
    shape.spelled.erase(spelled);
  }
  edited.keys.erase(key);
}

// Nothing comes back for an unknown table, for a column already there, or for a name that did not
// have to move; in the first two cases `column` is left as it was.
std::optional<MovedColumn> ReferencedTables::add_column(const qsql::ObjectName& table, qsql::Ident& column) {
  const TableKey table_key(table);
  const auto found = tables_.find(table_key);
  if (found == tables_.end()) return std::nullopt;
  EditedColumns& edited = edited_columns(table_key, found->second);
  const ColumnKey key(column.value);
  if (edited.keys.contains(key)) return std::nullopt;
  std::optional<MovedColumn> moved = spell_new_column(found->second, edited, key, column);
  // Appended only after `edited_columns` has run: sets gathered from a list already holding the
  // new name would make it look like a duplicate.
  found->second.columns += key.text();
  found->second.columns += '\0';
  return moved;
}

std::optional<MovedColumn> ReferencedTables::rename_column(const qsql::ObjectName& table, const qsql::Ident& old,
                                                           qsql::Ident& column) {
  const TableKey table_key(table);
  const auto found = tables_.find(table_key);
  if (found == tables_.end()) return std::nullopt;
  Shape& shape = found->second;
  EditedColumns& edited = edited_columns(table_key, shape);
  const ColumnKey old_key(old.value);
  const std::size_t at = name_at(shape.columns, old_key.text());
  if (at == std::string_view::npos) return std::nullopt;
  const ColumnKey key(column.value);
  // The old name is released before the new one is chosen, so a rename does not collide with the
  // column's own former name. `at` stays valid, since this leaves `shape.columns` alone.
  forget_spelling(shape, edited, old_key);
  // Replaced where it stands, which keeps the columns in declared order.
  shape.columns.replace(at, old_key.text().size(), key.text());
  // Keys are taken apart and joined again because a new name may sort elsewhere: renaming a to z
  // turns "a\0b\0" into "b\0z\0".
  const auto rekey = [&](std::string& joined) {
    if (!holds_name(joined, old_key)) return;
    std::vector<std::string> names = split_joined(joined);
    std::replace(names.begin(), names.end(), old_key.text(), key.text());
    joined = joined_key(std::move(names));
  };
  for (std::string& unique : shape.unique_keys) rekey(unique);
  if (shape.primary_key) rekey(*shape.primary_key);
  std::replace(shape.unsigned_bigints.begin(), shape.unsigned_bigints.end(), old_key, key);
  return spell_new_column(shape, edited, key, column);
}

void ReferencedTables::drop_column(const qsql::ObjectName& table, const qsql::Ident& column) {
  const TableKey table_key(table);
  const auto found = tables_.find(table_key);
  if (found == tables_.end()) return;
  Shape& shape = found->second;
  const ColumnKey key(column.value);
  const std::size_t at = name_at(shape.columns, key.text());
  if (at == std::string_view::npos) return;
  forget_spelling(shape, edited_columns(table_key, shape), key);
  // The extra 1 takes the name's ending NUL, which would otherwise remain as an empty name.
  shape.columns.erase(at, key.text().size() + 1);
  // A key goes whole with any of its columns, as in PostgreSQL: once b is dropped, UNIQUE (a, b)
  // does not show that a alone is unique.
  std::erase_if(shape.unique_keys, [&](const std::string& unique) { return holds_name(unique, key); });
  if (shape.primary_key && holds_name(*shape.primary_key, key)) shape.primary_key.reset();
  std::erase(shape.unsigned_bigints, key);
}

void ReferencedTables::rename_table(const qsql::ObjectName& table, const qsql::ObjectName& renamed) {
  const TableKey key(table);
  const TableKey renamed_key(renamed);
  move_table_entry(tables_, key, renamed_key);
  // Either name may be the one the sets were gathered under, and what both names stand for changes
  // with the move.
  if (edited_ && (edited_->table == key || edited_->table == renamed_key)) edited_.reset();
}

void ReferencedTables::record_view(const qsql::ObjectName& view) { views_.insert(TableKey(view)); }

// Views count here alone; the lookups below search only the tables, so a view is an unknown table
// to them.
bool ReferencedTables::declares(const qsql::ObjectName& table) const {
  const TableKey key(table);
  return tables_.contains(key) || views_.contains(key);
}

// The columns come in declared order, the primary key's in sorted order, not that of its
// declaration. An empty key means that none is known.
std::optional<DeclaredColumns> ReferencedTables::columns_of(const qsql::ObjectName& table) const {
  const auto found = tables_.find(TableKey(table));
  if (found == tables_.end()) return std::nullopt;
  const auto keys = [](std::string_view joined) {
    std::vector<ColumnKey> keys;
    for (const std::string& name : split_joined(joined)) keys.emplace_back(name);
    return keys;
  };
  const Shape& shape = found->second;
  return DeclaredColumns{keys(shape.columns), shape.primary_key ? keys(*shape.primary_key) : std::vector<ColumnKey>{}};
}

// An unknown table is accepted, as there is nothing to judge it by. Otherwise the columns must
// make up a whole unique key in any order: with UNIQUE (a, b) alone, (b, a) passes and (a) does
// not.
bool ReferencedTables::accepts_key(const qsql::ObjectName& table, const std::vector<qsql::Ident>& columns) const {
  const auto found = tables_.find(TableKey(table));
  if (found == tables_.end()) return true;
  const Shape& shape = found->second;
  if (columns.empty()) return shape.primary_key.has_value();
  // The columns may be written already: a name the translation gave a column
  // stands for that column.
  std::vector<std::string> keys;
  for (const qsql::Ident& column : columns) {
    const auto written = std::find_if(shape.spelled.begin(), shape.spelled.end(),
                                      [&](const SpelledColumn& known) { return known.written == column.value; });
    keys.push_back(written == shape.spelled.end() ? ColumnKey(column.value).text() : written->key.text());
  }
  const std::string key = joined_key(std::move(keys));
  return std::find(shape.unique_keys.begin(), shape.unique_keys.end(), key) != shape.unique_keys.end();
}

// For a recorded table a column without a stored spelling is written as its key, whether or not
// the table declares it. For an unknown table the name stays as given.
void ReferencedTables::respell(const qsql::ObjectName& table, qsql::Ident& column) const {
  const auto found = tables_.find(TableKey(table));
  if (found == tables_.end()) return;
  ColumnKey key(column.value);
  const std::vector<SpelledColumn>& spelled = found->second.spelled;
  const auto declared =
      std::find_if(spelled.begin(), spelled.end(), [&](const SpelledColumn& known) { return known.key == key; });
  column = postgres_spelling(declared == spelled.end() ? key.text() : declared->written, column.span);
}

ColumnSpellings ReferencedTables::spellings_of(const qsql::ObjectName& table) const {
  const auto found = tables_.find(TableKey(table));
  return found != tables_.end() ? ColumnSpellings(found->second.spelled) : ColumnSpellings();
}

// False also for an unknown table and for an AUTO_INCREMENT column, which `record` keeps out of
// the list.
bool ReferencedTables::is_plain_unsigned_bigint(const qsql::ObjectName& table, std::string_view column) const {
  const auto found = tables_.find(TableKey(table));
  if (found == tables_.end()) return false;
  const std::vector<ColumnKey>& columns = found->second.unsigned_bigints;
  return std::find(columns.begin(), columns.end(), ColumnKey(column)) != columns.end();
}

}  // namespace qlint
