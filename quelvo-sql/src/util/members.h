#pragma once

#include <utility>

// Lists a record's members once, in declaration order. Equality, deep copy,
// the tree walks and span folding all read this list, so a record is never
// described twice: `record.with_members(f)` calls `f` with every member.
//
// The members go to `f` as arguments rather than as a tuple: a tuple of
// references for each of the tree's hundreds of records cost the files that
// walk them most of their compile time.
#define QSQL_MEMBERS(...)                    \
  template <class F>                         \
  decltype(auto) with_members(F&& f) {       \
    return std::forward<F>(f)(__VA_ARGS__);  \
  }                                          \
  template <class F>                         \
  decltype(auto) with_members(F&& f) const { \
    return std::forward<F>(f)(__VA_ARGS__);  \
  }
