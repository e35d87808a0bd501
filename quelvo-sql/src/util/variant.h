#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>
#include <variant>

namespace qsql {

// The variant of the syntax tree's records. The tree has about 170 variants of
// up to 150 kinds each, and the standard variant works out its special
// members, their triviality and its converting constructor from traits over
// every kind, and visits through tables of nested templates. That cost every
// file that includes the tree most of its compile time, and the files that
// copy, compare or walk whole families their memory. This variant computes no
// traits: copying, moving, destruction and equality go through a table of
// one small function per kind, compiled once per kind type whichever
// variants hold it.
//
// It offers what the tree uses of the standard one, with the same meaning:
// `get`, `get_if`, `holds_alternative`, `visit` (of one variant),
// `variant_size_v` and `variant_alternative_t`, found in this namespace. The
// differences: it never becomes valueless (a kind's move may not throw), and
// it claims copy and default construction for any kinds, failing to compile
// where a kind lacks them rather than withdrawing the operation.
template <class... Kinds>
class Variant;

namespace variant_detail {

template <std::size_t I, class T>
struct Indexed {
  using type = T;
};
template <class Indices, class... Kinds>
struct IndexedKinds;
template <std::size_t... I, class... Kinds>
struct IndexedKinds<std::index_sequence<I...>, Kinds...> : Indexed<I, Kinds>... {};

// Both deduce from the one base that matches, so a kind listed twice has no
// index by type, as with the standard variant.
template <std::size_t I, class T>
Indexed<I, T> kind_at(const Indexed<I, T>&);
template <class T, std::size_t I>
std::integral_constant<std::size_t, I> index_of_kind(const Indexed<I, T>&);

template <class T>
void destroy(void* kind) {
  static_cast<T*>(kind)->~T();
}
template <class T>
void copy(void* to, const void* from) {
  ::new (to) T(*static_cast<const T*>(from));
}
template <class T>
void move(void* to, void* from) {
  ::new (to) T(std::move(*static_cast<T*>(from)));
}
template <class T>
bool equal(const void* a, const void* b) {
  return *static_cast<const T*>(a) == *static_cast<const T*>(b);
}

template <class... Kinds>
constexpr std::size_t largest_size() {
  std::size_t largest = 1;
  ((largest = sizeof(Kinds) > largest ? sizeof(Kinds) : largest), ...);
  return largest;
}

// The standard variant's rule for a value that is not a kind itself: the
// kind that overload resolution picks among all kinds, with no narrowing.
template <class T>
struct OneElementArray {
  T element[1];
};
template <std::size_t I, class Kind, class Value>
struct ConversionTo {
  static std::integral_constant<std::size_t, I> choose(Kind)
    requires requires { OneElementArray<Kind>{{std::declval<Value>()}}; };
};
template <class Value, class Indices, class... Kinds>
struct Conversions;
template <class Value, std::size_t... I, class... Kinds>
struct Conversions<Value, std::index_sequence<I...>, Kinds...> : ConversionTo<I, Kinds, Value>... {
  using ConversionTo<I, Kinds, Value>::choose...;
};

template <class Value, class... Kinds>
concept ExactKind =
    (std::size_t{std::is_same_v<std::remove_cvref_t<Value>, Kinds>} + ...) == 1;
template <class Value, class... Kinds>
concept ConvertsToKind = requires {
  Conversions<Value, std::index_sequence_for<Kinds...>, Kinds...>::choose(std::declval<Value>());
};

}  // namespace variant_detail

template <class... Kinds>
class Variant {
  using IndexedKinds =
      variant_detail::IndexedKinds<std::index_sequence_for<Kinds...>, Kinds...>;

  template <class Value>
  static constexpr std::size_t index_for_value() {
    if constexpr (variant_detail::ExactKind<Value, Kinds...>) {
      return index_of<std::remove_cvref_t<Value>>;
    } else {
      using Conversions = variant_detail::Conversions<Value, std::index_sequence_for<Kinds...>,
                                                      Kinds...>;
      return decltype(Conversions::choose(std::declval<Value>()))::value;
    }
  }

 public:
  static constexpr std::size_t size = sizeof...(Kinds);
  static_assert(size > 0 && size < 256);

  template <std::size_t I>
  using Kind = typename decltype(variant_detail::kind_at<I>(IndexedKinds{}))::type;
  template <class T>
  static constexpr std::size_t index_of =
      decltype(variant_detail::index_of_kind<T>(IndexedKinds{}))::value;

  Variant() : index_(0) { ::new (storage_) Kind<0>(); }

  // Implicit, as the standard variant's: a kind converts to its variant.
  template <class Value>
    requires(!std::is_same_v<std::remove_cvref_t<Value>, Variant> &&
             (variant_detail::ExactKind<Value, Kinds...> ||
              variant_detail::ConvertsToKind<Value, Kinds...>))
  Variant(Value&& value)  // NOLINT: implicit by design
      : index_(index_for_value<Value>()) {
    ::new (storage_) Kind<index_for_value<Value>()>(std::forward<Value>(value));
  }
  template <class T, class... Args>
  explicit Variant(std::in_place_type_t<T>, Args&&... args) : index_(index_of<T>) {
    ::new (storage_) T(std::forward<Args>(args)...);
  }
  template <std::size_t I, class... Args>
  explicit Variant(std::in_place_index_t<I>, Args&&... args) : index_(I) {
    ::new (storage_) Kind<I>(std::forward<Args>(args)...);
  }

