#pragma once

// For the visits over a statement's kinds: the payload a kind holds, boxed or
// not, and whether it is one of a list of payload types.

#include <type_traits>

#include "util/box.h"

namespace qsql {

template <class T>
const T& payload_of(const Box<T>& boxed) {
  return *boxed;
}
template <class T>
const T& payload_of(const T& unboxed) {
  return unboxed;
}

template <class T, class... Kinds>
inline constexpr bool is_one_of = (std::is_same_v<T, Kinds> || ...);

}  // namespace qsql
