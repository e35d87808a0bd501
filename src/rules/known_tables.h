#pragma once

// The tables created so far in one database of the script, as the checks
// left them and the ALTER TABLEs after them changed them (`altered_table`),
// found by the name each holds at the statement asking (`table_history`). A
// child table that loses INHERITS takes its parents' columns
// from here (INHERITS gives a child its parents' columns, so a fix that
// removes the clause must declare them on the child itself), and an index
// that loses its method the types of its key columns. Beside them, the
// column defaults that the database's ALTER TABLEs set or drop, anywhere in
// it: a SERIAL column one of them names stays as written.

#include <cstddef>
#include <deque>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "chunks/parsed_chunk.h"
#include "chunks/statement_chunk.h"
#include "rules/default_changes.h"
#include "rules/default_copies.h"
#include "rules/identity_sequence_refusals.h"
#include "rules/table_history.h"

namespace qsql {
struct ColumnDef;
struct CreateTable;
struct Ident;
struct ObjectName;
struct Statement;
struct TableConstraint;
}  // namespace qsql

namespace qlint {

// What a child inherits of its parents.
struct Inherited {
  // In the parents' order, each name once, with what a child inherits of
  // them (type, default, NOT NULL, collation, CHECK, generation) but not
  // their keys.
  std::vector<qsql::ColumnDef> columns;
  // The parents' table-level CHECK constraints.
  std::vector<qsql::TableConstraint> checks;
};

class KnownTables {
 public:
  KnownTables();
  ~KnownTables();

  // Records a table as the checks left it, without copying it: the table
  // must outlive the record. A later table of the same name takes its place.
  void add(const qsql::CreateTable& table);
  // Records the table a CREATE TABLE that did not parse names, if it names
  // one and no table holds the name: nothing is known of it.
  void add_unparsed(std::string_view statement_text);
  // Follows a statement other than CREATE TABLE at `line`: an ALTER TABLE
  // changes its table (one it cannot follow is no longer known from there
  // on), a RENAME TO or DROP TABLE moves or takes away a name.
  void follow(const qsql::Statement& statement, std::uint64_t line);
  // A \connect starts another database, where no earlier table exists.
  void clear();

  // What a child of the parents inherits; nothing when a parent is not known.
  std::optional<Inherited> of(const std::vector<qsql::ObjectName>& parents) const;

  // Whether the table of this name is one whose CREATE TABLE did not parse.
  bool unparsed(const qsql::ObjectName& table) const;
  // The line of the ALTER TABLE from which the table of this name is no
  // longer known, if there is one.
  std::optional<std::uint64_t> unfollowed_at(const qsql::ObjectName& table) const;

  // The columns of a table, or nothing when it is not known.
  const std::vector<qsql::ColumnDef>* columns_of(const qsql::ObjectName& table) const;

  // Reads the ALTER TABLEs of the database that starts at chunk `first`, up
  // to the next \connect line, for the column defaults they set or drop, and
  // its statements about sequences that an identity's sequence refuses.
  void read_default_changes(const std::vector<ParsedChunk>& chunks, std::size_t first);
  // The line of a statement of the database that sets or drops the column's
  // default, if one does.
  std::optional<std::uint64_t> default_changed_at(const qsql::ObjectName& table, const qsql::Ident& column) const;
  // The line of a CREATE TABLE of the database that copies the table's
  // defaults with LIKE ... INCLUDING DEFAULTS, if one does.
  std::optional<std::uint64_t> defaults_copied_at(const qsql::ObjectName& table) const;
  // The line of a statement of the database that PostgreSQL refuses on the
  // sequence of an identity on the column (OWNED BY, SET SCHEMA, DROP
  // SEQUENCE), naming the sequence a SERIAL type makes for it, if one does.
  std::optional<std::uint64_t> serial_sequence_refused_at(const qsql::ObjectName& table,
                                                          const qsql::Ident& column) const;

  // Whether a check ever asked about a table: one that never did finds the
  // same whatever tables came before.
  bool asked() const { return asked_; }

 private:
  struct Known {
    // The drivers keep every CREATE TABLE's statement until the end of the
    // run; a table an ALTER TABLE changed is a copy in `altered_`. A table
    // whose CREATE TABLE did not parse is null.
    const qsql::CreateTable* table = nullptr;
    qsql::CreateTable* copy = nullptr;
    std::optional<std::uint64_t> unfollowed_at;
  };

  // The record of the table the name holds, which counts as asking.
  std::optional<std::size_t> live(const qsql::ObjectName& table) const;
  // The table, where it is known.
  const qsql::CreateTable* known(const qsql::ObjectName& table) const;

  mutable bool asked_ = false;
  std::vector<Known> tables_;
  std::deque<qsql::CreateTable> altered_;
  TableHistory history_;
  // Placed by line.
  DefaultChanges default_changes_;
  DefaultCopies default_copies_;
  IdentitySequenceRefusals sequence_refusals_;
};

// Whether `KnownTables::follow` reads the statement: the trees of these stay
// until the chunk loop.
bool changes_known_tables(const qsql::Statement& statement);

// Keeps `tables` in step with the script after one chunk's checks: a \connect
// line empties it, each CREATE TABLE is added as the checks left it, every
// other statement followed.
void record_tables(const StatementChunk& chunk, const std::vector<qsql::Statement>& statements,
                   KnownTables& tables);

// The columns the INHERITS fix will declare on each child of one database,
// as the chunk loop declares them: the whole-file passes run before it and
// see every child as written, without its parents' columns.
class InheritedColumnNames {
 public:
  explicit InheritedColumnNames(const std::vector<ParsedChunk>& database);

  // Of the CREATE TABLE that is statement `statement` of chunk `chunk`, by
  // their normalized names; none when the fix keeps its INHERITS or it has
  // none.
  std::span<const std::string> of(std::size_t chunk, std::size_t statement) const;

 private:
  std::map<std::pair<std::size_t, std::size_t>, std::vector<std::string>> names_;
};

// The child's columns after its parents': the inherited ones first, a child
// column of an inherited name in the inherited one's place.
void declare_inherited_columns(qsql::CreateTable& child, std::vector<qsql::ColumnDef> inherited);

}  // namespace qlint
