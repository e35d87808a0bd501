#pragma once
// Placeholder until the literal values land: a complete type to hold by value.
#include <variant>
#include "util/members.h"
namespace qsql {
struct Value {
  std::variant<std::monostate> kind;
  QSQL_MEMBERS(kind)
  bool operator==(const Value&) const = default;
};
}  // namespace qsql
