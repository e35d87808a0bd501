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

class ReferencedTables;
class UnwrittenColumns;

// Writes each column the body names as its table of the section declares
// it: a name qualified by a table or its alias, in a subquery too, and a bare
// name where the query that holds it, the body or a subquery, reads one table
// alone (with several, which one a bare name is of is not known here). The
// columns so found that only an ALTER TABLE passed on untranslated makes come
// back, each once, as the body names them.
std::vector<std::string> respell_view_columns(qsql::Query& body, const ReferencedTables& tables,
                                              const UnwrittenColumns& unwritten);

}  // namespace qlint
