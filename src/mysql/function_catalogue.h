#pragma once

// The functions of the catalogue, one row each: PostgreSQL's signatures of
// the function (the types it takes by position, the type it gives) beside
// what MySQL gives and computes in, and what the call reads of its
// arguments' values rather than their types. A name not listed is a
// function PostgreSQL lacks or a stored routine: it has no faithful form.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "mysql/expression_catalogue.h"

namespace qlint {

// A parameter's type as PostgreSQL declares it.
enum class PgType : std::uint8_t {
  SmallInt,
  Integer,
  BigInt,
  Numeric,
  Double,
  Text,
  // character(n), whose padding the function reads: OCTET_LENGTH counts it.
  PaddedChar,
  // A value PostgreSQL orders: a number, text, a date or a time (MIN and
  // MAX are declared for each such type, and for no boolean, bytes or
  // JSON).
  Ordered,
  // One type shared by every such parameter of the signature and given
  // back, found from the arguments as CASE finds it: COALESCE, GREATEST.
  Common,
  // A polymorphic function's one type, given back: FIRST_VALUE, LAG. It
  // must be known from an argument; a string written out has none.
  Polymorphic,
  // "any": a value of any type, read as it is (COUNT).
  Any,
  // "any" written as text by its type's output: CONCAT's.
  AnyAsText,
  // A type of a category the translation writes no value of (INTERVAL,
  // MONEY): its form takes an argument of no type alone, and leaves
  // PostgreSQL no one form for it among the others (SUM('3')).
  OtherCategory,
};

// What a parameter says when the argument's type does not cast to it, where
// the argument's place verdict does not say it already.
enum class Refusal : std::uint8_t {
  // The place's verdict alone: MySQL converts the argument as it reads it.
  ByPlace,
  // A count of type INTEGER: NTILE's, LAG's offset, NTH_VALUE's place.
  Count,
  // ROUND's places.
  Places,
  // The number ROUND rounds to places, a NUMERIC.
  Rounded,
  // AVG's number: MySQL's average of exact numbers has four places more.
  Averaged,
};

struct Parameter {
  constexpr Parameter() = default;
  constexpr Parameter(PgType type, Refusal refusal = Refusal::ByPlace) : type(type), refusal(refusal) {}

  PgType type = PgType::Any;
  Refusal refusal = Refusal::ByPlace;
};

// PostgreSQL's result, with its scale.
enum class PgResult : std::uint8_t {
  Integer,
  BigInt,
  Double,
  // Text, in the character set of the text it is computed from.
  Text,
  Date,
  Time,
  Timestamp,
  // The type of the first parameter as the call resolves it: its
  // argument's, or the preferred type of its category for a bare NULL;
  // with that argument's scale.
  FirstParameter,
  // The first parameter's type, rounded to a whole number: ROUND, CEIL,
  // FLOOR and SIGN of a NUMERIC give no places.
  Whole,
  // The common type of the arguments of the shared parameters, with the
  // largest scale among them.
  Common,
  // NULLIF: the type its two arguments are compared as, where a string
  // written out or a NULL takes the other's type.
  Compared,
  // SUM: a decimal of the argument's scale, a double of doubles, as MySQL
  // gives it; the class later pieces are judged by.
  Sum,
  // AVG: a decimal with four places more than the argument's, a double of
  // doubles, as MySQL gives it.
  Average,
  // An operator's, and MOD's: the type its form takes, an integer of the
  // form's width, a double, or a numeric of the larger scale of the two
  // (+, -, %).
  Operands,
  // *'s numeric: the sum of the operands' scales.
  ScalesAdded,
  // /'s numeric: as many places as PostgreSQL's own rule gives, 16
  // significant digits at least.
  Quotient,
};

// MySQL's result beside PostgreSQL's.
enum class MysqlResult : std::uint8_t {
  // PostgreSQL's type and scale.
  Postgres,
  // The argument's own type, a BIT's included: MIN, MAX.
  Argument,
  // ROUND(x, places): an integer's type, and a decimal's own scale unless
  // the places are written out.
  Rounded,
  // A decimal with the largest scale among the values, an integer's
  // included (COALESCE, GREATEST), where PostgreSQL's numeric keeps each
  // value's own.
  LargestScale,
  // A decimal with four places more than the value divided: AVG of exact
  // numbers, and / of integers or decimals.
  FourMorePlaces,
  // AVG of doubles: a double, which PostgreSQL's AVG overflows past 1e154
  // in summing squares too.
  DoubleAverage,
  // SUM of doubles: a double, which a window adds and takes away row by row
  // and rounds otherwise than PostgreSQL's in the last digits.
  DoubleSum,
  // Integers computed in 64 bits, in 64 unsigned bits where one is
  // unsigned; with a string written out, a DOUBLE.
  Integers64,
  // PostgreSQL's type and scale, but with a string written out, a DOUBLE.
  StringAsDouble,
  // Bits of 64 unsigned bits: & | ~.
  UnsignedBits,
  // An INT whatever the number's type, where PostgreSQL gives a number of
  // the argument's: SIGN's -1, 0 or 1, which a division above reads as an
  // integer's.
  WholeInt,
};

struct Signature {
  std::array<Parameter, 3> parameters{};
  std::uint8_t count = 0;
  // The last parameter is taken any number of times, once at least: PostgreSQL
  // finds no variadic function for a call that gives it nothing.
  bool variadic = false;
  PgResult pg = PgResult::FirstParameter;
  MysqlResult mysql = MysqlResult::Postgres;

