#pragma once

// PostgreSQL keeps tables, views, sequences and indexes, the indexes of
// PRIMARY KEY and UNIQUE constraints among them, in one namespace per schema,
// and cuts every name to 63 bytes; MySQL keeps index names per table. The
// names the output takes, as PostgreSQL reads them, the names PostgreSQL
// gives the keys and identity sequences it makes without one among them, so
// that each index name the translation writes is one that no other table,
// view, index or constraint takes, and a table or view that would take a name
// PostgreSQL made is told.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "mysql/name_model.h"
#include "mysql/statement_id.h"
#include "rules/name_match.h"

namespace qsql {
struct Ident;
}  // namespace qsql

namespace qlint {

// An index name that a table or view recorded after it took: its statement
// wrote it before the table was known, and the index must move.
struct DisplacedIndex {
  std::string name;
  // The table it indexes, as the translation wrote it.
  std::string table;
  // The statement that wrote it, as begin_statement had it.
  StatementId statement{};
};

// PostgreSQL's own name of an object of table `table` made without one: it
// shortens the longer of the table's name and the addition, a byte at a
// time, until the whole, `label` and the "_" between them, keeps 63 bytes.
std::string made_name(std::string_view table, std::string_view addition, std::string_view label);

class RelationNames {
 public:
  // A table or view of the section, at its first mention, in input order,
  // before the statements after it are translated. A name that an index took
  // is displaced. When PostgreSQL's cut makes it another table's or view's
  // name, it moves to a name of its own, which is returned.
  std::optional<std::string> record_relation(const qsql::Ident& name);
  // What PostgreSQL named so by itself (such as "the primary key of table
  // `t`"), when `name` is a name it gives an object made without one; null
  // otherwise. A table or view of that name is refused where it comes after.
  const std::string* made_by_postgres(const qsql::Ident& name) const;
  // The name a table or view is written with: its MySQL text cut as
  // PostgreSQL cuts it, or the name it moved to.
  std::string relation_name(const TableKey& mysql) const;

  // A constraint name that is not an index name (FOREIGN KEY, CHECK), which
  // no index the translation writes takes either. When PostgreSQL's cut makes
  // it another constraint's name, it moves to a name of its own, which is
  // returned.
  std::optional<std::string> record_constraint(const qsql::Ident& name);

  // The names claimed from here on belong to the statement `statement`.
  void begin_statement(StatementId statement);
  // The name an index of the current statement takes: `wanted`, cut to 63
  // bytes, when nothing took it; otherwise that name cut further and
  // numbered. `table` is the indexed table's name, for the finding if the
  // name moves.
  std::string claim_index(std::string_view wanted, std::string_view table);
  // As claim_index, but a name the current statement claimed already stays
  // its own: the statement going out confirms what its translation claimed.
  std::string confirm_index(std::string_view wanted, std::string_view table);

  // The name PostgreSQL gives an object of the table `table` (its written
  // name) that a statement makes without one: the table's name, `addition`
  // (a column's, several joined by "_"; none for a primary key) and `label`
  // ("pkey", "key", "seq") joined by "_", each shortened as PostgreSQL
  // shortens them to keep 63 bytes, and numbered after the label where the
  // name is taken. `what` says what the object is, for a finding.
  void claim_made(std::string_view table, std::string_view addition, std::string_view label, std::string what);
  // A dropped table takes with it what PostgreSQL made for it, and its names
  // are free again; `table` as the table is written.
  void drop_made(const std::string& table);
  // What PostgreSQL made for a table keeps its names when RENAME TO renames
  // the table, and goes with the table by its new name.
  void rename_made(const std::string& table, const std::string& renamed);

  // The index names displaced since the last call, in input order.
  std::vector<DisplacedIndex> take_displaced();

 private:
  enum class Kind : std::uint8_t { Relation, Index, Constraint, Made };

  struct Holder {
    Kind kind = Kind::Relation;
    // The whole name, before the cut, of a relation or a constraint; what
    // PostgreSQL made, for a name it made.
    std::string whole;
    std::size_t statement = 0;
    StatementId statement_id{};
    std::string table{};
  };

  // Takes `name` cut for a relation or constraint: nothing when it is free or
  // its own already; the name it moves to when another of its kind holds it.
  std::optional<std::string> take_whole_name(Kind kind, const std::string& name, std::string cut);
  // `base` cut and numbered from _2 on: the first such name nothing took.
  std::string free_variant(const std::string& base);

  std::unordered_map<std::string, Holder> taken_;
  // By base, the number its last free variant took. A name once taken stays
  // taken, so the next free variant is never below it: thousands of names
  // equal up to the cut are numbered without counting up from 2 each time.
  std::unordered_map<std::string, std::size_t> last_variant_;
  std::unordered_map<TableKey, std::string> moved_;
  // By table, as written, the names PostgreSQL made for it.
  std::unordered_map<std::string, std::vector<std::string>> made_;
  std::vector<DisplacedIndex> displaced_;
  std::size_t statement_ = 0;
  StatementId statement_id_{};
};

}  // namespace qlint
