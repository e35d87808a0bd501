#pragma once

// A later statement may change a table whose CREATE TABLE was written already
// (phpMyAdmin's MODIFY ... AUTO_INCREMENT; a foreign key that takes an
// unsigned column to an identity's type), and an index written before a table
// of its name was known must move to a name of its own. These edits rewrite
// the rendered chunks of the one statement concerned, known by its identity,
// and the findings it made about what changed; an edit that finds nothing to
// change is a finding of its own.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "mysql/translation.h"

namespace qsql {
struct Ident;
struct ObjectName;
}  // namespace qsql

namespace qlint {

class TableRecords;
class WrittenTables;
class RelationNames;
struct DisplacedIndex;
struct WrittenTable;
struct RestatedIdentity;

class WrittenTableEdits {
 public:
  explicit WrittenTableEdits(Translation& written) : written_(written) {}

  // The column's declaration in the table's rendered CREATE TABLE gives way
  // to the restated column, translated as the table's own columns were, and
  // so do the findings about it; the new findings are the MODIFY's, at
  // `source`. False when the table was not written or declares no such
  // column.
  bool fold_into_written_table(const qsql::ObjectName& table, const RestatedIdentity& restated,
                               const StatementChunk& source, const WrittenTables& written_tables,
                               const TableRecords& tables);

  // The column of a written table takes the BIGINT type of the identity
  // `target` its foreign key, at `source`, references.
  void retype_to_identity(const qsql::ObjectName& table, const qsql::Ident& column, const std::string& target,
                          const StatementChunk& source, const WrittenTables& written_tables,
                          const TableRecords& tables);

  // Each index written before a table of its name was known moves to a name
  // of its own.
  void move_displaced_indexes(RelationNames& names);

  // The places among the written findings of those an edit undid.
  const std::unordered_set<std::size_t>& withdrawn() const { return withdrawn_; }

 private:
  // The findings the table's translation made of what the column's
  // declaration became, which a restatement says anew.
  void withdraw_column_findings(const WrittenTable& table, std::string_view column);
  // The column's NUMERIC finding gives way to the finding of its new type.
  void replace_widened_finding(const WrittenTable& table, std::string_view column, Diagnostic finding);
  bool rename_index_of_statement(const DisplacedIndex& displaced, const std::string& renamed);
  // Edits the text of the first chunk of the written statement that `edit`
  // changes; that chunk, or null when it changes none.
  const StatementChunk* edit_statement_text(StatementId statement, const std::function<bool(std::string&)>& edit);

  Translation& written_;
  std::unordered_set<std::size_t> withdrawn_;
};

}  // namespace qlint
