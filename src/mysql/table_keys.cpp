/*
 * Follows a table's keys from its CREATE TABLE through later statements that add, rename or drop
 * columns and keys, and answers which columns a foreign key may reference. The columns of a unique
 * or primary key are held as one string of sorted names, each closed by NUL, so that two keys on
 * the same columns compare equal in whatever order they were written. Plain indexes keep a list
 * instead, since their column order matters when they are reported. A change to a column has to
 * reach each of these stores.
 */
#include "mysql/table_keys.h"

#include <algorithm>

#include "ast/alter_table.h"
#include "ast/ast_statements.h"
#include "ast/create_index.h"
#include "ast/create_table.h"
#include "ast/data_type.h"
#include "mysql/auto_increment.h"
#include "mysql/key_parts.h"
#include "mysql/table_names.h"
#include "util/variant.h"

namespace qlint {

namespace {

// Each name is read up to its closing NUL, so "b" and "a" joined as a NUL b NUL come back as a, b.
// Text after the last NUL would be lost.
std::vector<std::string> split_joined(std::string_view joined) {
  std::vector<std::string> names;
  for (std::size_t end = joined.find('\0'); end != std::string_view::npos; end = joined.find('\0')) {
    names.emplace_back(joined.substr(0, end));
    joined.remove_prefix(end + 1);
  }
  return names;
}

// Whole names are compared, so id is not found in a key on user_id. The string must end in NUL:
// without it `end` would be npos, and `at` would wrap round to 0 and never finish.
bool holds_name(std::string_view joined, const ColumnKey& column) {
  for (std::size_t at = 0; at < joined.size();) {
    const std::size_t end = joined.find('\0', at);
    if (joined.substr(at, end - at) == column.text()) return true;
    at = end + 1;
  }
  return false;
}

// The columns (b, a) and (a, b) both give a NUL b NUL; no columns give an empty string.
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
    if (column == nullptr) return std::nullopt;
    columns.push_back(ColumnKey(column->value).text());
  }
  return joined_key(std::move(columns));
}

}  // namespace

TableKeys::TableKeys(const qsql::CreateTable& table) {
  for (const qsql::ColumnDef& column : table.columns) {
    const ColumnKey key(column.name.value);
    add_column_keys(column.options, key);
    // MySQL's SERIAL carries a UNIQUE key of its own, which no column option shows.
    if (is_serial(column.data_type)) add_unique_key(joined_key({key.text()}), {});
  }
  for (const qsql::TableConstraint& constraint : table.constraints) add_table_key(constraint);
}

void TableKeys::add_column_keys(const std::vector<qsql::ColumnOptionDef>& options, const ColumnKey& column) {
  for (const qsql::ColumnOptionDef& option : options) {
    if (qsql::holds_alternative<qsql::Box<qsql::PrimaryKeyConstraint>>(option.option.kind)) {
      // The primary key is held twice: here, for a reference that names no columns, and among the
      // unique keys, for one that names them.
      primary_key_ = joined_key({column.text()});
      add_unique_key(*primary_key_, {});
    } else if (qsql::holds_alternative<qsql::Box<qsql::UniqueConstraint>>(option.option.kind)) {
      add_unique_key(joined_key({column.text()}), {});
    }
  }
}

void TableKeys::add_table_key(const qsql::TableConstraint& constraint) {
  std::optional<std::string> key;
  std::string name;
  if (const auto* primary = qsql::get_if<qsql::PrimaryKeyConstraint>(&constraint.kind)) {
    key = key_of(primary->columns);
    // Copied before `key` is moved into the unique keys below. A primary key with an expression
    // part leaves none recorded.
    primary_key_ = key;
  } else if (const auto* unique = qsql::get_if<qsql::UniqueConstraint>(&constraint.kind)) {
    key = key_of(unique->columns);
    // The constraint's name comes before the index's where a key has both.
    const std::optional<qsql::Ident>& named = unique->name ? unique->name : unique->index_name;
    if (named) name = named->value;
  }
  if (key) add_unique_key(std::move(*key), std::move(name));
  if (const auto* index = qsql::get_if<qsql::IndexConstraint>(&constraint.kind)) {
    add_plain_index(index->name, index->columns);
  }
}

void TableKeys::add_plain_index(const std::optional<qsql::Ident>& name, const std::vector<qsql::IndexColumn>& parts) {
  NarrowedIndex index{name ? name->value : std::string(), {}};
  for (const qsql::IndexColumn& part : parts) {
    const qsql::Ident* column = key_column(part);
    // One expression part leaves the whole index out, as a list of the other columns alone would
    // misstate it.
    if (column == nullptr) return;
    index.columns.emplace_back(column->value);
  }
  plain_indexes_.push_back(PlainIndex{std::move(index), false});
}

void TableKeys::add_plain_index(const qsql::CreateIndex& index) {
  if (index.unique) return;
  const qsql::Ident* name = index.name ? last_name_part(*index.name) : nullptr;
  add_plain_index(name != nullptr ? std::optional<qsql::Ident>(*name) : std::nullopt, index.columns);
}

void TableKeys::drop_index(std::string_view name) {
  const ColumnKey dropped(name);
  std::erase_if(plain_indexes_, [&](const PlainIndex& plain) {
    // An index without a name cannot be meant by a DROP INDEX, and two names match as ColumnKey
    // compares them.
    return !plain.index.name.empty() && ColumnKey(plain.index.name) == dropped;
  });
}

std::vector<NarrowedIndex> TableKeys::take_narrowed_indexes() {
  std::vector<NarrowedIndex> narrowed;
  for (PlainIndex& plain : plain_indexes_) {
    if (!plain.narrowed) continue;
    // Only the mark is cleared; the index stays, so losing another column later has it reported
    // again with fewer columns.
    plain.narrowed = false;
    narrowed.push_back(plain.index);
  }
  return narrowed;
}

