#pragma once

// MariaDB writes a sequence as CREATE SEQUENCE ... ENGINE=InnoDB, which the
// translation leaves out with a finding at its statement. A column whose
// DEFAULT takes the next value of such a sequence loses the DEFAULT, with a
// finding that says so: the sequence is gone, whatever PostgreSQL would make
// of the call.

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "chunks/diagnostic.h"

namespace qsql {
struct CreateTable;
struct Expr;
}  // namespace qsql

namespace qlint {

class ColumnFindings;

class LeftOutSequences {
 public:
  // A sequence by its MySQL text, as table_key joins a name.
  void record(std::string name);

  // Takes from the table's columns each DEFAULT that calls nextval() or
  // lastval() of a left-out sequence, with a finding about its column; a
  // sequence qualified by `database`, the section's, is the section's own.
  void drop_defaults_using(qsql::CreateTable& table, std::string_view database, ColumnFindings& column_findings,
                           std::vector<Diagnostic>& diagnostics) const;

 private:
  // The left-out sequence the DEFAULT's expression takes a value of, or null.
  const std::string* sequence_used(const qsql::Expr& expr, std::string_view database) const;

  std::unordered_set<std::string> names_;
};

}  // namespace qlint
