#pragma once

// A table name that stands for another object in PostgreSQL than in MySQL
// from some statement on. A RENAME TABLE, which PostgreSQL refuses, leaves
// the table under its old name there and none under the new; a DROP
// DATABASE, never written, leaves its tables standing, and so does a DROP
// TABLE PostgreSQL refuses for a foreign key that references the table; a table of one
// database has, in the one schema every database is written into, the name
// another database's table took first. A later statement of the section
// that names such a name, as its own table or one its view reads, would act
// on PostgreSQL's object of that name or fail: it is left out, with a
// finding at its own statement that says why, and so is a foreign key that
// references one, its table kept. The name stays displaced: what MySQL makes
// of it later is not what PostgreSQL holds, and what a statement left out
// would have created, dropped or renamed is displaced in its turn. Read in
// the first pass, in input order, before a statement waits.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "chunks/diagnostic.h"
#include "mysql/name_model.h"

namespace qsql {
struct ObjectName;
struct Statement;
}  // namespace qsql

namespace qlint {

class TableRecords;

// Why a name is displaced: the rule of the findings of the statements left
// out over it, and the reason they give.
struct Displacement {
  RuleId rule = RuleId::ParseError;
  std::string cause;
};

class DisplacedTables {
 public:
  // The name is displaced for the rest of the section; the first reason
  // given stands.
  void record(TableKey name, Displacement why);
  const Displacement* find(const TableKey& name) const;

  // Leaves out of `statements` each that names a displaced table as its
  // own or as one its view reads, and takes out each foreign key that
  // references one, with a finding each.
  void leave_out_statements_naming(std::vector<qsql::Statement>& statements, std::vector<Diagnostic>& diagnostics);
  // The names the RENAME TABLE statements among `statements` name, and
  // those of a RENAME TO in an ALTER TABLE passed on untranslated:
  // PostgreSQL refuses the statement, and leaves each where it was.
  void record_refused_renames(const std::vector<qsql::Statement>& statements);
  // Takes out of each DROP TABLE among `statements` the tables a foreign key
  // PostgreSQL holds references from a table the statement does not drop,
  // one written or one MySQL dropped by a statement PostgreSQL refuses:
  // PostgreSQL refuses the drop, and each stays there under its name. A DROP
  // TABLE left with no table is left out.
  void leave_out_drops_refused_for_keys(std::vector<qsql::Statement>& statements, const TableRecords& records,
                                        std::vector<Diagnostic>& diagnostics);

 private:
  // The first displaced name among the statement's own and those its view
  // reads, and its reason.
  const std::pair<const TableKey, Displacement>* first_named_by(qsql::Statement& statement) const;
  // The foreign keys of the statement that reference a displaced table.
  void take_out_keys(qsql::Statement& statement, std::vector<Diagnostic>& diagnostics) const;
  // What a statement left out would have created, dropped or renamed.
  void record_left_out(qsql::Statement& statement, std::string_view what);

  std::unordered_map<TableKey, Displacement> names_;
};

// Calls `visit` with each name whose object the statement changes: the
// table or view it creates, alters, indexes or drops, and the names a RENAME
// TABLE or RENAME TO moves a table between.
void for_each_changed_table_name(qsql::Statement& statement,
                                 const std::function<void(const qsql::ObjectName&)>& visit);

// How a finding names a statement that names a table: "Index `i` on table
// `t`", "ALTER TABLE `t`", "View `v`", "Table `t`", "DROP TABLE", "RENAME
// TABLE".
std::string statement_naming_tables(const qsql::Statement& statement);

}  // namespace qlint
