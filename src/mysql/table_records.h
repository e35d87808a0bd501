#pragma once

// Each table of a database section has one record: its columns, each keyed
// as MySQL finds it, with the class of the type the translation wrote, that
// type, whether btree can order it, and whether only an ALTER TABLE passed on
// untranslated made it. A rename, a restated type, a drop and the table's
// RENAME TO change the record in one place, so that every later statement
// reads one truth; and each record is found by its table, so that a
// statement costs what it touches.

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "ast/data_type.h"
#include "mysql/name_model.h"
#include "mysql/table_column_classes.h"

namespace qsql {
struct ObjectName;
}  // namespace qsql

namespace qlint {

// The type a column was written with for PostgreSQL.
struct WrittenColumnType {
  qsql::DataType type;
  // The bytes of the column's MySQL BIT type; zero for any other type.
  std::uint64_t bit_bytes = 0;
};

struct TableRecord {
  // Set once a translated CREATE TABLE declared the table: an ALTER TABLE of
  // a table the section does not declare leaves its other marks alone.
  bool declared = false;
  // In declared order: what a wildcard reads.
  TableColumnClasses classes;
  std::unordered_map<ColumnKey, WrittenColumnType> written_types;
  // The columns btree cannot order, each with its type's name.
  std::vector<std::pair<ColumnKey, std::string_view>> unordered;
  // The columns only an ALTER TABLE passed on untranslated makes.
  std::unordered_set<ColumnKey> unwritten;

  // `column` is known by the name `renamed` from here on.
  void rename_column(std::string_view column, std::string_view renamed);
  // The column's class is its written type's from here on: an added column,
  // or one declared anew.
  void reclassify(std::string_view column, const qsql::DataType& written);
  // A column declared anew (CHANGE, MODIFY) with the type written.
  void retype_column(std::string_view column, const qsql::DataType& written);
  void drop_column(std::string_view column);
};

class TableRecords {
 public:
  // A table created anew has the columns its CREATE TABLE declares, and no
  // mark of an earlier table of its name.
  TableRecord& create(const qsql::ObjectName& table);
  // The table's record, begun empty for a table the section does not
  // declare.
  TableRecord& at(const qsql::ObjectName& table);
  // Null for a table no statement recorded.
  const TableRecord* find(const qsql::ObjectName& table) const;
  TableRecord* find(const qsql::ObjectName& table);
  // The table is found by the name RENAME TO gives it, and no longer by the
  // old.
  void rename_table(const qsql::ObjectName& table, const qsql::ObjectName& renamed);

 private:
  // Node-based, so that the classes a reader points at stay put.
  std::unordered_map<TableKey, TableRecord> tables_;
};

}  // namespace qlint
