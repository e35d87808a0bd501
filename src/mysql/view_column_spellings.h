#pragma once

// A view names its tables' columns as MySQL compares them, in any case and
// in backticks; PostgreSQL finds a column only by the spelling its
// declaration took in the translation.

#include <string>
#include <vector>

namespace qsql {
struct Query;
}  // namespace qsql

namespace qlint {

class TableRecords;
class UnwrittenColumns;

// An output column of the view that takes the spelling of the column it
// selects: `mysql` as MySQL named it, `written` as PostgreSQL will.
struct RenamedViewColumn {
  std::string mysql;
  std::string written;
};

struct RespelledColumns {
  // The columns found that only an ALTER TABLE passed on untranslated
  // makes, each once, as the body names them.
  std::vector<std::string> unwritten;
  std::vector<RenamedViewColumn> renamed_outputs;
};

// Writes each column the body names as its table of the section declares
// it: a name qualified by a table or its alias, in a subquery too, and a bare
// name where the query that holds it, the body or a subquery, reads one table
// alone (with several, which one a bare name is of is not known here). A
// select item that names a column alone reads the column even where its
// alias has the column's name. An output column named as the column it
// selects takes the column's spelling too: PostgreSQL would cut the long
// name onto another's.
RespelledColumns respell_view_columns(qsql::Query& body, const TableRecords& tables,
                                      const UnwrittenColumns& unwritten);

}  // namespace qlint
