#pragma once

#include <tuple>

// Lists a record's members once, in declaration order. Equality, deep copy,
// the tree walks and span folding all read this list, so a record is never
// described twice.
#define QSQL_MEMBERS(...)                                              \
  auto members() { return std::tie(__VA_ARGS__); }                     \
  auto members() const { return std::tie(__VA_ARGS__); }
