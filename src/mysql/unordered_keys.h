#pragma once

// PostgreSQL builds a primary key, a unique key and a plain index with btree,
// which has no order for some types the translation keeps (see
// unordered_type_name): it refuses the key, and the table or statement with
// it, where MySQL keyed the column. Such a key has no faithful form: it
// leaves, with an unfixable finding that names the column and its type, and
// the table stays.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "chunks/diagnostic.h"
#include "mysql/name_model.h"

namespace qsql {
struct ColumnDef;
struct DataType;
struct IndexColumn;
struct ObjectName;
}  // namespace qsql

namespace qlint {

struct UnorderedColumn {
  // As the key names it.
  std::string column;
  std::string_view type;
};

class TableRecords;

// The columns of a database section's tables that btree cannot order, as
// the tables' records hold them.
class UnorderedColumns {
 public:
  explicit UnorderedColumns(TableRecords& records) : records_(records) {}
  // The table's columns, as MySQL declares them.
  void record(const qsql::ObjectName& table, const std::vector<qsql::ColumnDef>& columns);
  // A column ALTER TABLE adds to the table.
  void record_added(const qsql::ObjectName& table, const qsql::ColumnDef& column);
  // The first column of the key's parts that btree cannot order; none when
  // the table has no such column or the key names none of them (an
  // expression is not looked into).
  std::optional<UnorderedColumn> first_in(const qsql::ObjectName& table,
                                          const std::vector<qsql::IndexColumn>& key) const;

 private:
  TableRecords& records_;
};

// Takes a PRIMARY KEY or UNIQUE option off a column whose type btree cannot
// order, with its finding; `table` is the table's name without database.
void drop_unordered_column_keys(qsql::ColumnDef& column, std::string_view table,
                                std::vector<Diagnostic>& diagnostics);

}  // namespace qlint
