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

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "ast/value.h"
#include "lexer/location.h"
#include "lexer/token.h"
#include "util/box.h"
#include "util/invariant.h"
#include "util/member_types.h"
#include "util/stack_guard.h"
#include "util/variant.h"
#include "visit/declare_visit.h"
#include "visit/visit.h"

namespace qsql::walk_detail {

using member_types::is_box;
using member_types::is_optional;
using member_types::is_variant;
using member_types::is_vector;
using member_types::Record;

template <class T>
inline constexpr bool is_plain =
    std::is_arithmetic_v<T> || std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>;

// Walked nodes that hold no expression, whatever their members.
template <class T>
inline constexpr bool is_leaf = std::is_enum_v<T> || std::is_same_v<T, Token> ||
                                std::is_same_v<T, Span> || std::is_same_v<T, Location> ||
                                std::is_same_v<T, Value>;

template <class T>
inline constexpr bool no_rule = false;

template <class Node, class Walker>
VisitFlow walk(Node& node, Walker& walker);

// Each member in turn, up to the first that breaks.
template <class Node, class Walker>
VisitFlow walk_members(Node& record, Walker& walker) {
  return record.with_members([&walker](auto&... member) {
    bool broke = false;
    (void)((broke = breaks(walk(member, walker)), !broke) && ...);
    return broke ? VisitFlow::Break : VisitFlow::Continue;
  });
}

// The slow path of the guard, with the step's types erased, so that it is
// compiled once rather than once per record and form.
using ErasedStep = VisitFlow (*)(const void* node, void* walker);

inline VisitFlow walk_on_fresh_segment(ErasedStep body, const void* node, void* walker) {
  struct Step {
    ErasedStep body;
    const void* node;
    void* walker;
    std::optional<VisitFlow> flow;
  } step{body, node, walker, std::nullopt};
  stack_guard_detail::run_guarded(
      [](void* context) {
        auto& s = *static_cast<Step*>(context);
        s.flow = s.body(s.node, s.walker);
      },
      &step);
  if (!step.flow) invariant_violated("a walk step on a fresh stack segment left no result");
  return *step.flow;
}

template <class Node, class Walker>
VisitFlow walk_members_erased(const void* node, void* walker) {
  return walk_members(*static_cast<Node*>(const_cast<void*>(node)),
                      *static_cast<Walker*>(walker));
}

// A record's own walk: the guard, then its members.
template <class Node, class Walker>
VisitFlow walk_record(Node& record, Walker& walker) {
  if (!stack_guard_detail::below_limit()) [[likely]] {
    return walk_members(record, walker);
  }
  return walk_on_fresh_segment(&walk_members_erased<Node, Walker>, &record, &walker);
}

// A leaf's walk: the guard alone.
inline VisitFlow walk_leaf() {
  if (!stack_guard_detail::below_limit()) [[likely]] {
    return VisitFlow::Continue;
  }
  return walk_on_fresh_segment([](const void*, void*) { return VisitFlow::Continue; }, nullptr,
                               nullptr);
}

// The walk of a value by the rules of its type, without calling the type's
// own `visit`: the body of that `visit`.
template <class Node, class Walker>
VisitFlow walk_in_place(Node& node, Walker& walker) {
  using T = std::remove_const_t<Node>;
  if constexpr (is_plain<T>) {
    return VisitFlow::Continue;
  } else if constexpr (is_leaf<T>) {
    return walk_leaf();
  } else if constexpr (is_optional<T>) {
    return node.has_value() ? walk(*node, walker) : VisitFlow::Continue;
  } else if constexpr (is_vector<T>) {
    for (auto& element : node) {
      if (breaks(walk(element, walker))) return VisitFlow::Break;
    }
    return VisitFlow::Continue;
  } else if constexpr (is_box<T>) {
    return walk(*node, walker);
  } else if constexpr (is_variant<T>) {
    // `visit` calls through a table of one small function per kind: unlike a
    // chain of tests that inlines every kind into one function, it keeps each
    // level of a deep tree small on the stack.
    return qsql::visit([&walker](auto& kind) { return walk(kind, walker); }, node);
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
