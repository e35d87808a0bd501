#pragma once

// Failures travel as values: every fallible operation returns Result<T>, and
// callers pass a failure on with TRY or TRY_ASSIGN instead of checking by hand.
//
//   Result<Expr> parse_operand(Parser& p);
//
//   Result<Expr> parse_sum(Parser& p) {
//     TRY_ASSIGN(Expr left, parse_operand(p));      // declares `left`
//     Expr right = TRY(parse_operand(p));           // TRY is an expression
//     TRY(expect_end(p));                           // works for Result<void> too
//     return make_sum(std::move(left), std::move(right));
//   }
//
// Return a value (anything T can be built from) or a ParserError; a
// Result<void> function returns `{}` on success. A failure converts to any
// Result<U>, so TRY works across result types.

#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

#include "util/invariant.h"
#include "util/parser_error.h"

namespace qsql {

template <class T>
class [[nodiscard]] Result {
  static_assert(!std::is_reference_v<T>, "Result holds values only");
  static_assert(!std::is_same_v<std::remove_cv_t<T>, ParserError>, "a failure is not a value");

 public:
  template <class U = T>
    requires(std::is_constructible_v<T, U &&> &&
             !std::is_same_v<std::remove_cvref_t<U>, ParserError> &&
             !std::is_same_v<std::remove_cvref_t<U>, Result>)
  Result(U&& value)  // NOLINT: implicit so that `return value;` reads naturally
      : state_(std::in_place_index<0>, std::forward<U>(value)) {}
  Result(ParserError error)  // NOLINT: implicit so that `return error;` reads naturally
      : state_(std::in_place_index<1>, std::move(error)) {}

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }

  T& value() & { return *checked_value(); }
  const T& value() const& { return *checked_value(); }
  T&& value() && { return std::move(*checked_value()); }

  const ParserError& error() const& { return *checked_error(); }
  ParserError&& error() && { return std::move(*checked_error()); }

 private:
  T* checked_value() {
    if (!ok()) invariant_violated("Result::value called on a failure");
    return std::get_if<0>(&state_);
  }
  const T* checked_value() const { return const_cast<Result*>(this)->checked_value(); }
  ParserError* checked_error() {
    if (ok()) invariant_violated("Result::error called on a success");
    return std::get_if<1>(&state_);
  }
  const ParserError* checked_error() const { return const_cast<Result*>(this)->checked_error(); }

  std::variant<T, ParserError> state_;
};

template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(ParserError error) : error_(std::move(error)) {}  // NOLINT: implicit, as above

  bool ok() const { return !error_.has_value(); }
  explicit operator bool() const { return ok(); }

  void value() const {
    if (!ok()) invariant_violated("Result::value called on a failure");
  }

  const ParserError& error() const& { return *checked_error(); }
  ParserError&& error() && { return std::move(*checked_error()); }

 private:
  ParserError* checked_error() {
    if (ok()) invariant_violated("Result::error called on a success");
    return &*error_;
  }
  const ParserError* checked_error() const { return const_cast<Result*>(this)->checked_error(); }

  std::optional<ParserError> error_;
};

}  // namespace qsql

#define QSQL_RESULT_CONCAT_(a, b) a##b
#define QSQL_RESULT_CONCAT(a, b) QSQL_RESULT_CONCAT_(a, b)

#define QSQL_TRY_(tmp, expr)                                                  \
  ({                                                                          \
    auto&& tmp = (expr);                                                      \
    if (!tmp.ok()) return std::move(tmp).error();                             \
    std::move(tmp).value();                                                   \
  })

// Evaluates a Result; on failure returns the failure from the enclosing
// function, otherwise yields the value (nothing for Result<void>).
#define TRY(expr) QSQL_TRY_(QSQL_RESULT_CONCAT(qsql_try_, __COUNTER__), expr)

#define QSQL_TRY_ASSIGN_(tmp, target, expr)                                   \
  auto&& tmp = (expr);                                                        \
  if (!tmp.ok()) return std::move(tmp).error();                               \
  target = std::move(tmp).value()

// `TRY_ASSIGN(Type name, expr);` declares `name`; `TRY_ASSIGN(name, expr);`
// assigns to an existing variable. On failure it returns the failure.
#define TRY_ASSIGN(target, expr) \
  QSQL_TRY_ASSIGN_(QSQL_RESULT_CONCAT(qsql_try_assign_, __COUNTER__), target, expr)
