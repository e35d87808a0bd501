/*
 * Keeps, for one section, what MySQL holds of each table beside what PostgreSQL holds, in a map of
 * records by table name that later statements query. A CREATE TABLE fills the MySQL side through
 * declare; create clears the side the translation writes, which write_foreign_keys and
 * name_written_unique_key fill again. ALTER TABLE changes then go through the add, rename, retype
 * and drop methods, which keep keys, columns and spellings in step. A record may also exist for a
 * table that was never declared; it has no `keys`, and most readers test that first. Views are
 * held apart, by their respelled columns alone.
 */
#include "mysql/table_records.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "ast/alter_table.h"
#include "ast/column.h"
#include "ast/constraint.h"
#include "ast/create_index.h"
#include "ast/create_table.h"
#include "ast/data_type.h"
#include "mysql/auto_increment.h"
#include "mysql/column_types.h"
#include "mysql/relation_names.h"
#include "mysql/table_names.h"
#include "util/ascii.h"
#include "util/variant.h"

namespace qlint {

namespace {

// The column's class is its written type's from here on: an added column,
// or one declared anew.
void reclassify(TableRecord& record, std::string_view column, const qsql::DataType& written,
                const MysqlReading& reading) {
  if (record.translated) record.columns.reclassify(column, column_class_of(reading, written));
}

// Other constraints are passed over. The counter moves only for a key without a name, so two such
// keys of `Orders` are noted as orders_ibfk_1 and orders_ibfk_2. A name noted twice keeps the
// later target.
void note_foreign_key(TableRecord& record, const qsql::ObjectName& table, const qsql::TableConstraint& constraint) {
  const auto* key = qsql::get_if<qsql::ForeignKeyConstraint>(&constraint.kind);
  if (key == nullptr) return;
  const std::string name = key->name ? qsql::ascii_lower(key->name->value)
                                     : fmt::format("{}_ibfk_{}", qsql::ascii_lower(base_name_of(table)),
                                                   ++record.unnamed_foreign_keys);
  record.foreign_key_targets.insert_or_assign(name, TableKey(key->foreign_table));
}

// The n of a key named `<prefix><n>`, as MySQL names one; 0 for any other.
unsigned ibfk_number(std::string_view name, std::string_view prefix) {
  // The prefix must be in the same case as the name; callers lower both.
  if (!name.starts_with(prefix)) return 0;
  const std::string_view digits = name.substr(prefix.size());
  unsigned number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // The digits must run to the end of the name: with prefix `t_ibfk_`, `t_ibfk_12` gives 12, while
  // `t_ibfk_12a`, a bare `t_ibfk_` and a number too large for unsigned give 0.
  return error == std::errc() && end == digits.data() + digits.size() ? number : 0;
}

}  // namespace

// Replaces the declared side of any earlier table of that name and leaves the written foreign keys
// and unique names alone; create clears those. Emplacing `keys` is what makes the table count as
// declared.
void TableRecords::declare(const qsql::CreateTable& table) {
  const TableKey key(table.name);
  // The cached names were collected from the old columns, so a column added later would be spelled
  // against names that are gone.
  if (edited_ && edited_->table == key) edited_.reset();
  TableRecord& record = tables_[key];
  record.keys.emplace(table);
  record.dropped = false;
  record.undropped_foreign_keys.clear();
  record.foreign_key_targets.clear();
  record.unnamed_foreign_keys = 0;
  for (const qsql::TableConstraint& constraint : table.constraints) note_foreign_key(record, table.name, constraint);
  record.columns.forget_declaration();
  // Built from the whole table before the loop, as a column's spelling can depend on the other
  // columns' names.
  const ColumnSpellings spellings(table);
  for (const qsql::ColumnDef& column : table.columns) {
    ColumnRecord& declared = record.columns.at(ColumnKey(column.name.value));
    // Of two columns with the same key the first stands; the second must not overwrite its
    // spelling or type mark.
    if (declared.declared) continue;
    declared.declared = true;
    qsql::Ident written = column.name;
    spellings.respell(written);
    // An empty spelling means the column is written as its key's text, and every reader of
    // `spelling` relies on that. Only a differing name is stored.
    if (written.value != declared.key.text()) declared.spelling = std::move(written.value);
    declared.plain_unsigned_bigint = qsql::holds_alternative<qsql::DataType::BigIntUnsigned>(column.data_type.kind) &&
                                     !has_auto_increment(column.options);
  }
}

// A view declared again loses its former columns. Where two output columns share a key, the first
// is kept.
void TableRecords::declare_view(const qsql::ObjectName& view, const std::vector<SpelledColumn>& spelled) {
  std::unordered_map<ColumnKey, std::string>& columns = views_[TableKey(view)];
  columns.clear();
  for (const SpelledColumn& column : spelled) columns.try_emplace(column.key, column.written);
}

// Foreign keys are noted whatever `written` says, and also for a record without declared keys,
// because the noted targets follow MySQL. The primary and unique keys need a declared table to go
// into.
void TableRecords::add_keys(const qsql::AlterTable& alter, bool written) {
  TableRecord* record = find(alter.name);
  if (record != nullptr) {
    for (const qsql::AlterTableOperation& operation : alter.operations) {
      const auto* add = qsql::get_if<qsql::AlterTableOperation::AddConstraint>(&operation.kind);
      if (add != nullptr) note_foreign_key(*record, alter.name, add->constraint);
    }
  }
  if (record != nullptr && record->keys) record->keys->add_keys(alter, written);
}

void TableRecords::add_unique_index(const qsql::CreateIndex& index) {
  TableRecord* record = find(index.table_name);
  if (record == nullptr || !record->keys || !index.unique) return;
  // An index without a name is passed on with an empty one.
  record->keys->add_unique_index(index, index.name ? dotted_name(*index.name) : std::string());
}

// Clears only what the translation wrote. `keys`, the foreign key targets and the undropped keys
// belong to the declaration and stay. `translated` is left false, so until it is set an added or
// retyped column gets no class here.
TableRecord& TableRecords::create(const qsql::ObjectName& table) {
  TableRecord& record = tables_[TableKey(table)];
  record.translated = false;
  record.columns.forget_translation();
  record.written_unique_names.clear();
  record.written_foreign_keys.clear();
  record.merged_keys.clear();
  return record;
}

// The key is stored in lower case and looked up the same way, so a later DROP may write it in
// another case. Begins a record if the table has none.
void TableRecords::name_written_unique_key(const qsql::ObjectName& table, std::string_view key, std::string written) {
  at(table).written_unique_names.insert_or_assign(qsql::ascii_lower(key), std::move(written));
}

const std::string* TableRecords::written_unique_name(const qsql::ObjectName& table, std::string_view key) const {
  const TableRecord* record = find(table);
  if (record == nullptr) return nullptr;
  const auto found = record->written_unique_names.find(qsql::ascii_lower(key));
  return found != record->written_unique_names.end() ? &found->second : nullptr;
}

void TableRecords::keep_refused_key_drops(const qsql::ObjectName& table,
                                          const std::vector<qsql::AlterTableOperation>& operations) {
  for (const qsql::AlterTableOperation& operation : operations) {
    if (const auto* drop = qsql::get_if<qsql::AlterTableOperation::DropForeignKey>(&operation.kind)) {
      // Fetched inside the branch so that a statement dropping no foreign key begins no record for
      // its table.
      TableRecord& record = at(table);
      const std::string name = qsql::ascii_lower(drop->name.value);
      const auto target = record.foreign_key_targets.find(name);
      // A key that was never noted is kept with no target. It still answers holds_undropped_key,
      // but it matches no table in keys_standing_to.
      record.undropped_foreign_keys.insert_or_assign(
          name, target == record.foreign_key_targets.end() ? std::nullopt : std::optional<TableKey>(target->second));
      // Stays set from here on. Such a key's target may not be in `referenced_`, so
      // keys_standing_to must then look through the tables.
      keys_left_standing_ = true;
    }
  }
}

// Goes through the other standing tables in two steps: first the keys MySQL dropped, which are
// reported as such, then the written keys, less those already reported. A single written key left
// over clears `only_undropped`.
KeysToTable TableRecords::keys_standing_to(const qsql::ObjectName& table,
                                           const std::vector<qsql::ObjectName>& dropped_with) const {
  KeysToTable found;
  const TableKey referenced(table);
  // Nothing stops the drop of a table PostgreSQL does not hold.
  if ((!keys_left_standing_ && !referenced_.contains(referenced)) || !stands(table)) return found;
  for (const auto& [holder, record] : tables_) {
    // A table's keys to itself go with it, and a dropped table holds no keys any more.
    if (record.dropped || holder == referenced) continue;
    // Tables dropped by the same statement take their keys along, so these do not stand in the
    // way.
    if (std::any_of(dropped_with.begin(), dropped_with.end(),
                    [&](const qsql::ObjectName& name) { return TableKey(name) == holder; })) {
      continue;
    }
    // A key MySQL dropped is one of those written: by its name, or, one
    // MySQL named, as one more written without a name.
    std::unordered_set<std::string> undropped;
    for (const auto& [key, target] : record.undropped_foreign_keys) {
      if (target != referenced) continue;
      undropped.insert(key);
      found.keys.push_back(fmt::format("`{}` of table `{}`", key, holder.text()));
    }
    // An undropped name that no written key bears is taken for one MySQL made up. With undropped
    // `a` and `t_ibfk_1` and written keys `a` and two without names, the count is 1: `a` and one
    // nameless key are skipped below, and the other nameless key is reported.
    std::size_t unnamed_undropped = std::count_if(undropped.begin(), undropped.end(), [&](const std::string& key) {
      return std::none_of(record.written_foreign_keys.begin(), record.written_foreign_keys.end(),
                          [&](const WrittenForeignKey& written) { return written.name == key; });
    });
    for (const WrittenForeignKey& key : record.written_foreign_keys) {
      if (key.target != referenced || (!key.name.empty() && undropped.contains(key.name))) continue;
      if (key.name.empty() && unnamed_undropped > 0) {
        --unnamed_undropped;
        continue;
      }
      found.keys.push_back(key.name.empty() ? fmt::format("({}) of table `{}`", key.columns, holder.text())
                                            : fmt::format("`{}` of table `{}`", key.name, holder.text()));
      found.only_undropped = false;
    }
  }
  // The map yields its tables in no fixed order; sorting makes the result the same on each run.
  std::sort(found.keys.begin(), found.keys.end());
  return found;
}

// Appends to the written keys and clears nothing, so a table translated anew must go through
// create first, or its old keys would be listed beside the new ones.
void TableRecords::write_foreign_keys(const qsql::CreateTable& table) {
  TableRecord& record = at(table.name);
  for (const qsql::TableConstraint& constraint : table.constraints) {
    if (const auto* key = qsql::get_if<qsql::ForeignKeyConstraint>(&constraint.kind)) {
      write_foreign_key(record, table.name, *key, key->columns);
    }
  }
  for (const qsql::ColumnDef& column : table.columns) {
    for (const qsql::ColumnOptionDef& option : column.options) {
      if (const auto* key = qsql::get_if<qsql::Box<qsql::ForeignKeyConstraint>>(&option.option.kind)) {
        // The new entry is the last one, and its number is set back to 0 so that later keys do not
        // count it. After two nameless table keys, numbered 1 and 2, this one gets 3 and loses it,
        // and the next nameless key an ALTER TABLE adds is 3.
        write_foreign_key(record, table.name, **key, {column.name});
        // InnoDB ignores a column's REFERENCES: MySQL names no such key.
        record.written_foreign_keys.back().generated_number = 0;
      }
    }
  }
}

// Takes the operations in order, since each made name and number depends on the keys held at that
// point: a key dropped earlier in the statement frees its name for one added after it.
void TableRecords::write_altered_foreign_keys(const qsql::ObjectName& table,
                                              const std::vector<qsql::AlterTableOperation>& operations) {
  TableRecord& record = at(table);
  for (const qsql::AlterTableOperation& operation : operations) {
    if (const auto* add = qsql::get_if<qsql::AlterTableOperation::AddConstraint>(&operation.kind)) {
      if (const auto* key = qsql::get_if<qsql::ForeignKeyConstraint>(&add->constraint.kind)) {
        write_foreign_key(record, table, *key, key->columns);
      }
    } else if (const auto* dropped = qsql::get_if<qsql::AlterTableOperation::DropConstraint>(&operation.kind)) {
      const std::string name = qsql::ascii_lower(dropped->name.value);
      // Compared with the made name, not with `name`, which is empty for a key MySQL names. A
      // translated DROP CONSTRAINT speaks of the key as PostgreSQL holds it.
      std::erase_if(record.written_foreign_keys,
                    [&](const WrittenForeignKey& key) { return qsql::ascii_lower(key.made_name) == name; });
    }
  }
}

// Looks the table up without beginning a record. `referenced_` keeps its entries, which at worst
// costs keys_standing_to a search that finds nothing.
void TableRecords::forget_written_foreign_keys(const TableKey& table) {
  const auto found = tables_.find(table);
  if (found != tables_.end()) found->second.written_foreign_keys.clear();
}

// Records one key under both systems' names: the number of its MySQL name and the name PostgreSQL
// holds it by. Both depend on the keys already in the record, so keys must be written in statement
// order.
void TableRecords::write_foreign_key(TableRecord& record, const qsql::ObjectName& table,
                                     const qsql::ForeignKeyConstraint& key, const std::vector<qsql::Ident>& columns) {
  std::string listed;
  std::string joined;
  for (const qsql::Ident& column : columns) {
    // Columns a and b give "a, b" for messages and "a_b" for the made name.
    listed += (listed.empty() ? "" : ", ") + column.value;
    joined += (joined.empty() ? "" : "_") + column.value;
  }
  WrittenForeignKey written{key.name ? qsql::ascii_lower(key.name->value) : std::string(), std::move(listed),
                            TableKey(key.foreign_table)};
  const std::string base = base_name_of(table);
  const std::string prefix = qsql::ascii_lower(base) + "_ibfk_";
  if (key.name) {
    // A name written out in MySQL's own pattern takes part in the numbering: after `t_ibfk_5` on
    // table `t`, the next key without a name is 6. Any other written name has number 0.
    written.generated_number = ibfk_number(written.name, prefix);
    written.made_name = key.name->value;
  } else {
    // MySQL numbers a key after the highest number its table's keys hold;
    // PostgreSQL numbers a name its table's keys hold already.
    for (const WrittenForeignKey& other : record.written_foreign_keys) {
      written.generated_number = std::max(written.generated_number, other.generated_number);
    }
    // With no numbered key before it the highest is 0, so the first key gets 1.
    ++written.generated_number;
    written.made_name = made_name(base, joined, "fkey");
    const auto taken = [&](const WrittenForeignKey& other) {
      return qsql::ascii_lower(other.made_name) == qsql::ascii_lower(written.made_name);
    };
    // Tries the suffixes fkey, fkey1, fkey2 and so on until no other written key of the table has
    // the name, case aside.
    for (unsigned number = 1; std::any_of(record.written_foreign_keys.begin(), record.written_foreign_keys.end(), taken);
         ++number) {
      written.made_name = made_name(base, joined, fmt::format("fkey{}", number));
    }
  }
  record.written_foreign_keys.push_back(std::move(written));
  // The target is read from the stored entry, as `written` has been moved from.
  referenced_.insert(record.written_foreign_keys.back().target);
}

// Matches by number under the table's present name, so after `t` is renamed to `u`, `u_ibfk_1`
// finds the key that was `t_ibfk_1`. The pointer leads into the record's list and lasts only until
// that list changes.
const std::string* TableRecords::made_foreign_key_name(const qsql::ObjectName& table, std::string_view key) const {
  const TableRecord* record = find(table);
  if (record == nullptr || record->written_foreign_keys.empty()) return nullptr;
  const unsigned number = ibfk_number(qsql::ascii_lower(key), qsql::ascii_lower(base_name_of(table)) + "_ibfk_");
  // Zero must not reach the search: keys with other names and columns' REFERENCES carry 0 and
  // would match.
  if (number == 0) return nullptr;
  for (const WrittenForeignKey& written : record->written_foreign_keys) {
    if (written.generated_number == number) return &written.made_name;
  }
  return nullptr;
}

bool TableRecords::holds_undropped_key(const qsql::ObjectName& table, std::string_view key) const {
  const TableRecord* record = find(table);
  return record != nullptr && !record->undropped_foreign_keys.empty() &&
         record->undropped_foreign_keys.contains(qsql::ascii_lower(key));
}

void TableRecords::keep_refused_column_drop(const qsql::ObjectName& table, std::string_view column) {
  at(table).columns.at(ColumnKey(column)).undropped = true;
}

bool TableRecords::holds_undropped_column(const qsql::ObjectName& table, std::string_view column) const {
  const TableRecord* record = find(table);
  const ColumnRecord* found = record == nullptr ? nullptr : record->columns.find(ColumnKey(column));
  return found != nullptr && found->undropped;
}

// Only marks the record. declares still finds the table, while stands, standing_tables and
// keys_standing_to pass over it.
void TableRecords::drop_table(const qsql::ObjectName& table) {
  if (TableRecord* record = find(table)) record->dropped = true;
}

std::vector<std::string> TableRecords::standing_tables() const {
  std::vector<std::string> standing;
  for (const auto& [table, record] : tables_) {
    // A record without `keys` was begun by a statement on a table the section does not declare.
    if (record.keys && !record.dropped) standing.push_back(table.text());
  }
  std::sort(standing.begin(), standing.end());
  return standing;
}

TableRecord& TableRecords::at(const qsql::ObjectName& table) { return tables_[TableKey(table)]; }

const TableRecord* TableRecords::find(const qsql::ObjectName& table) const {
  const auto found = tables_.find(TableKey(table));
  return found != tables_.end() ? &found->second : nullptr;
}

TableRecord* TableRecords::find(const qsql::ObjectName& table) {
  const auto found = tables_.find(TableKey(table));
  return found != tables_.end() ? &found->second : nullptr;
}

std::optional<MovedColumn> TableRecords::add_column(const qsql::ObjectName& table, qsql::ColumnDef& column,
                                                    const MysqlReading& reading) {
  TableRecord& record = at(table);
  reclassify(record, column.name.value, column.data_type, reading);
  if (!record.keys) return std::nullopt;
  // A column the table has already is left alone.
  Names& names = names_of(TableKey(table), record);
  // Taken before spell_new_column overwrites the column's name with its PostgreSQL spelling.
  const ColumnKey key(column.name.value);
  if (names.keys.contains(key)) return std::nullopt;
  return spell_new_column(names, record.columns.at(key), column.name);
}

// Has no effect on a column that is not declared, so add_column must come first.
void TableRecords::mark_plain_unsigned_bigint(const qsql::ObjectName& table, std::string_view column) {
  TableRecord* record = find(table);
  ColumnRecord* added = record == nullptr ? nullptr : record->columns.find(ColumnKey(column));
  if (added != nullptr && added->declared) added->plain_unsigned_bigint = true;
}

// The old spelling is given up before the new name is chosen; otherwise the column's own old name
// would count as taken and could push the new one aside. An undeclared column only moves its
// record to the new key.
std::optional<MovedColumn> TableRecords::rename_column(const qsql::ObjectName& table, std::string_view old,
                                                       qsql::Ident& column) {
  TableRecord* record = find(table);
  if (record == nullptr) return std::nullopt;
  const ColumnKey old_key(old);
  const ColumnKey key(column.value);
  ColumnRecord* renamed = record->columns.find(old_key);
  // Nothing is spelled for a column the table does not declare.
  if (!record->keys || renamed == nullptr || !renamed->declared) {
    if (old_key != key) record->columns.rename(old, column.value);
    return std::nullopt;
  }
  Names& names = names_of(TableKey(table), *record);
  // Must run before the record is renamed, as it erases by the old key and spelling.
  forget_spelling(names, *renamed);
  record->keys->rename_column(old_key, key);
  if (old_key != key) {
    record->columns.rename(old, column.value);
    // Looked up again, since the earlier pointer was for the record under its old key. A rename
    // that changes only the spelling has equal keys and keeps the pointer.
    renamed = record->columns.find(key);
  }
  return spell_new_column(names, *renamed, column);
}

void TableRecords::retype_column(const qsql::ObjectName& table, std::string_view column,
                                 const qsql::DataType& written, const MysqlReading& reading) {
  TableRecord& record = at(table);
  reclassify(record, column, written, reading);
  const std::string_view type = unordered_type_name(written);
  const ColumnKey key(column);
  // An empty type name only clears the mark of a column on record; a record is begun only when
  // there is a type to note.
  if (ColumnRecord* retyped = type.empty() ? record.columns.find(key) : &record.columns.at(key)) {
    retyped->unordered_type = type;
  }
}

std::vector<NarrowedIndex> TableRecords::take_narrowed_indexes(const qsql::ObjectName& table) {
  TableRecord* record = find(table);
  return record != nullptr && record->keys ? record->keys->take_narrowed_indexes() : std::vector<NarrowedIndex>{};
}

void TableRecords::add_plain_index(const qsql::CreateIndex& index) {
  TableRecord* record = find(index.table_name);
  if (record != nullptr && record->keys) record->keys->add_plain_index(index);
}

void TableRecords::drop_index(const qsql::ObjectName& table, std::string_view index) {
  TableRecord* record = find(table);
  if (record != nullptr && record->keys) record->keys->drop_index(index);
}

std::vector<std::string> TableRecords::drop_column(const qsql::ObjectName& table, std::string_view column,
                                                   bool postgres_drops) {
  TableRecord* record = find(table);
  if (record == nullptr) return {};
  const ColumnKey key(column);
  std::vector<std::string> narrowed;
  // A column the table lacks changes nothing, not even which table's names
  // are kept.
  ColumnRecord* dropped = record->columns.find(key);
  if (record->keys && dropped != nullptr && dropped->declared) {
    // Takes the name out of the cached set too, so that a column added later may have it.
    forget_spelling(names_of(TableKey(table), *record), *dropped);
    narrowed = record->keys->drop_column(key, postgres_drops);
  }
  // Comes last because `dropped` points into these columns. It also runs for a column known only
  // by its marks, in a table the section does not declare.
  record->columns.forget(column);
  return narrowed;
}

void TableRecords::rename_table(const qsql::ObjectName& table, const qsql::ObjectName& renamed) {
  const TableKey key(table);
  const TableKey renamed_key(renamed);
  // The record moves whole, so marks and written keys go with the columns.
  move_table_entry(tables_, key, renamed_key);
  // MySQL's keys follow their table to its new name, as PostgreSQL's do.
  for (auto& [holder, record] : tables_) {
    for (auto& [name, target] : record.foreign_key_targets) {
      if (target == key) target = renamed_key;
    }
    for (auto& [name, target] : record.undropped_foreign_keys) {
      if (target == key) target = renamed_key;
    }
    for (WrittenForeignKey& written : record.written_foreign_keys) {
      if (written.target == key) written.target = renamed_key;
    }
  }
  // The old name is left in the set, which costs no more than a needless search.
  if (referenced_.contains(key)) referenced_.insert(renamed_key);
  // The cache goes by table name, and after the rename either name may stand for a different
  // table.
  if (edited_ && (edited_->table == key || edited_->table == renamed_key)) edited_.reset();
}

bool TableRecords::stands(const qsql::ObjectName& table) const {
  const TableRecord* record = find(table);
  return record != nullptr && record->keys && !record->dropped;
}

// Needs only `keys` or a view entry, so a table dropped since still counts; stands is the stricter
// test.
bool TableRecords::declares(const qsql::ObjectName& table) const {
  const TableKey key(table);
  const auto found = tables_.find(key);
  return (found != tables_.end() && found->second.keys) || views_.contains(key);
}

bool TableRecords::accepts_key(const qsql::ObjectName& table, const std::vector<qsql::Ident>& columns) const {
  const TableRecord* record = declared(table);
  if (record == nullptr) return true;
  return record->keys->accepts(column_keys(*record, columns));
}

const std::string* TableRecords::unique_index_on(const qsql::ObjectName& table,
                                                 const std::vector<qsql::Ident>& columns) const {
  const TableRecord* record = declared(table);
  return record == nullptr ? nullptr : record->keys->unique_index_on(column_keys(*record, columns));
}

std::vector<std::string> TableRecords::column_keys(const TableRecord& record, const std::vector<qsql::Ident>& columns) {
  std::vector<std::string> keys;
  for (const qsql::Ident& column : columns) {
    const auto& all = record.columns.records();
    // Written names are tried before MySQL names. If column `x` is written `x_1`, a reference to
    // `x_1` gives the key `x`, and one to `x` matches no spelling and gives its own key, also `x`.
    const auto written = std::find_if(all.begin(), all.end(), [&](const ColumnRecord& known) {
      return known.declared && !known.spelling.empty() && known.spelling == column.value;
    });
    keys.push_back(written == all.end() ? ColumnKey(column.value).text() : written->key.text());
  }
  return keys;
}

// A declared table goes before a view of the same name. In a table, even a column not on record is
// rewritten, from its key's text; the span of the reference is kept.
void TableRecords::respell(const qsql::ObjectName& table, qsql::Ident& column) const {
  const TableRecord* record = declared(table);
  if (record == nullptr) {
    respell_view_column(table, column);
    return;
  }
  ColumnKey key(column.value);
  const ColumnRecord* known = record->columns.find(key);
  const bool spelled = known != nullptr && known->declared && !known->spelling.empty();
  column = postgres_spelling(spelled ? known->spelling : key.text(), column.span);
}

void TableRecords::respell_view_column(const qsql::ObjectName& view, qsql::Ident& column) const {
  const auto found = views_.find(TableKey(view));
  if (found == views_.end()) return;
  const auto spelled = found->second.find(ColumnKey(column.value));
  // A column missing from the map has the same name in both systems and is left as written.
  if (spelled != found->second.end()) column = postgres_spelling(spelled->second, column.span);
}

ColumnSpellings TableRecords::spellings_of(const qsql::ObjectName& table) const {
  const TableRecord* record = declared(table);
  return record != nullptr ? ColumnSpellings(record->columns) : ColumnSpellings();
}

std::optional<DeclaredColumns> TableRecords::columns_of(const qsql::ObjectName& table) const {
  const TableRecord* record = declared(table);
  if (record == nullptr) return std::nullopt;
  DeclaredColumns declared_columns{{}, record->keys->primary_key()};
  for (const ColumnRecord& column : record->columns.records()) {
    // Records begun only to hold a mark, such as a type or a refused drop, are not columns of the
    // declaration.
    if (column.declared) declared_columns.columns.push_back(column.key);
  }
  return declared_columns;
}

bool TableRecords::is_plain_unsigned_bigint(const qsql::ObjectName& table, std::string_view column) const {
  const TableRecord* record = declared(table);
  if (record == nullptr) return false;
  const ColumnRecord* found = record->columns.find(ColumnKey(column));
  return found != nullptr && found->declared && found->plain_unsigned_bigint;
}

// The test behind most readers: a non-null result has `keys`, so they use it unchecked. It does
// not look at `dropped`.
const TableRecord* TableRecords::declared(const qsql::ObjectName& table) const {
  const TableRecord* record = find(table);
  return record != nullptr && record->keys ? record : nullptr;
}

// Holds one table at a time: asking for another rebuilds the sets from its declared columns and
// ends any reference returned before. Whoever changes a column must change these sets as well, or
// the next name is chosen against stale ones.
TableRecords::Names& TableRecords::names_of(const TableKey& table, const TableRecord& record) {
  if (edited_ && edited_->table == table) return edited_->names;
  Names names;
  for (const ColumnRecord& column : record.columns.records()) {
    if (!column.declared) continue;
    names.keys.insert(column.key);
    names.written.insert(column.spelling.empty() ? column.key.text() : column.spelling);
  }
  return edited_.emplace(EditedTable{table, std::move(names)}).names;
}

std::optional<MovedColumn> TableRecords::spell_new_column(Names& names, ColumnRecord& record, qsql::Ident& column) {
  WrittenColumnName written = spell_column(column, names.written);
  std::optional<MovedColumn> moved;
  // Holds the MySQL name, so it must be built before `column` is overwritten below.
  if (written.moved) moved = MovedColumn{column.value, written.name};
  names.keys.insert(record.key);
  record.declared = true;
  // Set before the name is moved out on the next line.
  record.spelling = written.name != record.key.text() ? written.name : std::string();
  column = postgres_spelling(std::move(written.name), column.span);
  return moved;
}

void TableRecords::forget_spelling(Names& names, ColumnRecord& record) {
  // The written name is worked out before the spelling is cleared, as an empty one would stand for
  // the key's text. `declared` stays set: a rename spells the record again, and a drop forgets it.
  names.written.erase(record.spelling.empty() ? record.key.text() : record.spelling);
  record.spelling.clear();
  names.keys.erase(record.key);
}

}  // namespace qlint
