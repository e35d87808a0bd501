#pragma once

// What a foreign key needs to know of the table it references, or of the
// table it is added to later, for each table of a database section, recorded
// as MySQL declares it: the column sets of its primary and unique keys, the
// names of its columns as PostgreSQL will read them, and its unsigned BIGINT
// columns. Only names whose PostgreSQL form differs from their lower case are
// held, in short lists rather than hash maps: a dump's columns are mostly
// lower case already, and one of many tables with mixed-case columns made the
// maps a tenth of the road's memory.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "mysql/column_spellings.h"
#include "mysql/name_model.h"

namespace qsql {
struct AlterTable;
struct ColumnOptionDef;
struct CreateTable;
struct Ident;
struct ObjectName;
struct TableConstraint;
}  // namespace qsql

namespace qlint {

// A declared table's columns and the columns of its primary key.
struct DeclaredColumns {
  std::vector<ColumnKey> columns;
  std::vector<ColumnKey> primary_key;
};

class ReferencedTables {
 public:
  void record(const qsql::CreateTable& table);
  // A view of the section, which a later view may read as it reads a table.
  void record_view(const qsql::ObjectName& view);
  // The PRIMARY KEY and UNIQUE keys an ALTER TABLE adds to a table of the
  // section, which a foreign key may reference as one its CREATE TABLE
  // declares.
  void record_added_keys(const qsql::AlterTable& alter);

  // The columns an ALTER TABLE adds, renames and drops, which the statements
  // after it name as they are now. A new name is written into `column` as a
  // CREATE TABLE's column is: one PostgreSQL's cut would make another
  // column's of the table moves to a name of its own, returned. A table not
  // in the section is left alone.
  std::optional<MovedColumn> add_column(const qsql::ObjectName& table, qsql::Ident& column);
  // The column `old` (its MySQL name) is known as `column` from here on.
  std::optional<MovedColumn> rename_column(const qsql::ObjectName& table, const qsql::Ident& old,
                                           qsql::Ident& column);
  // With the column go the keys it was part of, as PostgreSQL drops them.
  void drop_column(const qsql::ObjectName& table, const qsql::Ident& column);
  // The table is found by the name RENAME TO gives it, with its columns and
  // keys, and no longer by the old.
  void rename_table(const qsql::ObjectName& table, const qsql::ObjectName& renamed);

  // Whether PostgreSQL can build a foreign key to these columns of the
  // table (its primary key when there are none): true when the table is not
  // in the section, or has a primary key or unique key on exactly them.
  bool accepts_key(const qsql::ObjectName& table, const std::vector<qsql::Ident>& columns) const;

  // Writes a reference to a column of a table of the section as its
  // declaration is written; a reference to a table not in the section is
  // left alone.
  void respell(const qsql::ObjectName& table, qsql::Ident& column) const;

  // The spellings of a table's columns, for statements that change the table
  // after its CREATE TABLE; none for a table not in the section.
  ColumnSpellings spellings_of(const qsql::ObjectName& table) const;

  // Whether the section declares a table or view of that name before here,
  // matched as MySQL matches table names: byte for byte.
  bool declares(const qsql::ObjectName& table) const;
  // The columns of a table of the section; none for a view or a table not
  // in the section.
  std::optional<DeclaredColumns> columns_of(const qsql::ObjectName& table) const;

  // Whether the column is an unsigned BIGINT and no AUTO_INCREMENT column:
  // the one kind a key to an identity changes.
  bool is_plain_unsigned_bigint(const qsql::ObjectName& table, std::string_view column) const;

 private:
  struct Shape {
    // Each key's column keys, sorted, joined by NUL.
    std::vector<std::string> unique_keys;
    std::optional<std::string> primary_key;
    // The columns whose PostgreSQL names differ from their keys.
    std::vector<SpelledColumn> spelled;
    std::vector<ColumnKey> unsigned_bigints;
    // Every column's key, in declared order, each followed by NUL.
    std::string columns;
  };

  // The keys of the columns of the table an ALTER TABLE changed last, and
  // the names they are written with, kept from one change to the next: one
  // statement may add thousands of columns.
  struct EditedColumns {
    TableKey table;
    std::unordered_set<ColumnKey> keys;
    std::unordered_set<std::string> written;
  };
  EditedColumns& edited_columns(const TableKey& table, const Shape& shape);
  // Spells a name new to the table among the names its other columns are
  // written with, and records the spelling.
  static std::optional<MovedColumn> spell_new_column(Shape& shape, EditedColumns& edited, const ColumnKey& key,
                                                     qsql::Ident& column);
  static void forget_spelling(Shape& shape, EditedColumns& edited, const ColumnKey& key);

  static void record_column_keys(const std::vector<qsql::ColumnOptionDef>& options, const ColumnKey& column,
                                 Shape& shape);
  static void record_table_key(const qsql::TableConstraint& constraint, Shape& shape);

  std::unordered_map<TableKey, Shape> tables_;
  std::unordered_set<TableKey> views_;
  std::optional<EditedColumns> edited_;
};

}  // namespace qlint
