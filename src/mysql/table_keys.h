#pragma once

// The keys of a table as MySQL declares it, by the keys of their columns: a
// foreign key to the table may reference its primary key or a unique key,
// and PostgreSQL builds one only to the columns of such a key.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "mysql/name_model.h"

namespace qsql {
struct AlterTable;
struct ColumnOptionDef;
struct CreateIndex;
struct CreateTable;
struct Ident;
struct IndexColumn;
struct TableConstraint;
}  // namespace qsql

namespace qlint {

// A plain index MySQL keeps on the columns left when one of its columns is
// dropped, where PostgreSQL drops it whole: its name as MySQL knows it
// (empty for none) and those columns, in order.
struct NarrowedIndex {
  std::string name;
  std::vector<ColumnKey> columns;
};

class TableKeys {
 public:
  explicit TableKeys(const qsql::CreateTable& table);
  // The PRIMARY KEY and UNIQUE keys an ALTER TABLE adds, which a foreign key
  // may reference as one its CREATE TABLE declares; `written` false when
  // PostgreSQL refuses the statement and never holds them.
  void add_keys(const qsql::AlterTable& alter, bool written);
  // A UNIQUE index CREATE UNIQUE INDEX makes, named `index`: PostgreSQL
  // takes a foreign key over one, but the index is written ASYNC, built in
  // the background, and cannot serve a key added as it is built.
  void add_unique_index(const qsql::CreateIndex& index, std::string name);
  // A plain index CREATE INDEX makes, on columns alone.
  void add_plain_index(const qsql::CreateIndex& index);
  // MySQL's DROP INDEX of that name, which PostgreSQL may refuse: the index is
  // MySQL's no more.
  void drop_index(std::string_view name);
  // The plain indexes of more than one column that have lost a column since
  // the last call, with the columns left; each is reported once.
  std::vector<NarrowedIndex> take_narrowed_indexes();
  // The column `old` is known as `renamed` in each of its keys.
  void rename_column(const ColumnKey& old, const ColumnKey& renamed);
  // With the column go the keys it was part of, as PostgreSQL drops them.
  // Returns each unique key PostgreSQL holds but the primary key that held
  // other columns too, which MySQL keeps on those: its name in backticks, or
  // its columns in parentheses.
  // A plain index that loses the column is narrowed where `postgres_drops`:
  // PostgreSQL drops it whole, where it drops the column.
  std::vector<std::string> drop_column(const ColumnKey& column, bool postgres_drops);

  // Whether the table has a primary key or unique key on exactly these
  // columns (the primary key when there are none).
  bool accepts(std::vector<std::string> columns) const;
  std::vector<ColumnKey> primary_key() const;
  // The name of a unique index on exactly these columns, or null.
  const std::string* unique_index_on(std::vector<std::string> columns) const;

 private:
  void add_column_keys(const std::vector<qsql::ColumnOptionDef>& options, const ColumnKey& column);
  void add_table_key(const qsql::TableConstraint& constraint);
  void add_unique_key(std::string columns, std::string name);

  struct UniqueKey {
    // The key's column keys, sorted, joined by NUL.
    std::string columns;
    // As the key names itself; empty for none.
    std::string name;
    // Whether PostgreSQL holds the key too.
    bool written = true;
  };
  std::vector<UniqueKey> unique_keys_;
  std::optional<std::string> primary_key_;
  // Each unique index's column keys, as above, and its name.
  std::vector<std::pair<std::string, std::string>> unique_indexes_;
  struct PlainIndex {
    NarrowedIndex index;
    bool narrowed = false;
  };
  std::vector<PlainIndex> plain_indexes_;
  void add_plain_index(const std::optional<qsql::Ident>& name, const std::vector<qsql::IndexColumn>& parts);
};

}  // namespace qlint
