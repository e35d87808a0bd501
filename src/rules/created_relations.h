#pragma once

// The relations of one database that its script creates, by name, with the
// chunk of the statement that creates each: tables, sequences, and the
// sequences PostgreSQL makes for serial and identity columns. Tables,
// sequences and views share one namespace per schema, and PostgreSQL names a
// new identity's sequence after what that namespace holds when the table is
// created: a fold must know the name the identity will get, and that no later
// statement creates a relation of it.

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "rules/chunk_list.h"
#include "rules/name_match.h"

namespace qlint {

class CreatedRelations {
 public:
  explicit CreatedRelations(const ChunkStatements& parsed);

  // A relation created at `chunk`, the sequence of a folded identity say.
  void add(const std::optional<std::string>& schema, const std::string& name, std::size_t chunk);

  // The name PostgreSQL gives the sequence of an identity on `column` of the
  // table created at `chunk`, the chunks of `left_out` not run.
  QualifiedName identity_sequence(const NormalizedTableName& table, const std::string& column, std::size_t chunk,
                                  const std::set<std::size_t>& left_out) const;

  // The chunk after `chunk` that first creates a relation of the name, the
  // schemas equal unless either has none, where it is not left out: a later
  // creation fails in the script as written too.
  std::optional<std::size_t> created_after(const QualifiedName& name, std::size_t chunk,
                                           const std::set<std::size_t>& left_out) const;

 private:
  struct Created {
    std::optional<std::string> schema;
    std::size_t chunk = 0;
  };

  bool taken_by(const std::optional<std::string>& schema, const std::string& name, std::size_t chunk,
                const std::set<std::size_t>& left_out) const;

  std::unordered_map<std::string, std::vector<Created>> by_name_;
};

}  // namespace qlint
