#pragma once
// Checks that member lists name every field, each once, in declaration order.
// Equality, copies, walks and span folds read nothing but these lists, so a
// field missing from one would silently drop out of all of them, and one named
// twice or out of order would be walked so.
//
//   QSQL_CHECK_MEMBER_LISTS(ColumnRecords, ColumnDef, TableConstraint)
//
// counts at compile time, and checks the order in the test
// MemberLists.ColumnRecords: the fields a list names must lie at rising
// addresses in a built record, as fields declared one after the other do.
//
// A record is counted and compared with its list. A variant wrapper (a record
// with a `kind`) is checked together with every alternative of its `kind`,
// boxed or not, and must default-construct. Wrappers whose special members are
// compiled out of line are no aggregates and cannot be counted; their list must
// be `kind` alone.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <variant>

#include "ast/ast.h"
#include "util/field_count.h"

namespace qsql::member_list_checks {

template <class T>
struct Unboxed {
  using type = T;
};
template <class T>
struct Unboxed<Box<T>> {
  using type = T;
};

template <class T>
inline constexpr bool is_variant = false;
template <class... Alternatives>
inline constexpr bool is_variant<std::variant<Alternatives...>> = true;

// Records may have a field called `kind` that is an enumeration.
template <class T>
concept VariantWrapper = requires {
  T::kind;
}
&&is_variant<decltype(T::kind)>;

// A struct rather than a function so that a failure names the record.
template <class T>
struct CheckRecord {
  static_assert(lists_every_field<T>, "the member list misses a field");
  static constexpr bool ok = true;
};

template <class T>
struct CheckOutOfLineWrapper {
  static_assert(member_count<T> == 1, "a wrapper lists its `kind` and nothing else");
  static constexpr bool ok = true;
};

// g++ takes a nested kind with member initializers for not
// default-constructible until its wrapper is complete, which silently deletes
// the variant's default constructor.
template <class T>
struct CheckWrapperDefault {
  static_assert(std::is_default_constructible_v<T>, "the wrapper cannot be default-constructed");
  static constexpr bool ok = true;
};

template <class T>
constexpr bool check_one() {
  if constexpr (!std::is_class_v<T>) {
    return true;  // enumerations and numbers carry no list
  } else if constexpr (std::is_aggregate_v<T>) {
    return CheckRecord<T>::ok;
  } else if constexpr (VariantWrapper<T>) {
    return CheckOutOfLineWrapper<T>::ok;
  } else {
    return true;  // texts, lists and other library types
  }
}

template <class T>
constexpr bool check_with_kinds() {
  using Type = typename Unboxed<T>::type;
  if constexpr (VariantWrapper<Type>) {
    using Kind = decltype(Type::kind);
    return CheckWrapperDefault<Type>::ok &&
           check_one<Type>()&&[]<std::size_t... I>(std::index_sequence<I...>) {
      return (check_one<typename Unboxed<qsql::variant_alternative_t<I, Kind>>::type>() && ...);
    }
    (std::make_index_sequence<qsql::variant_size_v<Kind>>());
  } else {
    return check_one<Type>();
  }
}

// Whether the fields that the member list of a built T names lie at strictly
// rising addresses. Only records have fields of their own to check.
template <class T>
bool names_fields_in_order() {
  if constexpr (!std::is_aggregate_v<T> || !std::is_default_constructible_v<T>) {
    return true;
  } else {
    const T record{};
    return record.with_members([](const auto&... field) {
      const std::uintptr_t addresses[] = {0, reinterpret_cast<std::uintptr_t>(&field)...};
      for (std::size_t i = 1; i < std::size(addresses); ++i) {
        if (addresses[i] <= addresses[i - 1]) return false;
      }
      return true;
    });
  }
}

// The names of T and of the kinds of its variant whose lists are out of order.
template <class T>
std::string out_of_order_with_kinds() {
  using Type = typename Unboxed<T>::type;
  std::string names = names_fields_in_order<Type>() ? "" : std::string(typeid(Type).name()) + " ";
  if constexpr (VariantWrapper<Type>) {
    using Kind = decltype(Type::kind);
    [&]<std::size_t... I>(std::index_sequence<I...>) {
      ((names += out_of_order_with_kinds<qsql::variant_alternative_t<I, Kind>>()), ...);
    }(std::make_index_sequence<qsql::variant_size_v<Kind>>());
  }
  return names;
}

}  // namespace qsql::member_list_checks

namespace qsql {

template <class... Types>
constexpr bool lists_every_member() {
  return (member_list_checks::check_with_kinds<Types>() && ...);
}

template <class... Types>
std::string member_lists_out_of_order() {
  return (std::string() + ... + member_list_checks::out_of_order_with_kinds<Types>());
}

}  // namespace qsql

#define QSQL_CHECK_MEMBER_LISTS(Name, ...)                             \
  static_assert(::qsql::lists_every_member<__VA_ARGS__>());            \
  TEST(MemberLists, Name) {                                            \
    EXPECT_EQ((::qsql::member_lists_out_of_order<__VA_ARGS__>()), ""); \
  }
