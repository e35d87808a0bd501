#pragma once

// The CREATE TABLE ... (LIKE source INCLUDING DEFAULTS) statements. Each
// copies the source's column defaults, the nextval() of a serial column
// among them, so that the copy draws from the source's sequence; an identity
// column's numbering is no default and is not copied. A serial column of a
// table so copied stays a sequence and its default.

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "rules/name_match.h"

namespace qsql {
struct CreateTable;
}  // namespace qsql

namespace qlint {

class DefaultCopies {
 public:
  // Records the statement's LIKE source if it copies the source's defaults,
  // placed where the caller counts it (its chunk, or its line).
  void add(const qsql::CreateTable& create, std::uint64_t place);

  // The place of the first statement after `after` that copies the defaults
  // of a table of that name, the schemas equal unless either has none.
  std::optional<std::uint64_t> first_after(const NormalizedTableName& table, std::uint64_t after) const;

 private:
  struct Copy {
    std::optional<std::string> schema;
    std::uint64_t place = 0;
  };

  // By the key of the source table's name, normalized.
  std::unordered_map<std::string, std::vector<Copy>> by_source_;
};

}  // namespace qlint
