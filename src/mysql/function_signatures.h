#pragma once

// What a call gives in each engine where the two differ in type or scale,
// and the arguments PostgreSQL reads otherwise than MySQL: the characters
// TRIM removes, ABS's integer, a CHAR(n) printed as text. The walk asks these
// beside the catalogue's verdict on the call.

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "mysql/expression_catalogue.h"
#include "mysql/type_class.h"

namespace qsql {
struct DataType;
}  // namespace qsql

namespace qlint {

// The type MySQL gives values of which one is taken (CASE, COALESCE,
// GREATEST) where PostgreSQL gives them another scale: MySQL's decimal has
// the largest scale among the values, an integer's included, PostgreSQL's
// numeric each value's own. None where both agree.
std::optional<qsql::DataType> shared_decimal_type(std::span<const TypeClass> values);

// MySQL's result type of a call of the function, compared without case,
// with these arguments, where PostgreSQL's result has another type or scale
// that a cast mends exactly; none where the two agree or no cast mends it.
std::optional<qsql::DataType> mysql_result_type(std::string_view name, std::span<const Operand> arguments);

// TRIM([BOTH | LEADING | TRAILING] removed FROM s): PostgreSQL strips any
// character of `removed`, MySQL the whole string, again and again.
Verdict trim_verdict(const Operand& removed);

// ABS: MySQL negates a negative integer in BIGINT, where PostgreSQL's
// INTEGER overflows, -2147483648 written out included.
Verdict absolute_value_verdict(const Operand& argument);

// Whether the function prints the argument at `index` (from 0) as it is:
// PostgreSQL's CONCAT and OCTET_LENGTH keep the blanks that pad a CHAR(n),
// which MySQL reads without them.
bool prints_argument(std::string_view name, std::size_t index);

}  // namespace qlint
