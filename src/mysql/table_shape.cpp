/*
 * Keeps what a CREATE TABLE declares of its columns and keys, and updates it as ALTER TABLE steps
 * add, rename or drop columns. Column lists and keys are plain strings of NUL-ended column keys,
 * which the helpers at the top build, split and search. The methods that change columns take the
 * set made by names() and update it along with the shape, so one set can serve a run of changes.
 * The primary key is held twice, on its own and among the unique keys, and both copies have to
 * change together.
 */
#include "mysql/table_shape.h"

#include <algorithm>

#include "ast/alter_table.h"
#include "ast/ast_statements.h"
#include "ast/create_table.h"
#include "ast/data_type.h"
#include "mysql/auto_increment.h"
#include "mysql/key_parts.h"
#include "util/variant.h"

namespace qlint {

namespace {

// Every name must end in NUL: "a\0b\0" gives a and b, an empty string gives no names, and text
// after the last NUL is dropped.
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
  // Steps from name to name and compares whole names, so "id" is not found inside "user_id".
  for (std::size_t at = 0; at < joined.size();) {
    const std::size_t end = joined.find('\0', at);
    if (joined.substr(at, end - at) == name) return at;
    // Relies on the closing NUL: without one, `end` would be npos, `end + 1` would wrap to 0 and
    // the loop would start over.
    at = end + 1;
  }
  return std::string_view::npos;
}

bool holds_name(std::string_view joined, const ColumnKey& column) {
  return name_at(joined, column.text()) != std::string_view::npos;
}

// Sorting makes a key independent of the order its columns are written in: (b, a) and (a, b) both
// become "a\0b\0". The NULs keep (ab, c) apart from (a, bc).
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
    // One expression rules out the whole key, since the remaining columns alone need not be
    // unique.
    if (column == nullptr) return std::nullopt;
    columns.push_back(ColumnKey(column->value).text());
  }
  return joined_key(std::move(columns));
}

}  // namespace

TableShape::TableShape(const qsql::CreateTable& table) {
  const ColumnSpellings spellings(table);
  for (const qsql::ColumnDef& column : table.columns) {
    ColumnKey key(column.name.value);
    // Respelled on a copy, as the parsed table is const; the spelling is stored just when it
    // differs from the key.
    qsql::Ident written = column.name;
    spellings.respell(written);
    if (written.value != key.text()) spelled_.push_back(SpelledColumn{key, std::move(written.value)});
    if (qsql::holds_alternative<qsql::DataType::BigIntUnsigned>(column.data_type.kind) &&
        !has_auto_increment(column.options)) {
      unsigned_bigints_.push_back(key);
    }
    add_column_keys(column.options, key);
    // A serial column counts as unique without a UNIQUE option of its own.
    if (is_serial(column.data_type)) unique_keys_.push_back(joined_key({key.text()}));
    columns_ += key.text();
    columns_ += '\0';
  }
  for (const qsql::TableConstraint& constraint : table.constraints) add_table_key(constraint);
}

void TableShape::add_column_keys(const std::vector<qsql::ColumnOptionDef>& options, const ColumnKey& column) {
  for (const qsql::ColumnOptionDef& option : options) {
    if (qsql::holds_alternative<qsql::Box<qsql::PrimaryKeyConstraint>>(option.option.kind)) {
      primary_key_ = joined_key({column.text()});
      // Also listed as a unique key, because accepts_key searches that list alone when columns are
      // given.
      unique_keys_.push_back(*primary_key_);
    } else if (qsql::holds_alternative<qsql::Box<qsql::UniqueConstraint>>(option.option.kind)) {
      unique_keys_.push_back(joined_key({column.text()}));
    }
  }
}

// Constraints of other kinds leave `key` empty and add nothing.
void TableShape::add_table_key(const qsql::TableConstraint& constraint) {
  std::optional<std::string> key;
  if (const auto* primary = qsql::get_if<qsql::PrimaryKeyConstraint>(&constraint.kind)) {
    key = key_of(primary->columns);
    // Copied before the move below empties it; a primary key with an expression part leaves
    // primary_key_ unset.
    primary_key_ = key;
  } else if (const auto* unique = qsql::get_if<qsql::UniqueConstraint>(&constraint.kind)) {
    key = key_of(unique->columns);
  }
  if (key) unique_keys_.push_back(std::move(*key));
}

// Records keys alone: a column added here enters columns_ through add_column.
void TableShape::add_keys(const qsql::AlterTable& alter) {
  for (const qsql::AlterTableOperation& operation : alter.operations) {
    if (const auto* add = qsql::get_if<qsql::AlterTableOperation::AddConstraint>(&operation.kind)) {
      add_table_key(add->constraint);
    } else if (const auto* column = qsql::get_if<qsql::AlterTableOperation::AddColumn>(&operation.kind)) {
      add_column_keys(column->column_def.options, ColumnKey(column->column_def.name.value));
    }
  }
}

TableShape::Names TableShape::names() const {
  Names names;
  for (const SpelledColumn& known : spelled_) {
    names.keys.insert(known.key);
    names.written.insert(known.written);
  }
  // Spelled columns were entered above, so their keys fail to insert here and their lower-case
  // form is not taken for a written name. The rest are written as their keys.
  for (const std::string& name : split_joined(columns_)) {
    if (names.keys.insert(ColumnKey(name)).second) names.written.insert(name);
  }
  return names;
}

