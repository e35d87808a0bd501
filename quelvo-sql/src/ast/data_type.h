#pragma once
// Placeholder until the data types land: a complete type to hold by value.
#include <variant>
#include "util/members.h"
namespace qsql {
struct DataType {
  std::variant<std::monostate> kind;
  QSQL_MEMBERS(kind)
  bool operator==(const DataType&) const = default;
};
}  // namespace qsql
