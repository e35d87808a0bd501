#pragma once

// The type classes of the columns an expression reads, taken from the
// types the translation writes: a table's own columns for its DEFAULTs,
// CHECKs and generated columns, the columns of the tables a view reads for
// the view. A name that is none of these has an unknown class.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "mysql/name_model.h"
#include "mysql/table_columns.h"
#include "mysql/type_class.h"

namespace qsql {
struct DataType;
struct Ident;
struct ObjectName;
struct Query;
}  // namespace qsql

namespace qlint {

class TableRecords;

// The classes of the columns of the tables of a database section whose
// CREATE TABLE was translated, as their records hold them.
class ColumnClassIndex {
 public:
  explicit ColumnClassIndex(TableRecords& records) : records_(records) {}
  void record(const qsql::ObjectName& table, TableColumns columns);
  // Null for a table the section does not declare, or one of another
  // database.
  const TableColumns* find(const qsql::ObjectName& table) const;
  TableColumns* find(const qsql::ObjectName& table);

 private:
  TableRecords& records_;
};

// The tables an expression reads, each by the name its columns are
// qualified with.
class ReadColumns {
 public:
  ReadColumns() = default;
  // A table's own expressions, which name its columns bare or qualified by
  // its name.
  ReadColumns(std::string_view table, const TableColumns& columns);

  // A table's columns for a statement after its CREATE TABLE; none known
  // for a table the section does not declare.
  static ReadColumns of_table(const qsql::ObjectName& table, const ColumnClassIndex& index);
  // What an added or restated column's own expressions read: the table's
  // columns (`columns`, null for a table none declares) with `column` of
  // `type` as the last declared. The table's columns are read where they
  // are, not copied: an ALTER TABLE that adds a column to a table of
  // thousands must not cost the thousands.
  static ReadColumns with_declared(std::string_view table, const TableColumns* columns, std::string_view column,
                                   const TypeClass& type);

  // The class of a column named bare (`qualifier` null) or qualified. A bare
  // name that tables of different classes hold is unknown.
  TypeClass of(const qsql::Ident* qualifier, const qsql::Ident& column) const;
  // The columns of the table read by that name; null where none is known.
  const TableColumns* table(const TableKey& qualifier) const;

  // A table of the section, read by the name its columns are qualified
  // with.
  void add_table(const TableKey& qualifier, const TableColumns& columns);
  // A table the query computes, a derived table or a common table, read by
  // the name its columns are qualified with.
  void add(const TableKey& qualifier, TableColumns columns);

 private:
  struct Read {
    TableKey qualifier;
    const TableColumns* columns;
  };
  // The column `with_declared` puts last in the first table read.
  struct Declared {
    ColumnKey column;
    TypeClass type;
  };
  TypeClass class_in(std::size_t read, std::string_view column) const;

  std::vector<Read> tables_;
  std::optional<Declared> declared_;
  // The first table's columns with the declared column, made only where a
  // caller asks for the table whole.
  mutable std::unique_ptr<TableColumns> declared_table_;
  // The columns of the tables the query computes, which `tables_` points at.
  std::vector<std::unique_ptr<TableColumns>> computed_;
};

}  // namespace qlint
