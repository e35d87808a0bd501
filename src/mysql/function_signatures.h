#pragma once

// A call of a function of the catalogue, resolved as PostgreSQL resolves it
// among the signatures of its row (exact matches first, then implicit casts,
// a string written out or a bare NULL taking any parameter's type, and the
// preferred type of a category, DOUBLE PRECISION or TEXT, where several
// fit): the verdict on the call and on each argument by its parameter, the
// class the call gives, and MySQL's result where it has another type or
// scale. Beside them, the arguments PostgreSQL reads otherwise than MySQL:
// the characters TRIM removes, ABS's integer, a CHAR(n) printed as text.

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "mysql/expression_catalogue.h"
// The operators' verdicts, which calls share: ABS negates as prefix - does.
#include "mysql/operator_catalogue.h"
#include "mysql/type_class.h"

namespace qsql {
struct DataType;
}  // namespace qsql

namespace qlint {

// The verdict on a call of the function of that name, compared without
// case, with these arguments, in a window (with OVER) or not: what the
// function reads of its arguments' values first, then the signature the call
// resolves to, and MySQL's result beside PostgreSQL's. A call no signature
// fits has no faithful form, and says which argument's type none takes. A
// name not listed is a function PostgreSQL lacks or a stored routine, which
// the translation leaves out: None.
Verdict function_verdict(std::string_view name, std::span<const Operand> arguments, bool windowed);

// The verdict on an argument of a call of the function, by its place
// (`index`, from 0) and class, against the parameters the row's signatures
// have there: a number, text, a value printed as text, a value PostgreSQL
// orders, or any value.
Verdict argument_verdict(std::string_view name, std::size_t index, const TypeClass& argument);

// The class of what a call of the listed function gives, by the signature
// it resolves to; unknown for a name not listed.
TypeClass function_result(std::string_view name, std::span<const Operand> arguments);

// An argument of a function, in the type MySQL computes the function in:
// MySQL rounds an integer as an exact number, and computes POWER(), EXP()
// and the like in floating point; PostgreSQL picks its form by the
// argument's type.
Verdict computed_argument_verdict(std::string_view name, std::size_t index, const TypeClass& argument);

// SUBSTRING(s, start[, length]) and SUBSTR: MySQL counts a negative start
// from the end and gives an empty string for a start of 0 or a negative
// length, where PostgreSQL raises an error; `length` is null when not given.
Verdict substring_verdict(const Operand& start, const Operand* length);

// A clock PostgreSQL writes as a keyword, called otherwise than with a
// precision at most: with more arguments, DISTINCT, FILTER or OVER.
Verdict keyword_form_verdict();

// Whether a call compares its two arguments (NULLIF), as an operator
// compares its operands.
bool compares_its_arguments(std::string_view name);

// Whether a call may give its argument at `index` (from 0), of one type
// with the others it may give: COALESCE and GREATEST any of theirs, LAG and
// LEAD their first or their default, FIRST_VALUE its first.
bool may_give_argument(std::string_view name, std::size_t index);

// Whether PostgreSQL's function gives back a value of any type it is given
// (FIRST_VALUE, LAG), and so must know the type: a string written out has
// none until it is cast.
bool infers_type_from_given(std::string_view name);

// Whether PostgreSQL's function compares or cases text by its collation
// (UPPER, REPLACE, GREATEST), which text written out alone has none of in a
// generated column.
bool reads_collation(std::string_view name);

// ABS: its argument is negated when negative, as MySQL does in BIGINT.
bool negates_argument(std::string_view name);

// Whether PostgreSQL's function of that name, or the form the catalogue
// writes it as, is immutable: only such a function may compute a generated
// column or an index expression. False for a name not listed.
bool is_immutable_function(std::string_view name);

// The type PostgreSQL gives values of which one is taken (CASE, whose ELSE
// comes first, COALESCE, GREATEST, LAG's value and default, a set
// operation's branches): the first typed value's, moved along its category
// to the type the others take (`common_class`); a string written out or a
// NULL takes it, and strings written out alone are TEXT.
TypeClass common_type(std::span<const Operand> values);

// The type MySQL gives values of which one is taken (CASE, COALESCE,
// GREATEST) where PostgreSQL gives them another scale: MySQL's decimal has
// the largest scale among the values, an integer's included, PostgreSQL's
// numeric each value's own. None where both agree.
std::optional<qsql::DataType> shared_decimal_type(std::span<const TypeClass> values);

// MySQL's result type of a call of the function, compared without case,
// with these arguments, where PostgreSQL's result has another type or scale
// that a cast mends exactly; none where the two agree or no cast mends it.
// A value `stored` whole as its column's type is stored by MySQL in the
// scale of the value taken (a column of text holds 0 of COALESCE(d, 0)) or
// rounded to (12.6 of ROUND(d, n)), as PostgreSQL's NUMERIC keeps it, where
// a query shows the largest scale or the decimal's own.
std::optional<qsql::DataType> mysql_result_type(std::string_view name, std::span<const Operand> arguments,
                                                bool stored = false);

// TRIM([BOTH | LEADING | TRAILING] removed FROM s): PostgreSQL strips any
// character of `removed`, MySQL the whole string, again and again.
Verdict trim_verdict(const Operand& removed);

// ABS: MySQL negates a negative integer in BIGINT, where PostgreSQL's
// INTEGER overflows, -2147483648 written out included.
Verdict absolute_value_verdict(const Operand& argument);

// Whether the function prints the argument at `index` (from 0) as it is:
// PostgreSQL's CONCAT and OCTET_LENGTH keep the blanks that pad a CHAR(n),
// which MySQL reads without them. CONCAT_WS's separator is text, unpadded.
bool prints_argument(std::string_view name, std::size_t index);

}  // namespace qlint
