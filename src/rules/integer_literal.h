#pragma once

#include <cstdint>
#include <optional>

namespace qsql {
struct Expr;
}  // namespace qsql

namespace qlint {

// The value of an integer literal, with any number of leading + and - signs
// (a minus wraps in two's complement); nothing for any other expression, a
// decimal or exponent literal, or a literal outside the signed 64-bit range.
std::optional<std::int64_t> expr_as_i64(const qsql::Expr& expr);

// The plain decimal literal of n, as a program-made expression (no span).
qsql::Expr i64_literal(std::int64_t n);

// n as the parser reads its decimal text: a negative number is a minus
// before its digits.
qsql::Expr i64_as_parsed(std::int64_t n);

}  // namespace qlint
