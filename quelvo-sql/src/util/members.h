#pragma once

#include <tuple>

// Lists a record's members once, in declaration order. Equality, deep copy,
// the tree walks and span folding all read this list, so a record is never
// described twice.
//
// The accessors are templates so that the tuple types are built only where a
// walk asks for them: built eagerly for every record of the syntax tree, they
// more than doubled the cost of compiling any file that includes the tree.
#define QSQL_MEMBERS(...)                                                     \
  template <class = void>                                                     \
  auto members() {                                                            \
    return std::tie(__VA_ARGS__);                                             \
  }                                                                           \
  template <class = void>                                                     \
  auto members() const {                                                      \
    return std::tie(__VA_ARGS__);                                             \
  }
