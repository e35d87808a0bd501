#pragma once

// A view reads only tables and views its own database section declared
// before it, named as MySQL names them: byte for byte. The output writes each
// section's tables alone, so a view that names another spelling, another
// database's table or one never declared does not load.

#include <string>
#include <string_view>
#include <vector>

namespace qsql {
struct Query;
}  // namespace qsql

namespace qlint {

class TableRecords;

// In database `database`'s section, a view's `database`.t reads the
// section's own table t: the qualifier goes, as the output holds no schema
// of that name.
void drop_own_database_in_body(qsql::Query& body, std::string_view database);

struct UndeclaredTable {
  // As written, its parts joined by ".".
  std::string name;
  // Named with a database other than the section's.
  bool of_another_database = false;
};

// The tables the body reads that `tables` does not declare, each once, in
// the order met; a common table is no table.
std::vector<UndeclaredTable> undeclared_tables(qsql::Query& body, const TableRecords& tables);

}  // namespace qlint
