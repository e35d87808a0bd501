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

#include "ast/ast.h"
#include "util/field_count.h"
#include "util/member_types.h"

namespace qsql::member_list_checks {

template <class T>
struct Unboxed {
  using type = T;
};
template <class T>
struct Unboxed<Box<T>> {
  using type = T;
};

// Records may have a field called `kind` that is an enumeration.
template <class T>
concept VariantWrapper = requires {
  T::kind;
}
&&member_types::is_variant<decltype(T::kind)>;

enum class Fault { None, MissesField, WrapperListsMore, WrapperWithoutDefault };

template <class T>
constexpr Fault fault_of() {
  if constexpr (!std::is_class_v<T>) {
    return Fault::None;  // enumerations and numbers carry no list
  } else if constexpr (std::is_aggregate_v<T>) {
    return lists_every_field<T> ? Fault::None : Fault::MissesField;
  } else if constexpr (VariantWrapper<T>) {
    return member_count<T> == 1 ? Fault::None : Fault::WrapperListsMore;
  } else {
    return Fault::None;  // texts, lists and other library types
  }
}

// g++ takes a nested kind with member initializers for not
// default-constructible until its wrapper is complete, which silently deletes
// the variant's default constructor.
template <class T>
constexpr Fault wrapper_fault_of() {
  return std::is_default_constructible_v<T> ? fault_of<T>() : Fault::WrapperWithoutDefault;
}

// Two ways of judging a type: `Listed` only answers, so that a test can show a
// faulty list is caught; `Asserted` stops the build, and being a struct rather
// than a function, its message names the record.
template <class T, Fault fault>
struct Listed {
  static constexpr bool ok = fault == Fault::None;
};

template <class T, Fault fault>
struct Asserted {
  static_assert(fault != Fault::MissesField, "the member list misses a field");
  static_assert(fault != Fault::WrapperListsMore, "a wrapper lists its `kind` and nothing else");
  static_assert(fault != Fault::WrapperWithoutDefault, "the wrapper cannot be default-constructed");
  static constexpr bool ok = true;
};

template <template <class, Fault> class Judge, class T>
constexpr bool judge_kind() {
  using Kind = typename Unboxed<T>::type;
  return Judge<Kind, fault_of<Kind>()>::ok;
}

// A type, and for a variant wrapper every kind its variant holds, boxed or not.
template <template <class, Fault> class Judge, class T>
constexpr bool check_with_kinds() {
  using Type = typename Unboxed<T>::type;
  if constexpr (VariantWrapper<Type>) {
    using Kinds = decltype(Type::kind);
    return Judge<Type, wrapper_fault_of<Type>()>::ok && []<std::size_t... I>(std::index_sequence<I...>) {
      return (judge_kind<Judge, variant_alternative_t<I, Kinds>>() && ...);
    }(std::make_index_sequence<variant_size_v<Kinds>>());
  } else {
    return judge_kind<Judge, Type>();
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

// Whether every type named, and every kind of the wrappers named, lists its
// fields; the build stops at the first that does not.
template <class... Types>
constexpr bool lists_every_member() {
  return (member_list_checks::check_with_kinds<member_list_checks::Asserted, Types>() && ...);
}

// The same judgement as an answer.
template <class... Types>
constexpr bool member_lists_complete() {
  return (member_list_checks::check_with_kinds<member_list_checks::Listed, Types>() && ...);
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
