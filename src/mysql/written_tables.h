#pragma once

// The tables of a database section whose CREATE TABLE the first pass wrote:
// a later statement may still change a table's rendering (see
// written_table_edits.h), so the translation of each keeps the statement that
// wrote it and its findings about each column.

#include <string_view>
#include <unordered_map>

#include "mysql/column_findings.h"
#include "mysql/name_model.h"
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
  // The table was written by `written`; a table written again is known by
  // its latest CREATE TABLE.
  void record(TableKey table, WrittenTable written);
  // The table's, or null when the first pass wrote none of that name.
  const WrittenTable* find(const qsql::ObjectName& table) const;
  // An unsigned BIGINT column an ALTER TABLE added, written by `written`: a
  // key added to it later rewrites that statement, not the CREATE TABLE.
  void record_added_column(const qsql::ObjectName& table, std::string_view column, WrittenTable written);
  // The statement that wrote the column, where an ALTER TABLE added it;
  // else the table's.
  const WrittenTable* find(const qsql::ObjectName& table, std::string_view column) const;
  // The table and its added columns are found by the name RENAME TO gives
  // it, and no longer by the old.
  void rename_table(const qsql::ObjectName& table, const qsql::ObjectName& renamed);

 private:
  std::unordered_map<TableKey, WrittenTable> tables_;
  std::unordered_map<TableColumnKey, WrittenTable> added_columns_;
};

}  // namespace qlint
