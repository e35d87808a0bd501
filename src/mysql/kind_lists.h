#pragma once

// Lists of the kinds of a variant of the tree, by which a table keyed by
// kind says which of them share a row: a kind in no list and without a row
// of its own has no overload, and the table does not compile.

#include <type_traits>

namespace qlint {

template <class T, class... Listed>
constexpr bool is_any_of = (std::is_same_v<T, Listed> || ...);

}  // namespace qlint
