#pragma once

// Each table of a database section has one record: its keys, and one record
// per column, keyed as MySQL finds it, with the name PostgreSQL reads it by,
// the class of the type the translation wrote, that type, whether btree can
// order it, and whether only an ALTER TABLE passed on untranslated made it.
// A rename, a restated type, a drop and the table's RENAME TO change the
// record in one place, so that every later statement reads one truth; and
// each record is found by its table, so that a statement costs what it
// touches.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "mysql/column_spellings.h"
#include "mysql/merged_keys.h"
#include "mysql/name_model.h"
#include "mysql/table_columns.h"
#include "mysql/table_keys.h"

namespace qsql {
struct AlterTable;
struct AlterTableOperation;
struct ColumnDef;
struct CreateIndex;
struct CreateTable;
struct ForeignKeyConstraint;
struct Ident;
struct ObjectName;
}  // namespace qsql

namespace qlint {

// A declared table's columns and the columns of its primary key.
struct DeclaredColumns {
  std::vector<ColumnKey> columns;
  std::vector<ColumnKey> primary_key;
};

// A foreign key written into a table: its name in lower case, empty where
// MySQL names it, its columns as written, and the table it references.
struct WrittenForeignKey {
  std::string name;
  std::string columns;
  TableKey target;
  // The n of the key's MySQL name `<table>_ibfk_<n>`, which MySQL gives a
  // key written without a name and follows to the table's new name (0 for
  // another name), and the name PostgreSQL holds it by.
  unsigned generated_number = 0;
  std::string made_name;
};

// The foreign keys PostgreSQL holds that reference a table, as "`k` of table
// `t`", or "(c) of table `t`" for a key written without a name, in byte
// order; and whether MySQL dropped each of them, by a statement PostgreSQL
// refuses.
struct KeysToTable {
  std::vector<std::string> keys;
  bool only_undropped = true;
};

struct TableRecord {
  // As the section's CREATE TABLE declares them, read when the first pass
  // reads the statement, and as the ALTER TABLEs after it change them: a
  // statement whose translation waits for the second pass sees the table as
  // the whole first pass left it. None for a table the section does not
  // declare.
  std::optional<TableKeys> keys;
  // Set once a translated CREATE TABLE declared the table: an ALTER TABLE of
  // a table the section does not declare leaves its other marks alone.
  bool translated = false;
  // A DROP TABLE dropped the table since its CREATE TABLE.
  bool dropped = false;
  // The table each foreign key of the table references, by the key's name
  // in lower case: MySQL names a key declared without a name
  // `<table>_ibfk_<n>`, counting such keys.
  std::unordered_map<std::string, TableKey> foreign_key_targets;
  unsigned unnamed_foreign_keys = 0;
  // The foreign keys, in lower case, that an ALTER TABLE passed on
  // untranslated drops, with the table each references where it is known:
  // PostgreSQL still holds them.
  std::unordered_map<std::string, std::optional<TableKey>> undropped_foreign_keys;
  // The foreign keys the translation wrote into the table PostgreSQL holds,
  // in the order written.
  std::vector<WrittenForeignKey> written_foreign_keys;
  // By the name, in lower case, of each UNIQUE key the translation wrote
  // with the table's name in front, the name written: a DROP CONSTRAINT of
  // the key names what PostgreSQL holds.
  std::unordered_map<std::string, std::string> written_unique_names;
  // The UNIQUE keys the translated CREATE TABLE wrote once with another
  // over the same columns.
  std::vector<MergedKeys> merged_keys;
  // In declared order: what a wildcard reads. Each column as the section
  // declares it and as the translation wrote it.
  TableColumns columns;
};

class TableRecords {
 public:
  // The table's columns and keys, as its CREATE TABLE declares them.
  void declare(const qsql::CreateTable& table);
  // A view of the section, which a later view may read as it reads a table,
  // finding the columns `spelled` by their PostgreSQL names.
  void declare_view(const qsql::ObjectName& view, const std::vector<SpelledColumn>& spelled);
  // The PRIMARY KEY and UNIQUE keys an ALTER TABLE adds to a table of the
  // section, which a foreign key may reference as one its CREATE TABLE
  // declares, and the foreign keys it adds; `written` false for a statement
  // PostgreSQL refuses.
  void add_keys(const qsql::AlterTable& alter, bool written);
  // The unique index a CREATE UNIQUE INDEX makes on a table of the section.
  void add_unique_index(const qsql::CreateIndex& index);
  // A table translated anew has the columns its CREATE TABLE declares, and
  // no mark of an earlier table of its name; its columns and keys stay as
  // declared.
  TableRecord& create(const qsql::ObjectName& table);
  // The table's record, begun empty for a table the section does not
  // declare.
  TableRecord& at(const qsql::ObjectName& table);
  // Null for a table no statement recorded.
  const TableRecord* find(const qsql::ObjectName& table) const;
  TableRecord* find(const qsql::ObjectName& table);

