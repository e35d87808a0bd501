#pragma once

// The names a view's body reads from: the tables of its FROM clauses, each
// with the name its columns are qualified by there; the common tables of its
// WITH clauses, which a FROM names as it names a table; its select items'
// aliases, which ORDER BY and HAVING may name bare; and the tables its
// select items take every column of.

#include <cstdint>
#include <string>
#include <vector>

#include "mysql/name_model.h"

namespace qsql {
struct ObjectName;
struct Query;
}  // namespace qsql

namespace qlint {

struct ReadName {
  // A wildcard's qualifier is what stands before ".*" in a select item.
  enum class Kind : std::uint8_t { Table, CommonTable, ItemAlias, WildcardQualifier };
  Kind kind = Kind::Table;
  // A table's name as its FROM writes it, or a wildcard's qualifier; null
  // for the other kinds.
  qsql::ObjectName* table = nullptr;
  // A table's alias, else its name's last part; a common table's name. MySQL
  // compares them as table names.
  TableKey qualifier;
  // An item's alias, which MySQL compares as a column name.
  ColumnKey alias;
  bool aliased = false;
};

// A query of a view's body, the body itself or a subquery of its
// expressions, and the names it reads, its set operations, derived tables
// and common tables included, its own subqueries not.
struct ReadScope {
  qsql::Query* query = nullptr;
  std::vector<ReadName> names;
};

// Every query of the body, each after the subqueries it holds: the body
// comes last.
std::vector<ReadScope> scopes_of(qsql::Query& body);

// The names the body reads from, in all its queries.
std::vector<ReadName> names_read_by(qsql::Query& body);

// The tables and views the body reads, as its FROM clauses name them; a
// name without a database that a WITH clause gives a common table is none.
std::vector<qsql::ObjectName*> tables_read_by(qsql::Query& body);

}  // namespace qlint
