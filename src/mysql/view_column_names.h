#pragma once

// The column names a view's body names, bare or qualified, and whether a
// select item of it takes every column of a table. PostgreSQL binds a view
// to each column it reads, a wildcard's too, and refuses to drop one; MySQL
// drops it and leaves the view to fail when read. Names are not resolved to
// their tables: a name the body gives another table's column counts too.

#include <unordered_set>

#include "mysql/name_model.h"

namespace qsql {
struct Query;
}  // namespace qsql

namespace qlint {

struct ViewColumnNames {
  std::unordered_set<ColumnKey> names;
  bool wildcard = false;

  bool may_read(const ColumnKey& column) const { return wildcard || names.contains(column); }
};

ViewColumnNames column_names_of(qsql::Query& body);

}  // namespace qlint
