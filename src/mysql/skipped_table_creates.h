#pragma once

// MySQL's CREATE TABLE IF NOT EXISTS of a table that stands creates nothing:
// the table stays as the statements before it left it. Its translation would
// still carry what it declares past PostgreSQL's own skip (foreign keys that
// wait for every table, indexes lifted out of it) and would declare the
// table's record anew, so it is left out whole, with its finding.

#include <vector>

#include "chunks/diagnostic.h"

namespace qsql {
struct Statement;
}  // namespace qsql

namespace qlint {

class TableRecords;

// Leaves out each CREATE TABLE IF NOT EXISTS of `statements` whose table
// stands in `records`, or was created by a statement before it among them and
// not dropped since.
void leave_out_creates_of_standing_tables(std::vector<qsql::Statement>& statements, const TableRecords& records,
                                          std::vector<Diagnostic>& diagnostics);

}  // namespace qlint
