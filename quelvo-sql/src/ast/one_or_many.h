#pragma once

#include <variant>
#include <vector>

#include "util/members.h"

namespace qsql {

// A single item written bare, or a list written in parentheses.
template <class T>
struct OneOrMany {
  struct One {
    T item;
    QSQL_MEMBERS(item)
    bool operator==(const One&) const = default;
  };
  struct Many {
    std::vector<T> items;
    QSQL_MEMBERS(items)
    bool operator==(const Many&) const = default;
  };

  std::variant<One, Many> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const OneOrMany&) const = default;
};

}  // namespace qsql
