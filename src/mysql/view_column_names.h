#pragma once

// The column names a view's body names, and whether a select item of it
// takes every column of a table. PostgreSQL binds a view to each column it
// reads, a wildcard's too, and refuses to drop one; MySQL drops it and leaves
// the view to fail when read. A name qualified by a table of the body, or its
// alias, is that table's; a bare name, or one qualified otherwise, may be any
// table's the body reads.

#include <unordered_map>
#include <unordered_set>

#include "mysql/name_model.h"

namespace qsql {
struct Query;
}  // namespace qsql

namespace qlint {

class ViewColumnNames {
 public:
  explicit ViewColumnNames(qsql::Query& body);

  // Whether the body may read the column of `table`, a table it reads.
  bool may_read(const TableKey& table, const ColumnKey& column) const;

 private:
  std::unordered_set<ColumnKey> unplaced_;
  std::unordered_map<TableKey, std::unordered_set<ColumnKey>> of_table_;
  bool wildcard_ = false;
};

}  // namespace qlint
