#pragma once

// The keys of a table as MySQL declares it, by the keys of their columns: a
// foreign key to the table may reference its primary key or a unique key,
// and PostgreSQL builds one only to the columns of such a key.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "mysql/name_model.h"

namespace qsql {
struct AlterTable;
struct ColumnOptionDef;
struct CreateIndex;
struct CreateTable;
struct TableConstraint;
}  // namespace qsql

namespace qlint {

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
  // The column `old` is known as `renamed` in each of its keys.
  void rename_column(const ColumnKey& old, const ColumnKey& renamed);
  // With the column go the keys it was part of, as PostgreSQL drops them.
  // Returns each unique key PostgreSQL holds but the primary key that held
  // other columns too, which MySQL keeps on those: its name in backticks, or
  // its columns in parentheses.
  std::vector<std::string> drop_column(const ColumnKey& column);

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
};

}  // namespace qlint
