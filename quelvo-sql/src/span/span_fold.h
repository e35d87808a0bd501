#pragma once

// The fold behind the span operations, for the span sources only: a node's
// span is the join of its contributing children's spans, and where every
// member of a record contributes, its member list says which they are.
//
//   Span span_of(const Cte& cte) { return fold_members(cte); }
//   Span span_of(const Query& query) {
//     return SpanFold{}.add(query.with).add(query.body).add(query.order_by).result();
//   }
//
// A child contributes by its type: a node type through its own span operation,
// an optional child only when present, a list element by element, a box
// through what it holds, a variant through its active alternative, and a
// record without an operation of its own through its member list. Flags,
// numbers, text, keyword and operator enumerations and data types carry no
// position and add nothing. Any other type stops the compilation, so a member
// type nobody decided on is never silently left out.

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "span/span.h"
#include "util/box.h"
#include "util/member_types.h"
#include "util/variant.h"

namespace qsql {

struct BinaryOperator;
struct DataType;
struct DateTimeField;

namespace span_fold_detail {

using member_types::is_box;
using member_types::is_optional;
using member_types::is_variant;
using member_types::is_vector;
template <class T>
concept HasMembers = member_types::Record<T>;

template <class T>
inline constexpr bool carries_no_position =
    std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string> ||
    std::is_same_v<T, DataType> || std::is_same_v<T, DateTimeField> ||
    std::is_same_v<T, BinaryOperator>;

template <class>
inline constexpr bool no_rule = false;

}  // namespace span_fold_detail

class SpanFold {
 public:
  SpanFold& add(const Span& span) {
    result_ = result_.union_(span);
    return *this;
  }

  template <class T>
  SpanFold& add(const T& child) {
    using namespace span_fold_detail;
    if constexpr (HasSpan<T>) {
      add(span_of(child));
    } else if constexpr (carries_no_position<T>) {
    } else if constexpr (is_optional<T>) {
      if (child) add(*child);
    } else if constexpr (is_vector<T>) {
      for (const auto& element : child) add(element);
    } else if constexpr (is_box<T>) {
      add(*child);
    } else if constexpr (is_variant<T>) {
      qsql::visit([this](const auto& alternative) { add(alternative); }, child);
    } else if constexpr (HasMembers<T>) {
      add_members(child);
    } else {
      static_assert(no_rule<T>, "no span rule for this member type");
    }
    return *this;
  }

  template <class Record>
  SpanFold& add_members(const Record& record) {
    record.with_members([this](const auto&... member) { (add(member), ...); });
    return *this;
  }

  Span result() const { return result_; }

 private:
  Span result_;
};

// The span of a record or a wrapper whose every member contributes.
template <class Record>
Span fold_members(const Record& record) {
  return SpanFold{}.add_members(record).result();
}

// One callable made of several, for a visit that treats some alternatives
// apart and leaves the rest to the member lists.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};

}  // namespace qsql
