#pragma once

// A view reads a table and its columns by name in MySQL, and by the object
// itself in PostgreSQL. A rename of a table or column a view reads leaves
// PostgreSQL's view on the object it read, under whatever name it has, and
// MySQL's on the name, and so on whatever takes it later: an upgrade script
// that renames a table aside and another into its place has each read
// another table. The rename is written as it stands, with a finding that
// names the views. Read in the first pass, in input order.

#include <vector>

#include "chunks/diagnostic.h"

namespace qsql {
struct Statement;
}  // namespace qsql

namespace qlint {

struct DatabaseSection;

// A finding for each rename among `statements` of a table or column a view
// of the section reads, but a view the translation left out.
void report_renames_views_read(const std::vector<qsql::Statement>& statements, const DatabaseSection& section,
                               std::vector<Diagnostic>& diagnostics);

}  // namespace qlint
