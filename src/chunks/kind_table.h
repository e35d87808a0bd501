#pragma once
// A value for each statement kind of the parsing package, built from rows
// that each list the kinds sharing one value, so that a table can be held at
// compile time to list every kind exactly once.

#include <array>
#include <cstddef>
#include <tuple>

#include "ast/statement.h"

namespace qlint {

using StatementKinds = decltype(qsql::Statement::kind);

// The value of each kind, in the order of the kinds, and how many rows list
// it.
template <class Value>
struct KindTable {
  std::array<Value, qsql::variant_size_v<StatementKinds>> values{};
  std::array<std::size_t, qsql::variant_size_v<StatementKinds>> rows_listing{};

  constexpr bool lists_every_kind_once() const {
    for (const std::size_t rows : rows_listing) {
      if (rows != 1) return false;
    }
    return true;
  }
};

// Each row has its kinds' places (KINDS) and their value (VALUE).
template <class Value, class... Rows>
constexpr KindTable<Value> kind_table(std::tuple<Rows...>*) {
  KindTable<Value> table{};
  const auto add = [&table](const auto& kinds, Value value) {
    for (const std::size_t kind : kinds) {
      table.values[kind] = value;
      ++table.rows_listing[kind];
    }
  };
  (add(Rows::KINDS, Rows::VALUE), ...);
  return table;
}

}  // namespace qlint
