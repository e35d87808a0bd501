#include "mysql/function_signatures.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "ast/data_type.h"
#include "ast/operator.h"
#include "mysql/function_catalogue.h"
#include "mysql/operator_catalogue.h"
#include "mysql/signature_resolution.h"
#include "util/utf8.h"

namespace qlint {

namespace {

using F = Faithfulness;
using K = TypeClassKind;

// MySQL's decimals hold 65 digits at most, and so does the type its values
// are cast to.
constexpr std::uint64_t kDecimalDigits = 65;

qsql::DataType decimal_of_scale(std::int64_t scale) {
  return qsql::DataType{qsql::DataType::Numeric{
      qsql::NumericPrecision{qsql::NumericPrecision::PrecisionAndScale{kDecimalDigits, scale}}}};
}

constexpr Verdict kNoSuchFunction{F::None, "PostgreSQL has no function of that name and meaning, and the "
                                           "translation leaves out every stored routine"};
constexpr Verdict kNoSuchArity{F::None, "PostgreSQL's function of that name takes no call of this many arguments"};
constexpr Verdict kPrecisionAtMost{F::None, "PostgreSQL's form takes a precision at most"};
constexpr Verdict kNotUnique{F::None, "PostgreSQL finds no one form of the function for arguments of no type, and "
                                      "refuses the call"};
constexpr Verdict kNoSuchParameter{F::None, "PostgreSQL's function takes no argument of type {} there"};
constexpr Verdict kValueOfNoKnownType{
    F::None, "PostgreSQL takes a value of one type, and the argument's type is not known here"};
constexpr Verdict kCountNotInteger{F::None, "PostgreSQL takes a count of type INTEGER alone, not of type {}"};
constexpr Verdict kPlacesNotInteger{F::None,
                                    "PostgreSQL rounds to a count of places of type INTEGER alone, not of type {}"};
constexpr Verdict kRoundedDouble{F::None, "PostgreSQL rounds a floating-point number to whole numbers alone"};
constexpr Verdict kRoundedNotKnown{F::None, "PostgreSQL rounds to decimal places a NUMERIC alone, and the rounded "
                                            "value's type is not known here"};
constexpr Verdict kAverageNotKnown{
    F::None, "MySQL's average of exact numbers has four decimal places more than they have, PostgreSQL's as many as "
             "its division gives, and the argument's type is not known here"};
constexpr Verdict kAverageScale{
    F::Differs, "MySQL's average of exact numbers has four decimal places more than they have, PostgreSQL's as many "
                "as its division gives (the average of 1, 2 and 2 is 1.6667, not 1.6666666666666667)"};

// What MySQL makes of an argument in the place a parameter of this type
// stands: a boolean read as a number, a number read as text, and so on.
Verdict place_verdict(PgType parameter, const TypeClass& argument) {
  if (is_number_parameter(parameter)) return number_place_verdict(argument);
  switch (parameter) {
    case PgType::Text:
    case PgType::PaddedChar:
      return text_place_verdict(argument, false);
    case PgType::AnyAsText:
      return text_place_verdict(argument, true);
    case PgType::Ordered:
      return ordered_place_verdict(argument);
    case PgType::Polymorphic:
      return argument.is(K::Unknown) ? kValueOfNoKnownType : kSame;
    default:
      break;
  }
  return kSame;
}

// The verdict on an argument of a type the parameter does not take.
Verdict refusal_verdict(const Parameter& parameter, const TypeClass& argument) {
  const Verdict place = place_verdict(parameter.type, argument);
  switch (parameter.refusal) {
    case Refusal::Count:
      if (argument.is_number()) return kCountNotInteger.naming(argument);
      break;
    case Refusal::Places:
      return kPlacesNotInteger.naming(argument);
    case Refusal::Rounded:
      return argument.is_number() ? kRoundedDouble : kRoundedNotKnown;
    case Refusal::Averaged:
      return kAverageNotKnown;
    case Refusal::ByPlace:
      break;
  }
  return place.faithfulness == F::None ? place : kNoSuchParameter.naming(argument);
}

bool gives_one_of(PgType parameter) { return parameter == PgType::Common || parameter == PgType::Polymorphic; }

// The signature a call resolves to, or the verdict on why none fits: the
// first argument the first form of its number of arguments does not take.
struct CallResolution {
  const Signature* signature = nullptr;
  Verdict refusal;
  // The refusal is the argument's place verdict, which the verdict on the
  // argument says already.
  bool said_by_argument = false;
};

CallResolution resolve_call(const FunctionRow& row, std::span<const Operand> arguments) {
  // A clock PostgreSQL writes as a keyword takes a precision at most.
  const bool keyword = row.verdict.rewrite == Rewrite::Keyword || row.verdict.rewrite == Rewrite::LocalClock;
  const Resolution resolution = resolve(row.forms.all(), arguments);
  CallResolution call{resolution.signature, keyword ? kPrecisionAtMost : kNoSuchArity};
  if (resolution.ambiguous) call.refusal = kNotUnique;
  if (resolution.refusing != nullptr && !resolution.ambiguous) {
    const TypeClass& refused = arguments[resolution.refused].type;
    call.refusal = refusal_verdict(*resolution.refusing, refused);
    call.said_by_argument = call.refusal == place_verdict(resolution.refusing->type, refused);
  }
  return call;
}

// The signature a call is read by: the one it resolves to, or where none
// fits, the first form of its number of arguments; none where no form takes
// that many, whose call gives nothing PostgreSQL could read.
const Signature* reading_signature(const FunctionRow& row, std::span<const Operand> arguments) {
  if (const Signature* resolved = resolve(row.forms.all(), arguments).signature) return resolved;
  const std::span<const Signature> forms = row.forms.all();
  const auto taken = std::find_if(forms.begin(), forms.end(), [&](const Signature& signature) {
    return takes_arity(signature, arguments.size());
  });
  return taken != forms.end() ? &*taken : nullptr;
}

template <class Holds>
bool any_parameter_at(std::string_view name, std::size_t index, const Holds& holds) {
  const FunctionRow* row = function_row(name);
  if (row == nullptr) return false;
  return std::any_of(row->forms.all().begin(), row->forms.all().end(), [&](const Signature& signature) {
    const Parameter* parameter = signature.at(index);
    return parameter != nullptr && holds(*parameter);
  });
}

// The arguments a signature takes of one type shared among them, which
// it gives back: COALESCE's, LAG's value and default.
std::vector<Operand> shared_arguments(const Signature& signature, std::span<const Operand> arguments) {
  std::vector<Operand> shared;
  for (std::size_t at = 0; at < arguments.size(); ++at) {
    if (signature.at(at) != nullptr && signature.at(at)->type == PgType::Common) shared.push_back(arguments[at]);
  }
  return shared;
}

// The type NULLIF's two arguments are compared as, which it gives back: a
// string written out or a NULL takes the other's type, and two of them are
// TEXT; two integers, or a date and a timestamp, keep the first's, which an
// operator of the two types compares; an integer meets a decimal as a
// decimal, and any number a floating-point one as DOUBLE PRECISION; a
// CHAR(n) meets other text as text.
TypeClass compared_class(const Operand& left, const Operand& right) {
  if (left.untyped() && right.untyped()) return {K::Text};
  if (left.untyped()) return right.type;
  if (right.untyped()) return left.type;
  const TypeClass& first = left.type;
  const TypeClass& second = right.type;
  if (first.is_number() && second.is_number()) {
    if (first.is(K::Approximate)) return first;
    if (second.is(K::Approximate)) return {K::Approximate};
    if (first.is(K::Integer) && second.is(K::Exact)) return {K::Exact, 0, 0, first.precision};
    return first;
  }
  if (first.is(K::Text) && second.is(K::Text) && first.padded && !second.padded) {
    TypeClass text = first;
    text.padded = false;
    return text;
  }
  return first;
}

TypeClass first_class(std::span<const Operand> arguments) {
  return arguments.empty() ? TypeClass{} : arguments.front().type;
}

// Whether an argument is text MySQL holds in other bytes than UTF-8's.
bool any_in_other_bytes(std::span<const Operand> arguments) {
  return std::any_of(arguments.begin(), arguments.end(),
                     [](const Operand& argument) { return argument.type.mysql.other_bytes; });
}

// The class of the type the first parameter resolves to: its argument's
// own, or the parameter's where the argument is cast to it, or has no type
// and no other argument of that parameter's type gives one.
TypeClass first_parameter_class(const Signature& signature, std::span<const Operand> arguments) {
  const PgType parameter = signature.parameters.front().type;
  const Operand& first = arguments.front();
  if (!is_number_parameter(parameter)) return first.type;
  const Match how = match(parameter, first);
  if (how == Match::Exact || how == Match::None) return first.type;
  for (std::size_t at = 1; how == Match::Untyped && at < arguments.size(); ++at) {
    if (signature.at(at)->type == parameter && match(parameter, arguments[at]) == Match::Exact) {
      return arguments[at].type;
    }
  }
  return parameter_class(parameter);
}

// MySQL sums and averages integers and decimals to a decimal, floating-point
// numbers to a floating-point number.
TypeClass aggregate_class(const TypeClass& argument, std::int64_t more_places) {
  if (argument.is(K::Approximate)) return {K::Approximate};
  if (argument.is(K::Integer) || argument.is(K::Exact) || argument.is(K::Boolean)) {
    return {K::Exact, argument.scale + more_places};
  }
  return {};
}

bool written_out(const Operand& argument) { return argument.sign != LiteralSign::NotALiteral; }

bool is_unsigned_bigint(const TypeClass& type) {
  return type.is(K::Exact) && type.scale == 0 && type.mysql.unsigned_integer;
}

// Whether a count, a start or places written out is an INTEGER to
// PostgreSQL: a whole number within 32 bits.
bool fits_integer(const Operand& number) {
  return written_out(number) && number.type.is(K::Integer) && number.type.bytes <= kInteger.bytes;
}

// The verdict on a count, a start or a length written out as a whole number
// past INTEGER's range; none for another.
std::optional<Verdict> count_beyond_integer(const Operand& count) {
  const bool whole = count.type.is(K::Integer) || (count.type.is(K::Exact) && count.type.scale == 0);
  if (!written_out(count) || !whole || count.sign != LiteralSign::Positive || fits_integer(count)) {
    return std::nullopt;
  }
  return Verdict{F::None, "PostgreSQL takes a count of type INTEGER alone, and refuses one past 2147483647, which "
                          "MySQL takes"};
}

// A whole number written as a literal, a minus before it included.
bool is_whole_literal(const Operand& operand) {
  return operand.sign != LiteralSign::NotALiteral && operand.type.is(K::Integer);
}

// A count written as a whole number of 0 or more: the one kind of count whose
// meaning is the same in both.
bool is_count_literal(const Operand& count) {
  return fits_integer(count) && count.sign != LiteralSign::Negative;
}

constexpr Verdict kNegativeSubstringLength{
    F::None, "MySQL gives no characters for a negative length, PostgreSQL raises an error; only a length written "
             "as a whole number of 0 or more means the same"};

// LEFT(s, n), RIGHT(s, n): MySQL gives no characters for a negative n,
// PostgreSQL all but -n of them; PostgreSQL takes n as an integer alone.
Verdict length_verdict(std::span<const Operand> arguments) {
  if (arguments.size() < 2) return {F::None, "not a call MySQL reads"};
  if (const std::optional<Verdict> beyond = count_beyond_integer(arguments[1])) return *beyond;
  if (is_count_literal(arguments[1])) return kSame;
  return {F::None, "MySQL gives no characters for a negative length, PostgreSQL drops that many from the other "
                   "end; only a length written as a whole number of 0 or more means the same"};
}

// LPAD(s, n, pad), RPAD: MySQL gives NULL for a negative n, or for an empty
// pad that has to pad, where PostgreSQL gives an empty string or s.
Verdict padded_length_verdict(std::span<const Operand> arguments) {
  if (arguments.size() < 2) return {F::None, "not a call MySQL reads"};
  if (const std::optional<Verdict> beyond = count_beyond_integer(arguments[1])) return *beyond;
  if (is_count_literal(arguments[1]) && (arguments.size() < 3 || arguments[2].filled_text)) return kSame;
  return {F::None, "MySQL gives NULL for a negative length or an empty pad, PostgreSQL an empty or unpadded "
                   "string; only a length written as a whole number of 0 or more, padded by a string written "
                   "out, means the same"};
}

// REPEAT(s, n): both give no characters for n below 1, but PostgreSQL takes
// n as an integer alone, and raises an error where MySQL gives NULL for a
// result longer than it sends.
Verdict count_verdict(std::span<const Operand> arguments) {
  if (arguments.size() < 2) return {F::None, "not a call MySQL reads"};
  const Operand& count = arguments[1];
  if (const std::optional<Verdict> beyond = count_beyond_integer(count)) return *beyond;
  if (fits_integer(count) || count.type.is(K::Null)) return kSame;
  if (count.type.is(K::Integer) && count.type.bytes <= kInteger.bytes && !is_whole_literal(count)) {
    return {F::Differs, "MySQL gives NULL for a result longer than max_allowed_packet, PostgreSQL raises an error"};
  }
  return {F::None, "MySQL repeats by a count of any type, rounded, PostgreSQL by an integer alone"};
}

// NULLIF gives its first argument as the type the two are compared as,
// where MySQL gives it as its own: a string written out met by bytes is
// those bytes, and an exact number met by a floating-point one a DOUBLE
// PRECISION.
std::optional<Verdict> compared_result_verdict(const Operand& first, const Operand& second) {
  const TypeClass given = compared_class(first, second);
  if (first.text_literal && given.is(K::Bytes)) {
    return Verdict{F::Differs, "PostgreSQL gives the string written out as the bytes it is compared as, MySQL gives "
                               "the string"};
  }
  if (!first.untyped() && first.type.is_number() && !first.type.is(K::Approximate) && given.is(K::Approximate)) {
    return Verdict{F::Differs, "PostgreSQL gives the first value as the DOUBLE PRECISION it is compared as, MySQL "
                               "in its own type: digits past a double's are lost"};
  }
  return std::nullopt;
}

// What the call reads of its arguments' values, where that decides: a
// count, a start, a divisor, a literal within the domain, the number of
// arguments, the bytes of a character set.
std::optional<Verdict> value_reading(const FunctionRow& row, std::span<const Operand> arguments) {
  switch (row.reads) {
    case Reads::Length:
      return length_verdict(arguments);
    case Reads::PaddedLength:
      return padded_length_verdict(arguments);
    case Reads::Count:
      return count_verdict(arguments);
    case Reads::Substring:
      if (arguments.size() < 2) break;
      return substring_verdict(arguments[1], arguments.size() > 2 ? &arguments[2] : nullptr);
    case Reads::Remainder:
      if (arguments.size() != 2) break;
      return remainder_verdict(arguments[0], arguments[1]);
    case Reads::PositiveArgument:
      if (arguments.size() == 1 && arguments.front().sign == LiteralSign::Positive) return kSame;
      break;
    case Reads::BoundedArgument:
      if (arguments.size() == 1 && arguments.front().sign == LiteralSign::Zero) return kSame;
      break;
    case Reads::OneOrTwoArguments:
      if (arguments.size() == 2) return Verdict{F::Rewritten, "ATAN2", Rewrite::Renamed, "ATAN2"};
      break;
    case Reads::Bytes:
      if (any_in_other_bytes(arguments)) {
        return Verdict{F::Differs, "MySQL reads the bytes of text in its column's character set, PostgreSQL in "
                                   "UTF-8, which differ for every character past ASCII"};
      }
      break;
    case Reads::Compared:
      if (arguments.size() == 2) return compared_result_verdict(arguments[0], arguments[1]);
      break;
    case Reads::Types:
    case Reads::InWindow:
    case Reads::Negated:
      break;
  }
  return std::nullopt;
}

// ROUND(x, places): MySQL gives an integer rounded as the integer, a
// decimal rounded by places not written out in the decimal's own scale.
std::optional<Verdict> rounded_verdict(std::span<const Operand> arguments) {
  const TypeClass& rounded = arguments.front().type;
  // A BIGINT UNSIGNED is MySQL's integer, written as a NUMERIC of no places;
  // so is a whole number MySQL computed as an integer (CEIL of a decimal).
  if (rounded.is(K::Integer) || is_unsigned_bigint(rounded) || rounded.mysql.integer_result) {
    return Verdict{F::Rewritten, "the rounded integer cast back to an integer, as MySQL gives it",
                   Rewrite::AsMysqlResult};
  }
  if (rounded.is(K::Exact) && !written_out(arguments[1])) {
    return Verdict{F::Rewritten, "the rounded decimal cast back to its own scale, as MySQL gives it",
                   Rewrite::AsMysqlResult};
  }
  if (rounded.is(K::Exact) || rounded.is(K::Null)) return std::nullopt;
  return kRoundedNotKnown;
}

// MySQL's result beside PostgreSQL's, where the two differ: none where they
// agree.
std::optional<Verdict> mysql_result_verdict(const Signature& signature, std::span<const Operand> arguments,
                                            bool windowed) {
  switch (signature.mysql) {
    case MysqlResult::Argument:
      if (!arguments.empty() && arguments.front().type.mysql.bit_number) {
        return Verdict{F::Differs, "MySQL gives a BIT, read as its bytes, PostgreSQL the number it holds"};
      }
      break;
    case MysqlResult::Rounded:
      return rounded_verdict(arguments);
    case MysqlResult::FourMorePlaces:
      return kAverageScale;
    case MysqlResult::DoubleAverage:
      // A window adds and takes away each row as its frame moves, and rounds
      // its last digits otherwise than one sum does.
      if (windowed) {
        return Verdict{F::Differs, "MySQL's moving average of floating-point numbers rounds otherwise than "
                                   "PostgreSQL's in the last digits, and PostgreSQL's overflows past 1e154"};
      }
      return Verdict{F::Rewritten, "the sum divided by the count", Rewrite::SumOverCount};
    case MysqlResult::DoubleSum:
      if (windowed) {
        return Verdict{F::Differs, "MySQL's moving sum of floating-point numbers rounds otherwise than PostgreSQL's "
                                   "in the last digits"};
      }
      break;
    case MysqlResult::Postgres:
    case MysqlResult::LargestScale:
    case MysqlResult::WholeInt:
    // An operator's, which no function row gives.
    case MysqlResult::Integers64:
    case MysqlResult::StringAsDouble:
    case MysqlResult::UnsignedBits:
      break;
  }
  return std::nullopt;
}

}  // namespace

Verdict function_verdict(std::string_view name, std::span<const Operand> arguments, bool windowed) {
  const FunctionRow* row = function_row(name);
  if (row == nullptr) return kNoSuchFunction;
  if (row->verdict.faithfulness == F::None) return row->verdict;
  if (row->reads == Reads::InWindow && !windowed) return {F::None, "a window function, called without OVER"};
  const std::optional<Verdict> reading = value_reading(*row, arguments);
  if (reading && reading->faithfulness == F::None) return *reading;
  // An argument no form takes, which its own verdict names, leaves the
  // verdict on what the function does besides.
  const CallResolution resolution = resolve_call(*row, arguments);
  if (resolution.signature == nullptr && !resolution.said_by_argument) return resolution.refusal;
  if (reading) return *reading;
  if (resolution.signature != nullptr) {
    if (std::optional<Verdict> result = mysql_result_verdict(*resolution.signature, arguments, windowed)) {
      return *result;
    }
  }
  return row->verdict;
}

Verdict argument_verdict(std::string_view name, std::size_t index, const TypeClass& argument) {
  const FunctionRow* row = function_row(name);
  if (row == nullptr) return kNoSuchFunction;
  std::vector<const Parameter*> parameters;
  for (const Signature& signature : row->forms.all()) {
    if (const Parameter* parameter = signature.at(index)) parameters.push_back(parameter);
  }
  // A call of more arguments than any form takes is judged whole.
  if (parameters.empty()) return kSame;
  const Verdict place = place_verdict(parameters.front()->type, argument);
  if (place.faithfulness != F::Same) return place;
  const Operand given{argument};
  const bool taken = std::any_of(parameters.begin(), parameters.end(), [&](const Parameter* parameter) {
    return match(parameter->type, given) != Match::None;
  });
  const Refusal refusal = parameters.front()->refusal;
  if (taken || (refusal != Refusal::Count && refusal != Refusal::Places)) return place;
  return refusal_verdict(*parameters.front(), argument);
}

TypeClass function_result(std::string_view name, std::span<const Operand> arguments) {
  const FunctionRow* row = function_row(name);
  const Signature* signature = row == nullptr ? nullptr : reading_signature(*row, arguments);
  if (signature == nullptr) return {};
  switch (signature->pg) {
    case PgResult::Integer:
      return kInteger;
    case PgResult::BigInt:
      return kBigInteger;
    case PgResult::Double:
      return {K::Approximate};
    case PgResult::Text: {
      // Text computed from a column's is in its character set.
      TypeClass text{K::Text};
      text.mysql.other_bytes = any_in_other_bytes(arguments);
      return text;
    }
    case PgResult::Date:
      return {K::Date};
    case PgResult::Time:
      return {K::Time};
    case PgResult::Timestamp:
      return {K::Timestamp};
    case PgResult::FirstParameter:
      if (arguments.empty()) return {};
      if (row->reads == Reads::Negated &&
          prefix_operator_verdict(qsql::UnaryOperator::Minus, arguments.front()).rewrite == Rewrite::InBigint) {
        return kBigInteger;
      }
      if (signature->mysql == MysqlResult::Rounded) {
        TypeClass rounded = first_parameter_class(*signature, arguments);
        // Rounding to places may carry a digit into the whole part: 99.99
        // is 100.0 to one place.
        if (rounded.is(K::Exact) && rounded.precision != 0) ++rounded.precision;
        return rounded;
      }
      return first_parameter_class(*signature, arguments);
    case PgResult::Whole: {
      if (arguments.empty()) return {};
      TypeClass whole = first_parameter_class(*signature, arguments);
      // Rounding may carry a digit into the whole part.
      if (whole.precision != 0) whole.precision = whole.precision - whole.scale + 1;
      whole.scale = 0;
      return whole;
    }
    case PgResult::Operands:
      // MOD of two numerics has the larger scale.
      if (signature->parameters.front().type == PgType::Numeric && arguments.size() == 2) {
        return {K::Exact, std::max(arguments[0].type.scale, arguments[1].type.scale)};
      }
      return first_parameter_class(*signature, arguments);
    case PgResult::Common:
      return common_type(shared_arguments(*signature, arguments));
    case PgResult::Compared:
      if (arguments.size() != 2) return first_class(arguments);
      return compared_class(arguments[0], arguments[1]);
    case PgResult::Sum:
      return aggregate_class(first_class(arguments), 0);
    case PgResult::Average:
      return aggregate_class(first_class(arguments), 4);
    // An operator's, which no function row gives.
    case PgResult::ScalesAdded:
    case PgResult::Quotient:
      break;
  }
  return {};
}

Verdict computed_argument_verdict(std::string_view name, std::size_t index, const TypeClass& argument) {
  const FunctionRow* row = function_row(name);
  if (row == nullptr) return kSame;
  // ROUND's second argument is a count of places, an integer to both.
  if (row->computes == Computes::Exactly && index == 0 && argument.is(K::Integer)) {
    return {F::Rewritten, "the integer rounded as a NUMERIC", Rewrite::AsNumeric};
  }
  if (row->computes == Computes::InDouble && argument.is(K::Exact)) {
    return {F::Rewritten, "the number computed as DOUBLE PRECISION", Rewrite::AsDouble};
  }
  // MySQL computes a FLOAT it reads as a number in DOUBLE, where PostgreSQL
  // keeps a REAL (SUM, ABS).
  if (argument.is_real() &&
      any_parameter_at(name, index, [](const Parameter& parameter) { return is_number_parameter(parameter.type); })) {
    return {F::Rewritten, "the number computed as DOUBLE PRECISION", Rewrite::AsDouble};
  }
  return kSame;
}

Verdict substring_verdict(const Operand& start, const Operand* length) {
  if (const std::optional<Verdict> beyond = count_beyond_integer(start)) return *beyond;
  if (length != nullptr) {
    if (const std::optional<Verdict> beyond = count_beyond_integer(*length)) return *beyond;
  }
  if (!fits_integer(start) || start.sign != LiteralSign::Positive) {
    return {F::None,
            "MySQL counts a negative start from the end and gives no characters from 0, PostgreSQL counts from before "
            "the first character; only a positive start means the same"};
  }
  if (length != nullptr && !is_count_literal(*length)) return kNegativeSubstringLength;
  return kSame;
}

Verdict keyword_form_verdict() { return kPrecisionAtMost; }

bool compares_its_arguments(std::string_view name) {
  const FunctionRow* row = function_row(name);
  return row != nullptr && row->reads == Reads::Compared;
}

bool may_give_argument(std::string_view name, std::size_t index) {
  return any_parameter_at(name, index, [](const Parameter& parameter) { return gives_one_of(parameter.type); });
}

bool infers_type_from_given(std::string_view name) {
  return any_parameter_at(name, 0, [](const Parameter& parameter) { return parameter.type == PgType::Polymorphic; });
}

bool reads_collation(std::string_view name) {
  const FunctionRow* row = function_row(name);
  return row != nullptr && row->collated;
}

bool negates_argument(std::string_view name) {
  const FunctionRow* row = function_row(name);
  return row != nullptr && row->reads == Reads::Negated;
}

bool is_immutable_function(std::string_view name) {
  const FunctionRow* row = function_row(name);
  return row != nullptr && row->immutable;
}

TypeClass common_type(std::span<const Operand> values) {
  TypeClass shared{K::Null};
  bool text_written = false;
  for (const Operand& value : values) {
    if (value.untyped()) {
      text_written = text_written || value.text_literal;
      continue;
    }
    shared = common_class(shared, value.type);
  }
  return shared.is(K::Null) && text_written ? TypeClass{K::Text} : shared;
}

std::optional<qsql::DataType> shared_decimal_type(std::span<const TypeClass> values) {
  std::int64_t largest = 0;
  bool whole = false;
  std::optional<std::int64_t> first_scale;
  bool scales_differ = false;
  for (const TypeClass& value : values) {
    switch (value.kind) {
      case K::Null:
        continue;
      case K::Integer:
      case K::Boolean:
        whole = true;
        continue;
      case K::Exact:
        largest = std::max(largest, value.scale);
        scales_differ = scales_differ || (first_scale && *first_scale != value.scale);
        if (!first_scale) first_scale = value.scale;
        continue;
      default:
        // A floating-point number makes a double of all, in both; another
        // class shares none, which the verdict on the choice says.
        return std::nullopt;
    }
  }
  if (!first_scale || largest == 0 || (!whole && !scales_differ)) return std::nullopt;
  return decimal_of_scale(largest);
}

std::optional<qsql::DataType> mysql_result_type(std::string_view name, std::span<const Operand> arguments,
                                                bool stored) {
  const FunctionRow* row = function_row(name);
  const Signature* signature = row == nullptr ? nullptr : resolve(row->forms.all(), arguments).signature;
  if (signature == nullptr) return std::nullopt;
  switch (signature->mysql) {
    case MysqlResult::LargestScale: {
      if (stored) return std::nullopt;
      std::vector<TypeClass> values;
      for (const Operand& argument : shared_arguments(*signature, arguments)) values.push_back(argument.type);
      return shared_decimal_type(values);
    }
    case MysqlResult::Rounded: {
      const std::optional<Verdict> rounded = rounded_verdict(arguments);
      if (!rounded || rounded->rewrite != Rewrite::AsMysqlResult) return std::nullopt;
      const TypeClass& type = arguments.front().type;
      if (is_unsigned_bigint(type)) return decimal_of_scale(0);
      if (type.is(K::Integer) || type.mysql.integer_result) return qsql::DataType{qsql::DataType::BigInt{}};
      // A value stored whole keeps the scale it was rounded to, at the most
      // its own, as MySQL writes it: ROUND(d, n) of a DECIMAL(10,2) stores
      // 12.6 to one place.
      if (stored) return std::nullopt;
      return decimal_of_scale(type.scale);
    }
    case MysqlResult::WholeInt:
      return qsql::DataType{qsql::DataType::Integer{}};
    case MysqlResult::Postgres:
    case MysqlResult::Argument:
    case MysqlResult::FourMorePlaces:
    case MysqlResult::DoubleAverage:
    case MysqlResult::DoubleSum:
    case MysqlResult::Integers64:
    case MysqlResult::StringAsDouble:
    case MysqlResult::UnsignedBits:
      break;
  }
  return std::nullopt;
}

Verdict trim_verdict(const Operand& removed) {
  if (removed.type.is(K::Null)) return kSame;
  if (removed.text_literal) {
    if (qsql::utf8_character_count(removed.text) <= 1) return kSame;
  }
  return {F::None, "MySQL removes the whole string, again and again, PostgreSQL any of its characters; only a "
                   "string of one character written out means the same"};
}

Verdict absolute_value_verdict(const Operand& argument) {
  // PostgreSQL reads -2147483648 written out as an INTEGER, whose absolute
  // value it cannot hold; a number of ten digits is cast alike.
  const TypeClass& type = argument.type;
  if (argument.sign == LiteralSign::Negative && type.is(K::Integer) && type.bytes == kInteger.bytes &&
      type.precision == 10) {
    return {F::Rewritten, "the integer made positive as a BIGINT", Rewrite::InBigint};
  }
  return prefix_operator_verdict(qsql::UnaryOperator::Minus, argument);
}

bool prints_argument(std::string_view name, std::size_t index) {
  return any_parameter_at(name, index, [](const Parameter& parameter) {
    return parameter.type == PgType::PaddedChar || parameter.type == PgType::AnyAsText;
  });
}

}  // namespace qlint
