#pragma once

// Counts the fields of an aggregate at compile time, so that each record can
// check that its member list names every field:
//
//   static_assert(lists_every_field<ColumnDef>);
//
// The count is the largest number of arguments the aggregate can be
// brace-initialized from, probed with an argument that converts to any field
// type. Array fields are not supported: their elements would count one by one.
//
// Check a record where every type its fields hold is complete, for instance
// after including "ast/ast.h": probing std::optional<std::vector<X>> makes the
// standard library build the vector, which needs X.

#include <cstddef>
#include <type_traits>
#include <utility>

namespace qsql {

namespace field_count_detail {

// Converts to any field type. Being an rvalue of a class of its own, it lets a
// field type's own converting constructor win where one exists (std::optional),
// and otherwise the conversion below is the only way in (Box, std::vector, ...).
struct AnyField {
  template <class T>
  operator T() const;  // NOLINT: implicit by design; never defined
};

template <std::size_t>
using AnyFieldAt = AnyField;

template <class T, std::size_t... I>
constexpr bool initializable_from(std::index_sequence<I...>) {
  return requires { T{AnyFieldAt<I>{}...}; };
}

template <class T, std::size_t N>
constexpr bool initializable_from_count = initializable_from<T>(std::make_index_sequence<N>());

// Largest N in [low, high] for which T{N arguments} compiles; initializable
// from `low` arguments is known. Brace initialization accepts every count up
// to the field count, so a binary search finds it.
template <class T, std::size_t low, std::size_t high>
constexpr std::size_t largest_count() {
  if constexpr (low == high) {
    return low;
  } else {
    constexpr std::size_t middle = (low + high + 1) / 2;
    if constexpr (initializable_from_count<T, middle>) {
      return largest_count<T, middle, high>();
    } else {
      return largest_count<T, low, middle - 1>();
    }
  }
}

// More than the widest record of the tree has.
inline constexpr std::size_t MAX_FIELDS = 127;

}  // namespace field_count_detail

template <class T>
  requires std::is_aggregate_v<T>
inline constexpr std::size_t field_count =
    field_count_detail::largest_count<T, 0, field_count_detail::MAX_FIELDS>();

template <class T>
inline constexpr std::size_t member_count = decltype(std::declval<const T&>().with_members(
    [](const auto&... member) { return std::integral_constant<std::size_t, sizeof...(member)>(); }))::value;

template <class T>
inline constexpr bool lists_every_field = field_count<T> == member_count<T>;

}  // namespace qsql
