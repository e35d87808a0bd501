#pragma once

// A table whose translation waits for the second pass may turn out lost
// there. What names it (an index or ALTER TABLE of it, a view over it, a
// foreign key to it) therefore waits with it, so that it is translated once
// the table's fate is known: left out with a finding that names the table if
// the table is lost, as if the table had been lost in the first pass. A table
// or view that so waits counts as waiting in its turn.

#include <unordered_set>
#include <vector>

#include "mysql/lost_tables.h"
#include "mysql/name_model.h"

namespace qsql {
struct Statement;
}  // namespace qsql

namespace qlint {

class TableRecords;

class WaitingRelations {
 public:
  // The tables and views the statements create wait, and so does a table
  // by the name a waiting RENAME TO gives it: what names it after is
  // translated once the rename is followed.
  void record_created(const std::vector<qsql::Statement>& statements);
  // The tables and views the statements create, translated at once, are
  // there whatever became of a waiting one of the same name: what names them
  // from here on does not wait for it.
  void forget_created(const std::vector<qsql::Statement>& statements);
  // The waiting tables and views created again by statements that did not
  // wait. The second pass, which translates the earlier one after them,
  // leaves each as the later one left it.
  const std::unordered_set<TableKey>& superseded() const { return superseded_; }
  // Whether the statements wait: one names a waiting table or view. A view
  // that reads a table or view its section has not declared before it (a
  // waiting view counts as declared) does not wait: it is kept as written at
  // once, while what came before it is known. Read with the names as MySQL
  // wrote them.
  bool wait(std::vector<qsql::Statement>& statements, const TableRecords& tables) const;

 private:
  bool names_key_target(const qsql::Statement& statement) const;

  // What depends on a waiting relation is found as what depends on a lost
  // one is.
  LostTables relations_;
  bool any_ = false;
  // A waiting view is declared only once it is translated.
  std::unordered_set<TableKey> views_;
  std::unordered_set<TableKey> superseded_;
};

}  // namespace qlint
