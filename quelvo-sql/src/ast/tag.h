#pragma once

#include <string>

#include "ast/ast_exprs.h"
#include "util/members.h"

namespace qsql {

// One key='value' tag of WITH TAG (...), on a table or a column.
struct Tag {
  ObjectName key;
  std::string value;

  QSQL_MEMBERS(key, value)
  bool operator==(const Tag&) const = default;
};

}  // namespace qsql
