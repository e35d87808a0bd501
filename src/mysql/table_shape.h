#pragma once

// What the statements after a CREATE TABLE (a foreign key to the table or
// from it, an ALTER TABLE, an index, a view) need to know of the table as
// MySQL declares it: its columns in declared order, the names PostgreSQL
// will read them by, the column sets of its primary and unique keys, and its
// unsigned BIGINT columns. Only names whose PostgreSQL form differs from
// their lower case are held, in short lists rather than hash maps: a dump's
// columns are mostly lower case already, and one of many tables with
// mixed-case columns made the maps a tenth of the road's memory.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "mysql/column_spellings.h"
#include "mysql/name_model.h"

namespace qsql {
struct AlterTable;
struct ColumnOptionDef;
struct CreateTable;
struct Ident;
struct TableConstraint;
}  // namespace qsql

namespace qlint {

// A declared table's columns and the columns of its primary key.
struct DeclaredColumns {
  std::vector<ColumnKey> columns;
  std::vector<ColumnKey> primary_key;
};

class TableShape {
 public:
  // The keys of the table's columns and the names they are written with,
  // among which a column an ALTER TABLE adds or renames is spelled.
  struct Names {
    std::unordered_set<ColumnKey> keys;
    std::unordered_set<std::string> written;
  };

  explicit TableShape(const qsql::CreateTable& table);
  // The PRIMARY KEY and UNIQUE keys an ALTER TABLE adds, which a foreign key
  // may reference as one its CREATE TABLE declares.
  void add_keys(const qsql::AlterTable& alter);

  Names names() const;
  // The column is written into `column` as a CREATE TABLE's column is: one
  // PostgreSQL's cut would make another column's of the table moves to a
  // name of its own, returned. A column the table has already is left alone.
  std::optional<MovedColumn> add_column(Names& names, qsql::Ident& column);
  // The column `old` (its MySQL name) is known as `column` from here on,
  // with its keys; nothing for a column the table does not have.
  std::optional<MovedColumn> rename_column(Names& names, std::string_view old, qsql::Ident& column);
  bool has_column(const ColumnKey& column) const;
  // With the column go the keys it was part of, as PostgreSQL drops them.
  void drop_column(Names& names, const ColumnKey& column);

  // Whether PostgreSQL can build a foreign key to these columns (the primary
  // key when there are none): the table has a primary key or unique key on
  // exactly them.
  bool accepts_key(const std::vector<qsql::Ident>& columns) const;
  // Writes a reference to a column as its declaration is written.
  void respell(qsql::Ident& column) const;
  // For statements that change the table after its CREATE TABLE.
  ColumnSpellings spellings() const { return ColumnSpellings(spelled_); }
  DeclaredColumns declared_columns() const;
  // Whether the column is an unsigned BIGINT and no AUTO_INCREMENT column:
  // the one kind a key to an identity changes.
  bool is_plain_unsigned_bigint(std::string_view column) const;

 private:
  // Spells a name new to the table among the names its other columns are
  // written with, and records the spelling.
  std::optional<MovedColumn> spell_new_column(Names& names, const ColumnKey& key, qsql::Ident& column);
  void forget_spelling(Names& names, const ColumnKey& key);
  void add_column_keys(const std::vector<qsql::ColumnOptionDef>& options, const ColumnKey& column);
  void add_table_key(const qsql::TableConstraint& constraint);

  // Each key's column keys, sorted, joined by NUL.
  std::vector<std::string> unique_keys_;
  std::optional<std::string> primary_key_;
  // The columns whose PostgreSQL names differ from their keys.
  std::vector<SpelledColumn> spelled_;
  std::vector<ColumnKey> unsigned_bigints_;
  // Every column's key, in declared order, each followed by NUL.
  std::string columns_;
};

}  // namespace qlint
