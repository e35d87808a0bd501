#pragma once

// The storage engine a MySQL table names, where what the engine does is part
// of the table's meaning: some keep no rows of their own, and some number an
// AUTO_INCREMENT column per group of the key it ends.

#include <string>
#include <vector>

namespace qsql {
struct CreateTable;
struct CreateTableOptions;
}  // namespace qsql

namespace qlint {

// The engine ENGINE= names, in lower case; empty when the table names none.
std::string table_engine(const qsql::CreateTableOptions& options);

// The AUTO_INCREMENT columns that MyISAM or Aria numbers per group: a later
// column of a key of several columns, first in no key. Empty for a table of
// any other engine, which numbers across the table.
std::vector<std::string> auto_increment_numbered_per_group(const qsql::CreateTable& table);

}  // namespace qlint
