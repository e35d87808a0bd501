#pragma once

// A table the translation left out, or kept as written because PostgreSQL has
// no faithful form of a column of it, or a view it kept so, is not there
// after the load. What names it (a foreign key to it or of it, an index on
// it, an ALTER TABLE of it, a view over it) would fail at load in turn, with
// no finding at its own statement: it is left out with a finding that names
// the lost table. A view so left out is lost in its turn.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "mysql/name_model.h"

namespace qsql {
struct ObjectName;
struct Query;
struct Statement;
}  // namespace qsql

namespace qlint {

class LostTables {
 public:
  // The table or view `name` is not written, or not so that it loads.
  void record(TableKey name);
  // A table or view of that name is written, and loads, after all.
  void forget(const TableKey& name);
  bool contains(const qsql::ObjectName& name) const;
  bool contains(const TableKey& name) const;

  // The first lost table that an index, ALTER TABLE or view depends on: the
  // table indexed or changed, a table or view the view reads; none for other
  // statements. Read before the statement's names are written for
  // PostgreSQL.
  std::optional<std::string> first_named_by(qsql::Statement& statement) const;

 private:
  std::optional<std::string> first_read_by(qsql::Query& body) const;

  std::unordered_set<TableKey> names_;
};

}  // namespace qlint
