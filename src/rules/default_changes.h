#pragma once

// The ALTER TABLE statements that set or drop a column's default. PostgreSQL
// refuses either on an identity column, so a column one of them names is not
// made an identity: the serial idiom's fold and a SERIAL type both leave it.

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "rules/name_match.h"

namespace qsql {
struct AlterTable;
}  // namespace qsql

namespace qlint {

class DefaultChanges {
 public:
  // Records each SET DEFAULT and DROP DEFAULT of the statement, placed where
  // the caller counts it (its chunk, or its line).
  void add(const qsql::AlterTable& alter, std::uint64_t place);

  // The place of the first statement that sets or drops the column's default
  // in a table of that name, the schemas equal unless either has none; passed
  // over are the statement at `passed_place` and any that sets the default to
  // `same_sequence` again, which is no change.
  std::optional<std::uint64_t> first_change(const NormalizedTableName& table, const std::string& column,
                                            std::optional<std::uint64_t> passed_place = std::nullopt,
                                            const QualifiedName* same_sequence = nullptr) const;

 private:
  struct Change {
    std::optional<std::string> schema;
    // The sequence of a nextval(...) default.
    std::optional<QualifiedName> sequence;
    std::uint64_t place = 0;
  };

  // By the key of the table and column names, normalized.
  std::unordered_map<std::string, std::vector<Change>> by_column_;
};

}  // namespace qlint
