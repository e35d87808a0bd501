#pragma once

// mysqldump writes the tables in name order with foreign-key checks off, so a
// table's FOREIGN KEY may name a table created after it, or one that is not in
// the file at all. PostgreSQL refuses such a CREATE TABLE, and every statement
// about the table fails after it. Such a key leaves the table and is added
// after every table, as ALTER TABLE ... ADD CONSTRAINT, which the fix road
// makes NOT VALID: that one form serves every order, cycles included, and
// keeps the statements in input order. A key on a table created earlier, or
// on the table itself, stays where it is, unless its columns are not yet
// known to be unique there.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ast/ast_statements.h"
#include "mysql/name_model.h"

namespace qlint {

// A statement that goes to the end of the output, at the line of the
// statement it came from.
struct DeferredStatement {
  std::uint64_t line = 0;
  qsql::Statement statement;
};

class ForeignKeyDeferral {
 public:
  // Records a table as created, at the next place among the tables, from 0:
  // the input order, which the tables' translations need not keep, since one
  // may wait for the whole file.
  void record_created(const qsql::ObjectName& table);
  // The place the next table recorded takes.
  std::size_t tables_recorded() const { return recorded_; }

  // Takes out of the translated table, recorded at `place`, each foreign key
  // that names a table not recorded before it.
  void take_forward_keys(qsql::CreateTable& table, std::size_t place, std::uint64_t line);

  // Takes a key PostgreSQL cannot build yet to the end, at the place of the
  // tables recorded so far: a key added later by ALTER TABLE may still cover
  // the columns it references.
  void defer_key(const qsql::ObjectName& table, qsql::TableConstraint key, std::uint64_t line);

  // A DROP TABLE takes the table's keys deferred so far with it: written
  // after every table, they would name a table created anew by that name,
  // whose columns may be others.
  void drop_table(const qsql::ObjectName& table);

  // The keys taken so far are written where every statement of the section
  // has run: a table or column renamed since is named by its new name, on
  // either side of the key. `renamed` is the column as the rename writes it.
  void rename_table(const qsql::ObjectName& table, const qsql::ObjectName& renamed);
  void rename_column(const qsql::ObjectName& table, std::string_view column, const qsql::Ident& renamed);

  // A chunk that waits for the second pass takes its keys there, after every
  // rename of the first: the first pass keeps its renames, and a waiting
  // chunk knows how many stood before it.
  std::size_t renames_read() const { return first_pass_renames_.size(); }
  // The second pass translates a chunk that waited where `renames_before`
  // renames had been read: the keys it takes follow those read after it.
  void translate_waiting_chunk(std::size_t renames_before);

  // The ALTER TABLE statements for the keys taken, in input order, each at the
  // line of its table.
  std::vector<DeferredStatement> take_statements();

 private:
  struct Deferred {
    std::size_t place = 0;
    TableKey table;
    DeferredStatement statement;
  };

  // A rename the first pass read: of the table to `renamed_table`, or of its
  // `column` to `renamed_column`.
  struct Rename {
    TableKey table;
    std::optional<qsql::ObjectName> renamed_table;
    ColumnKey column;
    qsql::Ident renamed_column;
  };

  // The key, of `table`, as the rename leaves it.
  static void follow(const Rename& rename, qsql::ObjectName& table, qsql::ForeignKeyConstraint& key);
  // Follows each rename of the first pass from the `from`th on, in order,
  // that names the key's table or the table it references by the name it
  // has then.
  void follow_first_pass_renames(std::size_t from, qsql::ObjectName& table, qsql::ForeignKeyConstraint& key) const;
  void keep_first_pass_rename(Rename rename);
  // Takes the key of `table` to the end, named as the renames of the first
  // pass after the chunk translated left it.
  void defer(std::size_t place, qsql::ObjectName table, qsql::TableConstraint key, std::uint64_t line);

  // Each table's first place.
  std::unordered_map<TableKey, std::size_t> created_;
  std::size_t recorded_ = 0;
  std::vector<Deferred> deferred_;
  // By each table a key taken names, its own or the one it references, the
  // places of those keys: a rename costs the keys it touches.
  std::unordered_map<TableKey, std::vector<std::size_t>> naming_;
  // For each table dropped, how many keys were deferred when it last was:
  // those of its keys before that count are gone with it.
  std::unordered_map<TableKey, std::size_t> dropped_before_;
  std::vector<Rename> first_pass_renames_;
  // By each table a rename names, its places among them: a key follows
  // the renames of its own tables alone.
  std::unordered_map<TableKey, std::vector<std::size_t>> renames_of_;
  // In the second pass, how many of them stood before the chunk translated.
  std::optional<std::size_t> waiting_after_;
};

}  // namespace qlint
