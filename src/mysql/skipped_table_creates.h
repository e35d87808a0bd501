#pragma once

// MySQL's CREATE TABLE IF NOT EXISTS of a table that stands creates nothing:
// the table stays as the statements before it left it. Its translation would
// still carry what it declares past PostgreSQL's own skip (foreign keys that
// wait for every table, indexes lifted out of it) and would declare the
// table's record anew, so it is left out whole, with its finding. Which
// tables stand is followed here as MySQL reads the statements, in input
// order: the table records follow a RENAME TO only when its statement is
// translated, which may wait for the second pass.

#include <unordered_set>
#include <vector>

#include "chunks/diagnostic.h"
#include "mysql/name_model.h"

namespace qsql {
struct Statement;
}  // namespace qsql

namespace qlint {

class SkippedTableCreates {
 public:
  // Leaves out each CREATE TABLE IF NOT EXISTS of `statements` whose table
  // stands, and follows what the others create, drop and rename.
  void leave_out_skipped(std::vector<qsql::Statement>& statements, std::vector<Diagnostic>& diagnostics);

 private:
  std::unordered_set<TableKey> standing_;
};

}  // namespace qlint
