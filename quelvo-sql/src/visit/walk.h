#pragma once
// The one walk of the tree, driven by the records' member lists. Only the
// family files under `visit/` include it: each compiles the walks of its own
// types (QSQL_DEFINE_VISIT) and calls those of other families, so no walk is
// compiled twice and walkers compile none.
//
// A value is walked by its type:
// - booleans, numbers and texts: nothing;
// - enumerations, tokens, spans and literal values: leaves, the stack guard
//   only;
// - optionals: the value when present; lists: each element first to last;
//   boxes: the pointee; variants: the alternative held;
// - a type with its own `visit` (declared per family): that walk;
// - any other record: the stack guard, then its members in declared order.
// The first Break ends the walk at once. A member of any other type stops the
// compilation, so no field is ever skipped unnoticed.

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <variant>
#include <vector>

#include "ast/value.h"
#include "lexer/location.h"
#include "lexer/token.h"
#include "util/box.h"
#include "util/stack_guard.h"
#include "visit/declare_visit.h"
#include "visit/visit.h"

namespace qsql::walk_detail {

template <class T>
inline constexpr bool is_optional = false;
template <class T>
inline constexpr bool is_optional<std::optional<T>> = true;

template <class T>
inline constexpr bool is_vector = false;
template <class T>
inline constexpr bool is_vector<std::vector<T>> = true;

template <class T>
inline constexpr bool is_box = false;
template <class T>
inline constexpr bool is_box<Box<T>> = true;

template <class T>
inline constexpr bool is_variant = false;
template <class... Alternatives>
inline constexpr bool is_variant<std::variant<Alternatives...>> = true;

template <class T>
inline constexpr bool is_plain =
    std::is_arithmetic_v<T> || std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>;

// Walked nodes that hold no expression, whatever their members.
template <class T>
inline constexpr bool is_leaf = std::is_enum_v<T> || std::is_same_v<T, Token> ||
                                std::is_same_v<T, Span> || std::is_same_v<T, Location> ||
                                std::is_same_v<T, Value>;

template <class T>
concept Record = requires(T& record) { record.members(); };

template <class T>
inline constexpr bool no_rule = false;

template <class Node, class Walker>
VisitFlow walk(Node& node, Walker& walker);

// Each member in turn, up to the first that breaks.
template <class Node, class Walker>
VisitFlow walk_members(Node& record, Walker& walker) {
  return std::apply(
      [&walker](auto&... member) {
        VisitFlow flow = VisitFlow::Continue;
        (void)((flow = walk(member, walker), flow == VisitFlow::Continue) && ...);
        return flow;
      },
      record.members());
}

// A record's own walk: the guard, then its members.
template <class Node, class Walker>
VisitFlow walk_record(Node& record, Walker& walker) {
  return stack_guarded([&] { return walk_members(record, walker); });
}

// The walk of a value by the rules of its type, without calling the type's
// own `visit`: the body of that `visit`.
template <class Node, class Walker>
VisitFlow walk_in_place(Node& node, Walker& walker) {
  using T = std::remove_const_t<Node>;
  if constexpr (is_plain<T>) {
    return VisitFlow::Continue;
  } else if constexpr (is_leaf<T>) {
    return stack_guarded([] { return VisitFlow::Continue; });
  } else if constexpr (is_optional<T>) {
    return node.has_value() ? walk(*node, walker) : VisitFlow::Continue;
  } else if constexpr (is_vector<T>) {
    for (auto& element : node) {
      if (walk(element, walker) == VisitFlow::Break) return VisitFlow::Break;
    }
    return VisitFlow::Continue;
  } else if constexpr (is_box<T>) {
    return walk(*node, walker);
  } else if constexpr (is_variant<T>) {
    return std::visit([&walker](auto& alternative) { return walk(alternative, walker); }, node);
  } else if constexpr (Record<T>) {
    return walk_record(node, walker);
  } else {
    static_assert(no_rule<T>, "the walk has no rule for this member type");
  }
}

// A leaf is walked in place even where it has a `visit` of its own: the
// call would cost more than the guard it runs.
template <class Node, class Walker>
VisitFlow walk(Node& node, Walker& walker) {
  using T = std::remove_const_t<Node>;
  if constexpr (has_own_visit<T> && !is_leaf<T>) {
    return visit(node, walker);
  } else {
    return walk_in_place(node, walker);
  }
}

}  // namespace qsql::walk_detail

// Inside namespace qsql, in the file of T's family, with T complete.
#define QSQL_DEFINE_VISIT(T)                           \
  VisitFlow visit(const T& node, Visitor& visitor) {   \
    return walk_detail::walk_in_place(node, visitor);  \
  }                                                    \
  VisitFlow visit(T& node, VisitorMut& visitor) {      \
    return walk_detail::walk_in_place(node, visitor);  \
  }
