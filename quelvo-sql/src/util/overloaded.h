#pragma once

// One visitor out of several lambdas, one per alternative of a variant:
//   qsql::visit(overloaded{[](const A&) {...}, [](const B&) {...}}, v);

namespace qsql {

template <class... Handlers>
struct overloaded : Handlers... {
  using Handlers::operator()...;
};

}  // namespace qsql
