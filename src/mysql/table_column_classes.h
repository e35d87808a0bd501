#pragma once

// The type classes of one table's columns, as the translation wrote their
// types or a query computes them: what an expression over the table reads.

#include <string_view>
#include <utility>
#include <vector>

#include "mysql/name_model.h"
#include "mysql/type_class.h"

namespace qsql {
struct DataType;
}  // namespace qsql

namespace qlint {

// One table's columns, keyed as MySQL compares column names.
class TableColumnClasses {
 public:
  // A column computed by a query, such as a derived table's.
  void record(std::string_view column, const TypeClass& type);
  // An ALTER TABLE's changes: the column known by another name, or gone.
  void rename(std::string_view column, std::string_view renamed);
  void forget(std::string_view column);
  TypeClass of(std::string_view column) const;
  // Each column with its class, in the order recorded: what a wildcard
  // reads.
  const std::vector<std::pair<ColumnKey, TypeClass>>& columns() const { return columns_; }

 private:
  std::vector<std::pair<ColumnKey, TypeClass>> columns_;
};

}  // namespace qlint