  // The columns an ALTER TABLE adds, renames, declares anew and drops, which
  // the statements after it name as they are now. A new name is written into
  // the column as a CREATE TABLE's column is: one PostgreSQL's cut would
  // make another column's of the table moves to a name of its own, returned.
  // An added column's class is its written type's, read by MySQL as
  // `reading` says.
  std::optional<MovedColumn> add_column(const qsql::ObjectName& table, qsql::ColumnDef& column,
                                        const MysqlReading& reading);
  // The column an ALTER TABLE adds is an unsigned BIGINT and no
  // AUTO_INCREMENT column, which a key to an identity added later changes.
  void mark_plain_unsigned_bigint(const qsql::ObjectName& table, std::string_view column);
  // The column `old` (its MySQL name) is known as `column` from here on.
  std::optional<MovedColumn> rename_column(const qsql::ObjectName& table, std::string_view old, qsql::Ident& column);
  // A column declared anew (CHANGE, MODIFY) with the type written.
  void retype_column(const qsql::ObjectName& table, std::string_view column, const qsql::DataType& written,
                     const MysqlReading& reading);
  // With the column go the keys it was part of, as PostgreSQL drops them.
  // Returns the unique keys of other columns too that MySQL keeps on those
  // (TableKeys::drop_column).
  // `postgres_drops` false where PostgreSQL keeps the column: no plain index
  // is narrowed.
  std::vector<std::string> drop_column(const qsql::ObjectName& table, std::string_view column,
                                       bool postgres_drops = true);
  // The plain indexes of the table that MySQL keeps narrowed, PostgreSQL
  // having dropped them with a column, since the last call.
  std::vector<NarrowedIndex> take_narrowed_indexes(const qsql::ObjectName& table);
  // A plain index CREATE INDEX makes, and MySQL's DROP INDEX ... ON a table.
  void add_plain_index(const qsql::CreateIndex& index);
  void drop_index(const qsql::ObjectName& table, std::string_view index);
  // The foreign keys `operations` drop, where PostgreSQL refuses their
  // statement: the table PostgreSQL holds keeps them.
  void keep_refused_key_drops(const qsql::ObjectName& table, const std::vector<qsql::AlterTableOperation>& operations);
  // The UNIQUE key `key` of the table is written `written`.
  void name_written_unique_key(const qsql::ObjectName& table, std::string_view key, std::string written);
  // The name PostgreSQL holds the foreign key of the table by that MySQL
  // names `key` (`<table>_ibfk_<n>`, after the table's name now); null for
  // any other.
  const std::string* made_foreign_key_name(const qsql::ObjectName& table, std::string_view key) const;
  // The name the UNIQUE key `key` of the table is written with; null for a
  // key written by its own name.
  const std::string* written_unique_name(const qsql::ObjectName& table, std::string_view key) const;
  // Whether PostgreSQL still holds a foreign key of that name that MySQL
  // dropped.
  bool holds_undropped_key(const qsql::ObjectName& table, std::string_view key) const;
  // The foreign keys PostgreSQL holds that reference `table` from a table
  // standing outside `dropped_with`: those written and not dropped since, and
  // those MySQL dropped by a statement PostgreSQL refuses. PostgreSQL refuses
  // to drop the table; MySQL, its foreign key checks off as a dump runs,
  // drops it and leaves the keys dangling.
  KeysToTable keys_standing_to(const qsql::ObjectName& table, const std::vector<qsql::ObjectName>& dropped_with) const;
  // The foreign keys of the CREATE TABLE as translated, its columns'
  // REFERENCES included, which PostgreSQL makes keys of and InnoDB ignores.
  void write_foreign_keys(const qsql::CreateTable& table);
  // The foreign keys a translated ALTER TABLE of `table` adds, and those its
  // DROP CONSTRAINT drops.
  void write_altered_foreign_keys(const qsql::ObjectName& table,
                                  const std::vector<qsql::AlterTableOperation>& operations);
  // The table's CREATE TABLE is refused: PostgreSQL holds none of its keys.
  void forget_written_foreign_keys(const TableKey& table);
  // MySQL drops the column where PostgreSQL refuses to, or the DROP is left
  // out: the table PostgreSQL holds keeps it; whether it does.
  void keep_refused_column_drop(const qsql::ObjectName& table, std::string_view column);
  bool holds_undropped_column(const qsql::ObjectName& table, std::string_view column) const;
  // A DROP TABLE drops the table, until a CREATE TABLE declares it again.
  void drop_table(const qsql::ObjectName& table);
  // The tables the section declares and has not dropped, by name, in byte
  // order.
  std::vector<std::string> standing_tables() const;
  // The table is found by the name RENAME TO gives it, with its columns and
  // keys, and no longer by the old.
  void rename_table(const qsql::ObjectName& table, const qsql::ObjectName& renamed);

