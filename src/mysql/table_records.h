#pragma once

// Each table of a database section has one record: one record per column,
// keyed as MySQL finds it, with the class of the type the translation wrote,
// that type, whether btree can order it, and whether only an ALTER TABLE
// passed on untranslated made it; and the table's shape as declared: the
// names PostgreSQL reads its columns by, and its keys. A rename, a restated type, a drop and the table's RENAME TO
// change the record in one place, so that every later statement reads one
// truth; and each record is found by its table, so that a statement costs
// what it touches.

#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "ast/data_type.h"
#include "mysql/column_spellings.h"
#include "mysql/name_model.h"
#include "mysql/table_columns.h"
#include "mysql/table_shape.h"
#include "mysql/type_class.h"

namespace qsql {
struct AlterTable;
struct ColumnDef;
struct CreateTable;
struct Ident;
struct ObjectName;
}  // namespace qsql

namespace qlint {

struct TableRecord {
  // As the section's CREATE TABLE declares the table, read when the first
  // pass reads the statement, and as the ALTER TABLEs after it change it: a
  // statement whose translation waits for the second pass sees the table as
  // the whole first pass left it. None for a table the section does not
  // declare.
  std::optional<TableShape> shape;
  // Set once a translated CREATE TABLE declared the table: an ALTER TABLE of
  // a table the section does not declare leaves its other marks alone.
  bool declared = false;
  // As the translation wrote them, in declared order: what a wildcard
  // reads.
  TableColumns columns;
};

class TableRecords {
 public:
  // The table's shape, as its CREATE TABLE declares it.
  void declare(const qsql::CreateTable& table);
  // A view of the section, which a later view may read as it reads a table.
  void declare_view(const qsql::ObjectName& view);
  // The PRIMARY KEY and UNIQUE keys an ALTER TABLE adds to a table of the
  // section, which a foreign key may reference as one its CREATE TABLE
  // declares.
  void add_keys(const qsql::AlterTable& alter);
  // A table translated anew has the columns its CREATE TABLE declares, and
  // no mark of an earlier table of its name; its shape stays as declared.
  TableRecord& create(const qsql::ObjectName& table);
  // The table's record, begun empty for a table the section does not
  // declare.
  TableRecord& at(const qsql::ObjectName& table);
  // Null for a table no statement recorded.
  const TableRecord* find(const qsql::ObjectName& table) const;
  TableRecord* find(const qsql::ObjectName& table);

  // The columns an ALTER TABLE adds, renames, declares anew and drops, which
  // the statements after it name as they are now. A new name is written into
  // the column as a CREATE TABLE's column is: one PostgreSQL's cut would
  // make another column's of the table moves to a name of its own, returned.
  // An added column's class is its written type's, read by MySQL as
  // `reading` says.
  std::optional<MovedColumn> add_column(const qsql::ObjectName& table, qsql::ColumnDef& column,
                                        const MysqlReading& reading);
  // The column `old` (its MySQL name) is known as `column` from here on.
  std::optional<MovedColumn> rename_column(const qsql::ObjectName& table, std::string_view old, qsql::Ident& column);
  // A column declared anew (CHANGE, MODIFY) with the type written.
  void retype_column(const qsql::ObjectName& table, std::string_view column, const qsql::DataType& written,
                     const MysqlReading& reading);
  // With the column go the keys it was part of, as PostgreSQL drops them.
  void drop_column(const qsql::ObjectName& table, std::string_view column);
  // The table is found by the name RENAME TO gives it, with its columns and
  // keys, and no longer by the old.
  void rename_table(const qsql::ObjectName& table, const qsql::ObjectName& renamed);

  // Whether the section declares a table or view of that name before here,
  // matched as MySQL matches table names: byte for byte.
  bool declares(const qsql::ObjectName& table) const;
  // As the table's shape answers; a table the section does not declare
  // accepts any key, keeps every name as written, and has no declared
  // columns and no unsigned BIGINT.
  bool accepts_key(const qsql::ObjectName& table, const std::vector<qsql::Ident>& columns) const;
  void respell(const qsql::ObjectName& table, qsql::Ident& column) const;
  ColumnSpellings spellings_of(const qsql::ObjectName& table) const;
  std::optional<DeclaredColumns> columns_of(const qsql::ObjectName& table) const;
  bool is_plain_unsigned_bigint(const qsql::ObjectName& table, std::string_view column) const;

 private:
  const TableShape* shape_of(const qsql::ObjectName& table) const;
  // The names of the columns of the table an ALTER TABLE changed last, kept
  // from one change to the next: one statement may add thousands of
  // columns.
  TableShape::Names& names_of(const TableKey& table, const TableShape& shape);

  // Node-based, so that the classes a reader points at stay put.
  std::unordered_map<TableKey, TableRecord> tables_;
  std::unordered_set<TableKey> views_;
  struct EditedTable {
    TableKey table;
    TableShape::Names names;
  };
  std::optional<EditedTable> edited_;
};

}  // namespace qlint
