/*
 * Converts between integer expressions of the syntax tree and signed 64-bit numbers. Reading peels
 * sign operators off recursively until it meets a number literal; writing builds either one
 * literal or a minus around its digits. Both directions negate in unsigned arithmetic, because the
 * lowest 64-bit value has no positive signed counterpart.
 */
#include "rules/integer_literal.h"
#include "util/ascii.h"

#include <charconv>
#include <string>
#include <string_view>

#include "ast/ast_statements.h"

namespace qlint {

namespace {

// One optional sign, then digits only; the long suffix plays no part.
std::optional<std::int64_t> parse_i64(std::string_view text) {
  // std::from_chars takes a leading minus but no plus, so the plus is removed here. A digit must
  // follow it, or "+-5" would be read as -5.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (text.empty() || !qsql::is_ascii_digit(text.front())) return std::nullopt;
  }
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Stopping short of the end means other characters follow the digits: "1.5" stops at the point
  // and gives nothing.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::int64_t> expr_as_i64(const qsql::Expr& expr) {
  if (const auto* literal = qsql::get_if<qsql::ValueWithSpan>(&expr.kind)) {
    const auto* number = qsql::get_if<qsql::Value::Number>(&literal->value.kind);
    if (number == nullptr) return std::nullopt;
    return parse_i64(number->value);
  }
  const auto* unary = qsql::get_if<qsql::Expr::UnaryOp>(&expr.kind);
  if (unary == nullptr) return std::nullopt;
  if (unary->op != qsql::UnaryOperator::Plus && unary->op != qsql::UnaryOperator::Minus) return std::nullopt;
  const std::optional<std::int64_t> operand = expr_as_i64(*unary->expr);
  if (!operand || unary->op == qsql::UnaryOperator::Plus) return operand;
  return static_cast<std::int64_t>(std::uint64_t{0} - static_cast<std::uint64_t>(*operand));
}

qsql::Expr i64_literal(std::int64_t n) {
  return qsql::Expr{qsql::ValueWithSpan{qsql::Value{qsql::Value::Number{std::to_string(n), false}}, {}}};
}

qsql::Expr i64_as_parsed(std::int64_t n) {
  if (n >= 0) return i64_literal(n);
  // For the lowest value this gives 9223372036854775808, which only the unsigned type can hold.
  const std::uint64_t digits = std::uint64_t{0} - static_cast<std::uint64_t>(n);
  qsql::Expr magnitude{qsql::ValueWithSpan{qsql::Value{qsql::Value::Number{std::to_string(digits), false}}, {}}};
  return qsql::Expr{qsql::Expr::UnaryOp{qsql::UnaryOperator::Minus, qsql::Box<qsql::Expr>(std::move(magnitude))}};
}

}  // namespace qlint