std::optional<MovedColumn> TableShape::spell_new_column(Names& names, const ColumnKey& key, qsql::Ident& column) {
  WrittenColumnName written = spell_column(column, names.written);
  std::optional<MovedColumn> moved;
  // Must come before `column` is overwritten below, as it reports the name the column had until
  // now.
  if (written.moved) moved = MovedColumn{column.value, written.name};
  names.keys.insert(key);
  if (written.name != key.text()) spelled_.push_back(SpelledColumn{key, written.name});
  column = postgres_spelling(std::move(written.name), column.span);
  return moved;
}

// Undoes a column's entries in both sets and in spelled_, leaving columns_ and the keys to the
// caller.
void TableShape::forget_spelling(Names& names, const ColumnKey& key) {
  const auto spelled = std::find_if(spelled_.begin(), spelled_.end(),
                                    [&](const SpelledColumn& known) { return known.key == key; });
  if (spelled == spelled_.end()) {
    // No stored spelling means the column was written as its key.
    names.written.erase(key.text());
  } else {
    names.written.erase(spelled->written);
    spelled_.erase(spelled);
  }
  names.keys.erase(key);
}

std::optional<MovedColumn> TableShape::add_column(Names& names, qsql::Ident& column) {
  const ColumnKey key(column.value);
  // A column added without a move gives the same empty result, so the caller can't tell the two
  // cases apart by it.
  if (names.keys.contains(key)) return std::nullopt;
  std::optional<MovedColumn> moved = spell_new_column(names, key, column);
  columns_ += key.text();
  columns_ += '\0';
  return moved;
}

std::optional<MovedColumn> TableShape::rename_column(Names& names, std::string_view old, qsql::Ident& column) {
  const ColumnKey old_key(old);
  const std::size_t at = name_at(columns_, old_key.text());
  if (at == std::string_view::npos) return std::nullopt;
  const ColumnKey key(column.value);
  // The old name is given up before the new one is spelled, so that a column doesn't collide with
  // its own former name.
  forget_spelling(names, old_key);
  // Replaced in place, which keeps the column's declared position and its closing NUL.
  columns_.replace(at, old_key.text().size(), key.text());
  const auto rekey = [&](std::string& joined) {
    if (!holds_name(joined, old_key)) return;
    std::vector<std::string> keys = split_joined(joined);
    std::replace(keys.begin(), keys.end(), old_key.text(), key.text());
    // Joined afresh because the new name may sort elsewhere: renaming a to z turns "a\0b\0" into
    // "b\0z\0".
    joined = joined_key(std::move(keys));
  };
  for (std::string& unique : unique_keys_) rekey(unique);
  if (primary_key_) rekey(*primary_key_);
  std::replace(unsigned_bigints_.begin(), unsigned_bigints_.end(), old_key, key);
  return spell_new_column(names, key, column);
}

bool TableShape::has_column(const ColumnKey& column) const { return holds_name(columns_, column); }

void TableShape::drop_column(Names& names, const ColumnKey& column) {
  const std::size_t at = name_at(columns_, column.text());
  if (at == std::string_view::npos) return;
  forget_spelling(names, column);
  // The extra character is the name's closing NUL.
  columns_.erase(at, column.text().size() + 1);
  // A key on (a, b) goes entirely when b is dropped; it does not shrink to a, which need not be
  // unique.
  std::erase_if(unique_keys_, [&](const std::string& unique) { return holds_name(unique, column); });
  if (primary_key_ && holds_name(*primary_key_, column)) primary_key_.reset();
  std::erase(unsigned_bigints_, column);
}

bool TableShape::accepts_key(const std::vector<qsql::Ident>& columns) const {
  if (columns.empty()) return primary_key_.has_value();
  // The columns may be written already: a name the translation gave a column
  // stands for that column.
  std::vector<std::string> keys;
  for (const qsql::Ident& column : columns) {
    const auto written = std::find_if(spelled_.begin(), spelled_.end(),
                                      [&](const SpelledColumn& known) { return known.written == column.value; });
    keys.push_back(written == spelled_.end() ? ColumnKey(column.value).text() : written->key.text());
  }
  // The whole set has to match: with a unique key on (a, b), a reference to (b, a) is accepted and
  // one to a alone is not.
  const std::string key = joined_key(std::move(keys));
  return std::find(unique_keys_.begin(), unique_keys_.end(), key) != unique_keys_.end();
}

void TableShape::respell(qsql::Ident& column) const {
  ColumnKey key(column.value);
  const auto declared =
      std::find_if(spelled_.begin(), spelled_.end(), [&](const SpelledColumn& known) { return known.key == key; });
  // A column the table doesn't declare is written as its key.
  column = postgres_spelling(declared == spelled_.end() ? key.text() : declared->written, column.span);
}

DeclaredColumns TableShape::declared_columns() const {
  const auto keys = [](std::string_view joined) {
    std::vector<ColumnKey> keys;
    for (const std::string& name : split_joined(joined)) keys.emplace_back(name);
    return keys;
  };
  // The primary key's columns come out sorted by name, not in the order the key was declared; the
  // table's columns keep theirs.
  return DeclaredColumns{keys(columns_), primary_key_ ? keys(*primary_key_) : std::vector<ColumnKey>{}};
}

bool TableShape::is_plain_unsigned_bigint(std::string_view column) const {
  return std::find(unsigned_bigints_.begin(), unsigned_bigints_.end(), ColumnKey(column)) != unsigned_bigints_.end();
}

}  // namespace qlint
