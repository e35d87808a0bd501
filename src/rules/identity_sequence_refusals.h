#pragma once

// The statements about a sequence that PostgreSQL runs on a serial's
// sequence and refuses on an identity's: ALTER SEQUENCE ... OWNED BY and
// ... SET SCHEMA, and DROP SEQUENCE. A serial whose sequence one of them
// names is not made an identity, neither by the serial idiom's fold nor from
// a SERIAL type: the statement would fail where the script ran it.

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "rules/name_match.h"

namespace qsql {
struct Statement;
}  // namespace qsql

namespace qlint {

class IdentitySequenceRefusals {
 public:
  // Records the statement if it is one of them, placed where the caller
  // counts it (its chunk, or its line).
  void add(const qsql::Statement& statement, std::uint64_t place);

  // The place of the first such statement after `after` that names the
  // sequence, the schemas equal unless either has none. Passed over is an
  // OWNED BY of `owner`'s column (table, then column, normalized), the
  // wiring a fold removes with the sequence.
  std::optional<std::uint64_t> first_after(const QualifiedName& sequence, std::uint64_t after,
                                           const NormalizedTableName* owner_table = nullptr,
                                           const std::string* owner_column = nullptr) const;

 private:
  struct Refusal {
    std::optional<std::string> schema;
    std::uint64_t place = 0;
    // An OWNED BY's table and column, normalized; empty for NONE and the
    // other statements.
    std::vector<std::string> owner;
  };

  void record(const qsql::ObjectName& sequence, std::uint64_t place, std::vector<std::string> owner);

  std::unordered_map<std::string, std::vector<Refusal>> by_sequence_;
};

}  // namespace qlint
