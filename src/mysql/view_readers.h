#pragma once

// Which views of a section read each table or view. PostgreSQL keeps a
// view's columns while another view reads it: it refuses to drop it, and to
// replace it with other columns, and to drop a column one reads. MySQL does
// all three and leaves the readers to fail when read.

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "mysql/name_model.h"
#include "mysql/view_column_names.h"

namespace qsql {
struct ObjectName;
}  // namespace qsql

namespace qlint {

class ViewReaders {
 public:
  // The view `view` reads `read`, naming `columns`, and nothing it read
  // before.
  void record(const TableKey& view, const std::vector<qsql::ObjectName*>& read, ViewColumnNames columns);
  // The view is dropped: it reads nothing.
  void drop(const TableKey& view);
  // Whether a view of that name stands.
  bool stands(const TableKey& view) const { return reads_.contains(view); }
  // The views standing that read `view`, but itself, by name in byte order.
  std::vector<std::string> readers_of(const TableKey& view) const;
  // The views standing that read `table` and may read its column `column`,
  // by name in byte order.
  std::vector<std::string> readers_of_column(const TableKey& table, const ColumnKey& column) const;

 private:
  std::unordered_map<TableKey, std::unordered_set<TableKey>> readers_;
  std::unordered_map<TableKey, std::vector<TableKey>> reads_;
  std::unordered_map<TableKey, ViewColumnNames> columns_;
};

}  // namespace qlint