  // The parameter at `index` (from 0); null past the last, unless it
  // repeats.
  constexpr const Parameter* at(std::size_t index) const {
    if (index < count) return &parameters[index];
    return variadic && count > 0 ? &parameters[count - 1] : nullptr;
  }
};

// At most as many signatures as an aggregate of numbers has forms.
inline constexpr std::size_t kMostSignatures = 6;

// The forms PostgreSQL declares of a function or an operator.
class Forms {
 public:
  constexpr Forms() = default;
  constexpr Forms(std::initializer_list<Signature> forms) {
    for (const Signature& form : forms) forms_[count_++] = form;
  }

  constexpr std::span<const Signature> all() const { return {forms_.data(), count_}; }

 private:
  std::array<Signature, kMostSignatures> forms_{};
  std::uint8_t count_ = 0;
};

// Whether a parameter takes a number: a number place's verdict is said of
// its argument.
constexpr bool is_number_parameter(PgType type) {
  return type == PgType::SmallInt || type == PgType::Integer || type == PgType::BigInt ||
         type == PgType::Numeric || type == PgType::Double;
}

// A signature of these parameters, giving PostgreSQL's result and MySQL's.
constexpr Signature takes(std::initializer_list<Parameter> parameters, PgResult pg,
                          MysqlResult mysql = MysqlResult::Postgres) {
  Signature signature;
  for (const Parameter& parameter : parameters) signature.parameters[signature.count++] = parameter;
  signature.pg = pg;
  signature.mysql = mysql;
  return signature;
}

// What MySQL computes the function in, where PostgreSQL would pick another
// form by the argument's type.
enum class Computes : std::uint8_t {
  AsGiven,
  // Exact numbers: MySQL rounds an integer exactly, PostgreSQL would round
  // it as a DOUBLE PRECISION.
  Exactly,
  // DOUBLE: PostgreSQL would compute an exact number in NUMERIC.
  InDouble,
};

// What a call reads of its arguments' values, besides their types.
enum class Reads : std::uint8_t {
  Types,
  // Ranking and offset functions, which mean anything only in a window.
  InWindow,
  // LEFT and RIGHT: the second argument is a count of characters.
  Length,
  // LPAD and RPAD: a count of characters, then what pads.
  PaddedLength,
  // REPEAT: how many times.
  Count,
  // SUBSTR: a start and a length.
  Substring,
  // MOD: a divisor, which may be 0.
  Remainder,
  // SQRT, LN, LOG10: the row's verdict holds but for a positive literal.
  PositiveArgument,
  // ACOS, ASIN: the row's verdict holds but for a literal 0.
  BoundedArgument,
  // ATAN(x), or ATAN(y, x), PostgreSQL's ATAN2.
  OneOrTwoArguments,
  // NULLIF: its two arguments are compared.
  Compared,
  // ABS: a negative argument is negated, which MySQL does in BIGINT.
  Negated,
  // MD5, OCTET_LENGTH: the bytes of a string, in its character set.
  Bytes,
};

struct FunctionRow {
  std::string_view name;  // lower case
  Verdict verdict;
  // PostgreSQL's function (or form) is immutable: a generated column or an
  // index expression may call it.
  bool immutable = true;
  // PostgreSQL's function compares or cases text by its collation.
  bool collated = false;
  Computes computes = Computes::AsGiven;
  Reads reads = Reads::Types;
  Forms forms;
};

// The row of the function of that name, compared without case; null for a
// name not listed.
const FunctionRow* function_row(std::string_view name);

// The name of every function listed, lower case, sorted: what a developer's
// sweep of the catalogue must cover.
std::vector<std::string_view> catalogued_function_names();

// A bare word MySQL reads as a call of the current user (CURRENT_USER,
// SESSION_USER): PostgreSQL reads it as the role alone, without MySQL's
// "@host".
bool is_mysql_user_word(std::string_view name);

// Whether MySQL's function of that name, compared without case, is an
// aggregate, whose call without OVER reads every row of its group, whatever
// the verdict on the call (GROUP_CONCAT has no faithful form, and is one).
bool is_aggregate_function(std::string_view name);

}  // namespace qlint
