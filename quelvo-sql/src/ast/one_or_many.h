#pragma once

#include <vector>

#include "util/members.h"
#include "util/variant.h"
#include "util/writer.h"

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

  Variant<One, Many> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const OneOrMany&) const = default;

  // The item alone, or the items in parentheses joined by ", ".
  void fmt(Writer& w) const {
    if (const One* one = get_if<One>(&kind)) {
      w.fill("{}", one->item);
    } else {
      w.fill("({})", SeparatedList(get<Many>(kind).items, ", "));
    }
  }
};

}  // namespace qsql