  Variant(const Variant& other) : index_(other.index_) {
    static constexpr void (*COPIES[])(void*, const void*) = {&variant_detail::copy<Kinds>...};
    COPIES[index_](storage_, other.storage_);
  }
  Variant(Variant&& other) noexcept : index_(other.index_) { move_from(other); }
  // Copies, then moves the copy in, so that a failed copy leaves this as it was.
  Variant& operator=(const Variant& other) {
    if (this != &other) *this = Variant(other);
    return *this;
  }
  // Takes the value out before destroying the old one, which may own it: a
  // tree node is often replaced by one of its own children.
  Variant& operator=(Variant&& other) noexcept {
    if (this != &other) {
      Variant taken(std::move(other));
      destroy();
      index_ = taken.index_;
      move_from(taken);
    }
    return *this;
  }
  ~Variant() { destroy(); }

  bool operator==(const Variant& other) const {
    static constexpr bool (*EQUALS[])(const void*, const void*) = {&variant_detail::equal<Kinds>...};
    return index_ == other.index_ && EQUALS[index_](storage_, other.storage_);
  }

  std::size_t index() const { return index_; }

  template <std::size_t I>
  Kind<I>& unchecked() {
    return *std::launder(reinterpret_cast<Kind<I>*>(storage_));
  }
  template <std::size_t I>
  const Kind<I>& unchecked() const {
    return *std::launder(reinterpret_cast<const Kind<I>*>(storage_));
  }

 private:
  void move_from(Variant& other) noexcept {
    static constexpr void (*MOVES[])(void*, void*) = {&variant_detail::move<Kinds>...};
    MOVES[index_](storage_, other.storage_);
  }
  void destroy() noexcept {
    static constexpr void (*DESTROYS[])(void*) = {&variant_detail::destroy<Kinds>...};
    DESTROYS[index_](storage_);
  }

  alignas(Kinds...) unsigned char storage_[variant_detail::largest_size<Kinds...>()];
  unsigned char index_;
};

template <class V>
inline constexpr std::size_t variant_size_v = std::remove_cvref_t<V>::size;
template <std::size_t I, class V>
using variant_alternative_t = typename std::remove_cvref_t<V>::template Kind<I>;

template <class T, class... Kinds>
bool holds_alternative(const Variant<Kinds...>& v) {
  return v.index() == Variant<Kinds...>::template index_of<T>;
}

template <std::size_t I, class... Kinds>
auto* get_if(Variant<Kinds...>* v) {
  return v != nullptr && v->index() == I ? &v->template unchecked<I>() : nullptr;
}
template <std::size_t I, class... Kinds>
const auto* get_if(const Variant<Kinds...>* v) {
  return v != nullptr && v->index() == I ? &v->template unchecked<I>() : nullptr;
}
template <class T, class... Kinds>
T* get_if(Variant<Kinds...>* v) {
  return get_if<Variant<Kinds...>::template index_of<T>>(v);
}
template <class T, class... Kinds>
const T* get_if(const Variant<Kinds...>* v) {
  return get_if<Variant<Kinds...>::template index_of<T>>(v);
}

template <std::size_t I, class... Kinds>
auto& get(Variant<Kinds...>& v) {
  if (v.index() != I) throw std::bad_variant_access();
  return v.template unchecked<I>();
}
template <std::size_t I, class... Kinds>
const auto& get(const Variant<Kinds...>& v) {
  if (v.index() != I) throw std::bad_variant_access();
  return v.template unchecked<I>();
}
template <std::size_t I, class... Kinds>
auto&& get(Variant<Kinds...>&& v) {
  return std::move(get<I>(v));
}
template <class T, class... Kinds>
T& get(Variant<Kinds...>& v) {
  return get<Variant<Kinds...>::template index_of<T>>(v);
}
template <class T, class... Kinds>
const T& get(const Variant<Kinds...>& v) {
  return get<Variant<Kinds...>::template index_of<T>>(v);
}
template <class T, class... Kinds>
T&& get(Variant<Kinds...>&& v) {
  return std::move(get<T>(v));
}

namespace variant_detail {

// The kind as the variant was passed: an rvalue variant gives an rvalue kind.
template <std::size_t I, class V>
decltype(auto) kind_as_passed(V&& v) {
  if constexpr (std::is_lvalue_reference_v<V>) {
    return v.template unchecked<I>();
  } else {
    return std::move(v.template unchecked<I>());
  }
}

template <class Result, std::size_t I, class Visitor, class V>
Result visit_kind(Visitor&& visitor, V&& v) {
  return std::forward<Visitor>(visitor)(kind_as_passed<I>(std::forward<V>(v)));
}

template <class Visitor, class V, std::size_t... I>
decltype(auto) visit(Visitor&& visitor, V&& v, std::index_sequence<I...>) {
  using Result =
      decltype(std::forward<Visitor>(visitor)(kind_as_passed<0>(std::forward<V>(v))));
  static constexpr Result (*VISITS[])(Visitor&&, V&&) = {&visit_kind<Result, I, Visitor, V>...};
  return VISITS[v.index()](std::forward<Visitor>(visitor), std::forward<V>(v));
}

}  // namespace variant_detail

// Calls the visitor with the kind the variant holds, as the standard `visit`
// of one variant does.
template <class Visitor, class V>
  requires requires { std::remove_cvref_t<V>::size; }
decltype(auto) visit(Visitor&& visitor, V&& v) {
  return variant_detail::visit(std::forward<Visitor>(visitor), std::forward<V>(v),
                               std::make_index_sequence<variant_size_v<V>>());
}

}  // namespace qsql
