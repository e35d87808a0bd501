#pragma once

// PostgreSQL keeps tables, views and indexes, the indexes of PRIMARY KEY and
// UNIQUE constraints among them, in one namespace per schema, and cuts every
// name to 63 bytes; MySQL keeps index names per table. The names one database
// section takes, as PostgreSQL reads them, so that each index name the
// translation writes is one that no other table, view, index or constraint of
// the section takes.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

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
  // The first chunk of the statement that wrote it, as begin_statement had it.
  std::size_t first_chunk = 0;
};

class RelationNames {
 public:
  // A table or view of the section, in input order, before the statements
  // after it are translated. A name that an index took is displaced.
  void record_relation(const qsql::Ident& name);
  // A constraint name that is not an index name (FOREIGN KEY, CHECK):
  // nothing the translation writes takes it either.
  void record_other(const qsql::Ident& name);

  // The names claimed from here on belong to the statement whose output
  // begins at chunk `first_chunk`.
  void begin_statement(std::size_t first_chunk);
  // The name an index of the current statement takes: `wanted`, cut to 63
  // bytes, when nothing took it; otherwise that name cut further and
  // numbered. `table` is the indexed table's name, for the finding if the
  // name moves.
  std::string claim_index(std::string_view wanted, std::string_view table);
  // As claim_index, but a name the current statement claimed already stays
  // its own: the statement going out confirms what its translation claimed.
  std::string confirm_index(std::string_view wanted, std::string_view table);

  // The index names displaced since the last call, in input order.
  std::vector<DisplacedIndex> take_displaced();

 private:
  struct Holder {
    bool index = false;
    std::size_t statement = 0;
    std::size_t first_chunk = 0;
    std::string table;
  };

  std::string free_variant(const std::string& base) const;

  std::unordered_map<std::string, Holder> taken_;
  std::vector<DisplacedIndex> displaced_;
  std::size_t statement_ = 0;
  std::size_t first_chunk_ = 0;
};

}  // namespace qlint
