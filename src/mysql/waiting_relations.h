#pragma once

// A table whose translation waits for the second pass may turn out lost
// there. What names it (an index or ALTER TABLE of it, a view over it, a
// foreign key to it) therefore waits with it, so that it is translated once
// the table's fate is known: left out with a finding that names the table if
// the table is lost, as if the table had been lost in the first pass. A table
// or view that so waits counts as waiting in its turn.

#include <vector>

#include "mysql/lost_tables.h"

namespace qsql {
struct Statement;
}  // namespace qsql

namespace qlint {

class WaitingRelations {
 public:
  // The tables and views the statements create wait.
  void record_created(const std::vector<qsql::Statement>& statements);
  // Whether a statement names a waiting table or view. Read with the names
  // as MySQL wrote them.
  bool named_by(std::vector<qsql::Statement>& statements) const;

 private:
  bool names_key_target(const qsql::Statement& statement) const;

  // What depends on a waiting relation is found as what depends on a lost
  // one is.
  LostTables relations_;
};

}  // namespace qlint
