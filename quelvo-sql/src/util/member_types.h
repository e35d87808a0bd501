#pragma once

// What a member of a tree record is, for the generic code that goes through
// member lists (the walks, the span fold): an optional, a list, a box, a
// variant, or a record with a member list of its own.

#include <optional>
#include <vector>

#include "util/box.h"
#include "util/variant.h"

namespace qsql::member_types {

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
inline constexpr bool is_variant<Variant<Alternatives...>> = true;

template <class T>
concept Record = requires(const T& record) { record.with_members([](const auto&...) {}); };

}  // namespace qsql::member_types
