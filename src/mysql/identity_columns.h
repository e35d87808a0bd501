#pragma once

// The AUTO_INCREMENT columns of every table in the file. The translation makes
// each a BIGINT identity, while an unsigned BIGINT column on its own becomes
// NUMERIC; a foreign key from such a column to an identity would then join
// NUMERIC to BIGINT, which PostgreSQL refuses. Tables come in name order, so
// the referenced table may follow the referencing one: the columns are
// gathered from the whole file before any table is translated.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "mysql/name_model.h"

namespace qsql {
struct AlterTable;
struct CreateTable;
struct Statement;
struct Ident;
struct ObjectName;
}  // namespace qsql

namespace qlint {

class IdentityColumns {
 public:
  // Records the AUTO_INCREMENT columns of the table as MySQL wrote it, and
  // what each of its unsigned BIGINT columns references.
  void record(const qsql::CreateTable& table);

  // A column given AUTO_INCREMENT after its table (ALTER TABLE ... MODIFY).
  void record_column(const qsql::ObjectName& table, std::string_view column);

  // A column renamed by ALTER TABLE ... RENAME COLUMN is an identity by its
  // new name too; a statement before the rename still names it by the old.
  void record_renamed(const qsql::ObjectName& table, std::string_view column, std::string_view renamed);
  // So is a column of a table RENAME TO renamed, by the table's new name.
  void record_renamed_table(const qsql::ObjectName& table, const qsql::ObjectName& renamed);

  // MySQL gives a table one AUTO_INCREMENT column at the most.
  bool has_identity(const qsql::ObjectName& table) const;

  // MySQL compares column names without regard to case.
  bool contains(const qsql::ObjectName& table, std::string_view column) const;

  // A key declared apart from its table (ALTER TABLE ... ADD FOREIGN KEY)
  // from `column` of `table` to the identity column `referenced`
  // ("table.column"), for a column that is an unsigned BIGINT and no identity
  // itself. False when a key before took the column to an identity already.
  bool record_key_target(const qsql::ObjectName& table, std::string_view column, std::string referenced);
  // The identity such a key takes the column to, or null.
  const std::string* key_target(const qsql::ObjectName& table, std::string_view column) const;

  // The unsigned BIGINT columns, no identities, that an ALTER TABLE waiting
  // for the second pass adds, as the waiting statements after it leave
  // them: the table record knows them only once they are translated, and a
  // key to an identity read before that still takes them to BIGINT there.
  void record_waiting_alter(const qsql::AlterTable& alter);
  // Takes such a column, by its present name, to the identity `referenced`
  // as its ALTER TABLE named it, which its translation reads; false for
  // any other column.
  bool record_waiting_key_target(const qsql::ObjectName& table, std::string_view column, const std::string& referenced);

  // The identity ("table.column") whose BIGINT a key from an unsigned BIGINT
  // column to `column` of `table` takes: the column itself where it is an
  // identity, or the identity its own key takes it to, through a chain of
  // such keys (`c.bid` to `b.aid` to the identity `a.id`); none for another.
  std::optional<std::string> bigint_source(const qsql::ObjectName& table, std::string_view column) const;

 private:
  std::unordered_set<TableColumnKey> entries_;
  // By table, its identity columns by each name they had.
  std::unordered_map<TableKey, std::vector<ColumnKey>> tables_;
  std::unordered_map<TableColumnKey, std::string> key_targets_;
  // Each unsigned BIGINT column that is no identity, with the column its
  // table's own foreign key references: a link of a chain.
  std::unordered_map<TableColumnKey, TableColumnKey> references_;
  // By each such column's present name, the name its ALTER TABLE added it by.
  std::unordered_map<TableColumnKey, TableColumnKey> waiting_columns_;

  // The waiting columns of a table RENAME TO renamed go by its new name.
  void rename_waiting_columns(const TableKey& table, const TableKey& renamed);
};

class TableRecords;

// Takes `column` of the written `table` to the BIGINT of the identity
// `target` ("table.column") its foreign key references.
using RetypeToIdentity =
    std::function<void(const qsql::ObjectName& table, const qsql::Ident& column, const std::string& target)>;

// A key declared apart from its table, by ALTER TABLE ... ADD FOREIGN KEY,
// to an identity column takes an unsigned BIGINT column to BIGINT, as a key
// inside the table would have. A table still waiting, or a column a waiting
// ALTER TABLE adds, reads it from `identities` when it is translated; one
// written already is rewritten by `retype`.
void record_keys_added_later(const std::vector<qsql::Statement>& statements, const TableRecords& tables,
                             IdentityColumns& identities, const RetypeToIdentity& retype);

}  // namespace qlint
