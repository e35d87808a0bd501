#pragma once
// Declares the walks of one tree type, in both forms; the type's family file
// defines them with QSQL_DEFINE_VISIT. A type declared here is walked by
// calling its own `visit`; the walks of other types never compile its walk
// again.

#include "visit/visit.h"

namespace qsql {

template <class T>
inline constexpr bool has_own_visit = false;

}  // namespace qsql

// Inside namespace qsql, with T declared.
#define QSQL_DECLARE_VISIT(T)                 \
  VisitFlow visit(const T& node, Visitor& visitor);   \
  VisitFlow visit(T& node, VisitorMut& visitor);      \
  template <>                                 \
  inline constexpr bool has_own_visit<T> = true;
