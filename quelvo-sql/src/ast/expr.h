#pragma once
// Placeholder until the expressions land: a complete type to hold by value.
#include <variant>
#include "util/members.h"
namespace qsql {
struct Expr {
  std::variant<std::monostate> kind;
  QSQL_MEMBERS(kind)
  bool operator==(const Expr&) const = default;
};
}  // namespace qsql
