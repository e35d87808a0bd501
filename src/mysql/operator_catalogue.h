#pragma once

// MySQL's arithmetic and bitwise operators, one row each: the forms
// PostgreSQL declares of the operator (the operands' types, the type it
// gives and its scale) beside what MySQL computes in and gives, and what the
// verdict reads of the operands' values rather than their types (numbers
// written out too short to overflow, a divisor written out that is not 0,
// the sign of a bitwise operand). An operator applied is resolved among its
// forms as a call is among its function's signatures
// (`mysql/signature_resolution`); the verdict and the class it gives come
// from the form it resolves to. Every other operator is the expression
// catalogue's.

#include <cstdint>

#include "mysql/expression_catalogue.h"
#include "mysql/type_class.h"

namespace qsql {
struct BinaryOperator;
enum class UnaryOperator : std::uint8_t;
}  // namespace qsql

namespace qlint {

// The verdict on a binary operator applied to operands of these classes. A
// boolean operand of & and | is read as the integer a number place casts it
// to.
Verdict binary_operator_verdict(const qsql::BinaryOperator& op, const Operand& left, const Operand& right);

// The class of what an arithmetic or bitwise operator gives, by the form it
// resolves to: PostgreSQL's type where the walk makes it compute MySQL's
// value, MySQL's where they differ (a quotient's four places more, a string
// written out computed as a DOUBLE); unknown for another operator, or
// operands no form takes.
TypeClass binary_operator_result(const qsql::BinaryOperator& op, const Operand& left, const Operand& right);

// A decimal of the class computed by + - * / or % and stored as text: MySQL
// writes a result of 0 it computed (1.50 - 1.50, -1 + 1.00, 0.00 * -1,
// 0 / 2.5) as 0, without its places, PostgreSQL with them.
Verdict decimal_zero_as_text_verdict(const TypeClass& result);

// The verdict on a prefix operator applied to an operand: - and ~ by their
// rows, any other by the expression catalogue's.
Verdict prefix_operator_verdict(qsql::UnaryOperator op, const Operand& operand);

// Integers added, subtracted or multiplied: MySQL computes in 64 bits,
// PostgreSQL in the width of the form they resolve to. Same where that is
// BIGINT or they are numbers written out too short to overflow, or the
// rewrite that casts to BIGINT.
Verdict integer_arithmetic_verdict(const TypeClass& left, const TypeClass& right);

}  // namespace qlint
