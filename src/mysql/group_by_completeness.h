#pragma once

// PostgreSQL reads a grouped SELECT (one with GROUP BY, or with an aggregate
// and no GROUP BY) only where its select list, HAVING and ORDER BY name what
// is grouped, what an aggregate takes, or a column of a table whose primary
// key is grouped whole, which one row of the group fixes. MySQL outside
// ONLY_FULL_GROUP_BY, and MariaDB by default, take any column there and
// answer with the value of some row of the group.

#include <string>
#include <vector>

namespace qsql {
struct OrderBy;
struct Select;
}  // namespace qsql

namespace qlint {

class TableRecords;

// The columns and wildcards of a SELECT that PostgreSQL refuses for its
// grouping, each as "column `t.c`" or "`t.*`", in the order written; none
// for a SELECT that groups nothing. `order_by` is the query's ORDER BY when
// the SELECT is its body. `tables` are the section's, for the primary keys;
// a column whose table is not known is fixed by none.
std::vector<std::string> ungrouped_columns(const qsql::Select& select, const qsql::OrderBy* order_by,
                                           const TableRecords& tables);

}  // namespace qlint