  // Whether the section declares the table, and no DROP TABLE dropped it
  // since.
  bool stands(const qsql::ObjectName& table) const;
  // Whether the section declares a table or view of that name before here,
  // matched as MySQL matches table names: byte for byte.
  bool declares(const qsql::ObjectName& table) const;
  // A table the section does not declare accepts any key, keeps every name
  // as written, and has no declared columns and no unsigned BIGINT.
  //
  // Whether PostgreSQL can build a foreign key to these columns (the primary
  // key when there are none): the table has a primary key or unique key on
  // exactly them. The columns may be written already: a name the
  // translation gave a column stands for that column.
  bool accepts_key(const qsql::ObjectName& table, const std::vector<qsql::Ident>& columns) const;
  // The name of a unique index CREATE UNIQUE INDEX made on exactly these
  // columns, where no key covers them; null for none.
  const std::string* unique_index_on(const qsql::ObjectName& table, const std::vector<qsql::Ident>& columns) const;
  // Writes a reference to a column as its declaration is written.
  void respell(const qsql::ObjectName& table, qsql::Ident& column) const;
  // For statements that change the table after its CREATE TABLE: reads the
  // table's records, which must outlive it.
  ColumnSpellings spellings_of(const qsql::ObjectName& table) const;
  std::optional<DeclaredColumns> columns_of(const qsql::ObjectName& table) const;
  // Whether the column is an unsigned BIGINT and no AUTO_INCREMENT column:
  // the one kind a key to an identity changes.
  bool is_plain_unsigned_bigint(const qsql::ObjectName& table, std::string_view column) const;

 private:
  // The keys of the table's declared columns and the names they are written
  // with, among which a column an ALTER TABLE adds or renames is spelled.
  struct Names {
    std::unordered_set<ColumnKey> keys;
    std::unordered_set<std::string> written;
  };

  // The keys of the columns as the table's keys hold them: a name the
  // translation gave a column stands for that column.
  static std::vector<std::string> column_keys(const TableRecord& record, const std::vector<qsql::Ident>& columns);
  // A reference to a column of a view of the section, written as the
  // view's output column is.
  void respell_view_column(const qsql::ObjectName& view, qsql::Ident& column) const;
  // The record of a table the section declares; null for any other.
  const TableRecord* declared(const qsql::ObjectName& table) const;
  // The names of the columns of the table an ALTER TABLE changed last, kept
  // from one change to the next: one statement may add thousands of
  // columns.
  Names& names_of(const TableKey& table, const TableRecord& record);
  // Spells a name new to the table among the names its other columns are
  // written with, records the spelling and writes it into `column`.
  static std::optional<MovedColumn> spell_new_column(Names& names, ColumnRecord& record, qsql::Ident& column);
  static void forget_spelling(Names& names, ColumnRecord& record);
  void write_foreign_key(TableRecord& record, const qsql::ObjectName& table, const qsql::ForeignKeyConstraint& key,
                         const std::vector<qsql::Ident>& columns);

  // Node-based, so that the classes a reader points at stay put.
  std::unordered_map<TableKey, TableRecord> tables_;
  // Each view's output columns whose PostgreSQL names are not their MySQL
  // ones.
  std::unordered_map<TableKey, std::unordered_map<ColumnKey, std::string>> views_;
  struct EditedTable {
    TableKey table;
    Names names;
  };
  std::optional<EditedTable> edited_;
  // Whether any table holds a foreign key MySQL dropped.
  bool keys_left_standing_ = false;
  // Each table a written foreign key has referenced: a DROP TABLE of any
  // other, as each of a dump is, looks at no table's keys.
  std::unordered_set<TableKey> referenced_;
};

}  // namespace qlint
