#pragma once

#include <type_traits>
#include <utility>

#include "util/box.h"
#include "util/variant.h"

namespace qsql {

// Whether a wrapper's variant holds `T` itself or boxed.
template <class T, class Variant>
inline constexpr bool holds_alternative_type = false;
template <class T, class... Alternatives>
inline constexpr bool holds_alternative_type<T, Variant<Alternatives...>> =
    ((std::is_same_v<T, Alternatives> || std::is_same_v<Box<T>, Alternatives>) || ...);

}  // namespace qsql

// Special members and equality of a syntax-tree wrapper (a record holding one
// variant, `kind`), declared here and defined once, in a source file, with
// QSQL_DEFINE_WRAPPER_MEMBERS. Left implicit, every file that copied, compared
// or destroyed a wide variant such as `Expr` or `Statement` compiled the code
// for most of the tree again: minutes and gigabytes per file.
//
// Any alternative (or the record a boxed alternative holds) converts
// implicitly, as it did when the wrapper was an aggregate:
// `Expr{Expr::Nested{...}}`. A wrapper default-constructs its first
// alternative. Use after the `kind` member.
#define QSQL_WRAPPER_MEMBERS(Type)                                          \
  Type();                                                                   \
  template <class Alternative>                                              \
    requires ::qsql::holds_alternative_type<std::remove_cvref_t<Alternative>, \
                                            decltype(kind)>                 \
  Type(Alternative&& alternative) /* NOLINT: implicit by design */          \
      : kind(std::forward<Alternative>(alternative)) {}                     \
  Type(const Type&);                                                        \
  Type(Type&&) noexcept;                                                    \
  Type& operator=(const Type&);                                             \
  Type& operator=(Type&&) noexcept;                                         \
  ~Type();                                                                  \
  bool operator==(const Type&) const;

#define QSQL_DEFINE_WRAPPER_MEMBERS(Type)        \
  Type::Type() : kind(std::in_place_index<0>) {} \
  QSQL_DEFINE_WRAPPER_COPIES(Type)               \
  QSQL_DEFINE_WRAPPER_MOVES(Type)                \
  QSQL_DEFINE_WRAPPER_EQUALITY(Type)

// The three groups of special members, for the widest wrappers, whose groups
// each take a file of their own: each group compiles that operation of every
// kind, and of every record the kinds hold.
//
// Copy assignment copies, then moves the copy in: the defaulted form would
// compile a second, assigning copy of every kind, for no gain in a tree.
#define QSQL_DEFINE_WRAPPER_COPIES(Type)               \
  Type::Type(const Type&) = default;                   \
  Type& Type::operator=(const Type& other) {           \
    if (this != &other) *this = Type(other);           \
    return *this;                                      \
  }
#define QSQL_DEFINE_WRAPPER_MOVES(Type)                           \
  Type::Type(Type&&) noexcept = default;                          \
  Type& Type::operator=(Type&&) noexcept = default;               \
  Type::~Type() = default;
#define QSQL_DEFINE_WRAPPER_EQUALITY(Type) \
  bool Type::operator==(const Type&) const = default;
