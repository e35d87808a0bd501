#pragma once

// Which CREATE TABLE made the table a name stands for at a point of one
// database's script. A statement about a table acts on the table its name
// holds at that statement's line: after RENAME TO, or DROP TABLE and CREATE
// TABLE again, that is no longer the first CREATE TABLE of the name, and a
// fix that moves something into a CREATE TABLE must find the right one or
// none. Names match as the passes match them (`NameIndex`): a schema missing
// on either side matches any.

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "rules/name_match.h"

namespace qsql {
struct Statement;
}  // namespace qsql

namespace qlint {

class TableHistory {
 public:
  // A CREATE TABLE of the name, known by `record`. PostgreSQL refuses one
  // whose name a table holds already (IF NOT EXISTS skips it), which leaves
  // that table where it is: the call then changes nothing.
  void create(const NormalizedTableName& name, std::size_t record);

  // Follows what the statement does to the names: ALTER TABLE ... RENAME TO
  // moves a table to its new name, DROP TABLE and DROP SCHEMA ... CASCADE
  // take tables away. Any other statement leaves them.
  void follow(const qsql::Statement& statement);

  // The record of the table the name holds; none when it holds none, or
  // when more than one table fits a name without a schema.
  std::optional<std::size_t> live(const NormalizedTableName& name) const;

  // Whether the statement is one `follow` reads.
  static bool changes_names(const qsql::Statement& statement);

 private:
  struct Entry {
    std::optional<std::string> schema;
    std::size_t record = 0;
  };

  void drop(const NormalizedTableName& name);
  void rename(const NormalizedTableName& name, const std::string& to);

  // By table name; the schemas of the tables that bear it.
  std::unordered_map<std::string, std::vector<Entry>> tables_;
};

}  // namespace qlint
