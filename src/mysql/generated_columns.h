#pragma once

// PostgreSQL computes a generated column from the table's other columns
// only where none of them is generated itself; MySQL lets a generated column
// read any declared before it.

#include <string>
#include <unordered_set>
#include <vector>

#include "mysql/name_model.h"

namespace qsql {
struct ColumnDef;
struct Expr;
}  // namespace qsql

namespace qlint {

class GeneratedColumns {
 public:
  // The generated columns among a table's, as MySQL declares them.
  explicit GeneratedColumns(const std::vector<qsql::ColumnDef>& columns);

  // The generated columns the expression of `column` reads, each with why,
  // as a finding names the pieces of no faithful form; empty where it reads
  // none, or is no generated column. Read on MySQL's names.
  std::string read_by(const qsql::ColumnDef& column) const;

 private:
  std::unordered_set<ColumnKey> generated_;
};

}  // namespace qlint
