#pragma once

// The tables of a database section whose CREATE TABLE the first pass wrote:
// a later statement may still change a table's rendering (see
// written_table_edits.h), so the translation of each keeps the statement that
// wrote it and its findings about each column.

#include <string>
#include <unordered_map>

#include "mysql/column_findings.h"
#include "mysql/statement_id.h"

namespace qsql {
struct ObjectName;
}  // namespace qsql

namespace qlint {

// The statement is known by its identity, never by its line, which another
// statement may share.
struct WrittenTable {
  StatementId statement{};
  ColumnFindings column_findings;
};

class WrittenTables {
 public:
  // The table, by its MySQL text, was written by `written`; a table written
  // again is known by its latest CREATE TABLE.
  void record(std::string table, WrittenTable written);
  // The table's, or null when the first pass wrote none of that name.
  const WrittenTable* find(const qsql::ObjectName& table) const;

 private:
  std::unordered_map<std::string, WrittenTable> tables_;
};

}  // namespace qlint