void TableKeys::add_unique_key(std::string columns, std::string name) {
  unique_keys_.push_back(UniqueKey{std::move(columns), std::move(name)});
}

void TableKeys::add_keys(const qsql::AlterTable& alter, bool written) {
  // The operations below only append to the unique keys, so those from this position on are the
  // ones this statement added.
  const std::size_t known = unique_keys_.size();
  for (const qsql::AlterTableOperation& operation : alter.operations) {
    if (const auto* add = qsql::get_if<qsql::AlterTableOperation::AddConstraint>(&operation.kind)) {
      add_table_key(add->constraint);
    } else if (const auto* column = qsql::get_if<qsql::AlterTableOperation::AddColumn>(&operation.kind)) {
      add_column_keys(column->column_def.options, ColumnKey(column->column_def.name.value));
    } else if (const auto* index = qsql::get_if<qsql::AlterTableOperation::DropIndex>(&operation.kind)) {
      drop_index(index->name.value);
    }
  }
  if (written) return;
  for (std::size_t at = known; at < unique_keys_.size(); ++at) unique_keys_[at].written = false;
}

void TableKeys::add_unique_index(const qsql::CreateIndex& index, std::string name) {
  // Kept apart from the unique keys, so accepts does not count it; unique_index_on finds it
  // instead.
  if (std::optional<std::string> key = key_of(index.columns)) unique_indexes_.emplace_back(std::move(*key), std::move(name));
}

void TableKeys::rename_column(const ColumnKey& old, const ColumnKey& renamed) {
  const auto rekey = [&](std::string& joined) {
    if (!holds_name(joined, old)) return;
    std::vector<std::string> keys = split_joined(joined);
    std::replace(keys.begin(), keys.end(), old.text(), renamed.text());
    // The new name may sort elsewhere, so the key is joined afresh: renaming a to c in a key on a,
    // b gives b, c.
    joined = joined_key(std::move(keys));
  };
  for (UniqueKey& unique : unique_keys_) rekey(unique.columns);
  for (auto& [unique, name] : unique_indexes_) rekey(unique);
  for (PlainIndex& plain : plain_indexes_) std::replace(plain.index.columns.begin(), plain.index.columns.end(), old, renamed);
  // The primary key has to change along with its copy among the unique keys, because drop_column
  // tells it from the others by comparing the two strings.
  if (primary_key_) rekey(*primary_key_);
}

std::vector<std::string> TableKeys::drop_column(const ColumnKey& column, bool postgres_drops) {
  std::vector<std::string> narrowed;
  std::erase_if(unique_keys_, [&](const UniqueKey& unique) {
    if (!holds_name(unique.columns, column)) return false;
    std::vector<std::string> columns = split_joined(unique.columns);
    // A key of one column has nothing left for MySQL to keep, and an unwritten one was never
    // PostgreSQL's to lose. Without a primary key the comparison is with an empty optional, which
    // no string equals.
    if (columns.size() > 1 && unique.columns != primary_key_ && unique.written) {
      if (!unique.name.empty()) {
        narrowed.push_back("`" + unique.name + "`");
      } else {
        std::string list;
        // The list is in sorted order and still holds the dropped column: UNIQUE (b, a) without a
        // name is reported as (a, b) when a goes.
        for (const std::string& name : columns) list += (list.empty() ? "" : ", ") + name;
        narrowed.push_back("(" + list + ")");
      }
    }
    return true;
  });
  std::erase_if(unique_indexes_, [&](const auto& unique) { return holds_name(unique.first, column); });
  std::erase_if(plain_indexes_, [&](PlainIndex& plain) {
    std::vector<ColumnKey>& columns = plain.index.columns;
    if (std::find(columns.begin(), columns.end(), column) == columns.end()) return false;
    std::erase(columns, column);
    // A mark not yet taken survives a later drop. Dropping b from an index on (a, b, c) leaves (a,
    // c) and marks it where PostgreSQL drops the column; an index on b alone is erased.
    plain.narrowed = plain.narrowed || (postgres_drops && !columns.empty());
    return columns.empty();
  });
  // This comes after the unique keys are gone through, since they are compared with the primary
  // key there.
  if (primary_key_ && holds_name(*primary_key_, column)) primary_key_.reset();
  return narrowed;
}

bool TableKeys::accepts(std::vector<std::string> columns) const {
  if (columns.empty()) return primary_key_.has_value();
  // The match is on the full set: a key on (a, b) accepts b, a but not a alone. The names have to
  // be spelled as ColumnKey's text.
  const std::string key = joined_key(std::move(columns));
  return std::any_of(unique_keys_.begin(), unique_keys_.end(),
                     [&](const UniqueKey& unique) { return unique.columns == key; });
}

const std::string* TableKeys::unique_index_on(std::vector<std::string> columns) const {
  if (columns.empty()) return nullptr;
  const std::string key = joined_key(std::move(columns));
  const auto found = std::find_if(unique_indexes_.begin(), unique_indexes_.end(),
                                  [&](const auto& unique) { return unique.first == key; });
  // The pointer is into unique_indexes_, so it must be used before an index is added or dropped.
  return found == unique_indexes_.end() ? nullptr : &found->second;
}

// The columns come in sorted order, not in the order the key declares them.
std::vector<ColumnKey> TableKeys::primary_key() const {
  std::vector<ColumnKey> keys;
  if (primary_key_) {
    for (const std::string& name : split_joined(*primary_key_)) keys.emplace_back(name);
  }
  return keys;
}

}  // namespace qlint
