/*
 * Sorts SQL types and literals into a TypeClass: a kind with its scale, byte width and digit
 * count, along with how MySQL reads the value. Columns come in through column_class_of, which
 * joins the class of the type as written to the reading of the type as declared, and constants
 * through the two literal functions. common_class then merges two classes into the one that both
 * fit, and whole_digits and type_class_name answer questions about a result. A precision of 0
 * stands for an unknown number of digits, and a class with no kind set means that no common or
 * known type was found.
 */
#include "mysql/type_class.h"

#include <algorithm>

#include "ast/data_type.h"
#include "ast/value.h"
#include "mysql/column_types.h"
#include "util/variant.h"

namespace qlint {

namespace {

using K = TypeClassKind;

// NUMERIC(10,2) gives scale 2 and precision 10, NUMERIC(10) gives scale 0; without digits the
// precision stays 0, which counts as unbounded.
TypeClass exact_class(const qsql::NumericPrecision& precision) {
  using P = qsql::NumericPrecision;
  if (const auto* both = qsql::get_if<P::PrecisionAndScale>(&precision.kind)) {
    return {K::Exact, both->scale, 0, static_cast<std::int64_t>(both->precision)};
  }
  if (const auto* digits = qsql::get_if<P::Precision>(&precision.kind)) {
    return {K::Exact, 0, 0, static_cast<std::int64_t>(digits->precision)};
  }
  return {K::Exact};
}

// PostgreSQL reads a whole number, with the minus written before it, as the
// narrowest of INTEGER, BIGINT and NUMERIC that holds it.
TypeClass whole_literal_class(std::string_view digits, bool negated = false) {
  // For a text of zeros the search returns npos, which min turns into the text's length, so substr
  // yields an empty view and does not throw.
  const std::size_t first = std::min(digits.find_first_not_of('0'), digits.size());
  const std::string_view significant = digits.substr(first);
  const auto at_most = [&](std::string_view largest) {
    // Compares as text, so a number too long for any integer type can't overflow. With leading
    // zeros gone, a shorter number is smaller, and at equal length text order is number order.
    return significant.size() < largest.size() || (significant.size() == largest.size() && significant <= largest);
  };
  // A literal's own digits bound it more closely than its type.
  const auto written = static_cast<std::int64_t>(std::max<std::size_t>(significant.size(), 1));
  // The negative side reaches one further: 2147483648 is an INTEGER after a minus and a BIGINT
  // without one.
  if (at_most(negated ? "2147483648" : "2147483647")) return {K::Integer, 0, kInteger.bytes, written};
  if (at_most(negated ? "9223372036854775808" : "9223372036854775807")) {
    return {K::Integer, 0, kBigInteger.bytes, written};
  }
  // MySQL reads a literal up to 2^64 - 1 as a BIGINT UNSIGNED.
  TypeClass exact{K::Exact, 0, 0, written};
  exact.mysql.unsigned_integer = !negated && at_most("18446744073709551615");
  return exact;
}

template <class... Kinds>
bool is_one_of(const qsql::DataType& type) {
  return (qsql::holds_alternative<Kinds>(type.kind) || ...);
}

}  // namespace

// Null means the type is not an exact number; one declared without digits still gives a pointer.
// The pointer leads into `type` and lives no longer than it.
const qsql::NumericPrecision* exact_precision(const qsql::DataType& type) {
  using T = qsql::DataType;
  if (const auto* decimal = qsql::get_if<T::Decimal>(&type.kind)) return &decimal->precision;
  if (const auto* numeric = qsql::get_if<T::Numeric>(&type.kind)) return &numeric->precision;
  if (const auto* dec = qsql::get_if<T::Dec>(&type.kind)) return &dec->precision;
  return nullptr;
}

// Null means no character type of these five; a pointer to an empty optional means such a type
// without a written length. It points into `type`.
const std::optional<qsql::CharacterLength>* declared_length(const qsql::DataType& type) {
  using T = qsql::DataType;
  if (const auto* varchar = qsql::get_if<T::Varchar>(&type.kind)) return &varchar->length;
  if (const auto* varying = qsql::get_if<T::CharacterVarying>(&type.kind)) return &varying->length;
  if (const auto* varying = qsql::get_if<T::CharVarying>(&type.kind)) return &varying->length;
  if (const auto* fixed = qsql::get_if<T::Char>(&type.kind)) return &fixed->length;
  if (const auto* fixed = qsql::get_if<T::Character>(&type.kind)) return &fixed->length;
  return nullptr;
}

// Meant for the type as written for PostgreSQL: MySQL's unsigned types match no case and end in
// the default class, and mysql_reading_of records them instead.
TypeClass type_class_of(const qsql::DataType& type) {
  using T = qsql::DataType;
  if (is_one_of<T::SmallInt, T::Int2, T::TinyInt>(type)) return kSmallInteger;
  if (is_one_of<T::Int, T::Integer, T::Int4, T::MediumInt>(type)) return kInteger;
  if (is_one_of<T::BigInt, T::Int8>(type)) return kBigInteger;
  if (const qsql::NumericPrecision* precision = exact_precision(type)) return exact_class(*precision);
  if (is_one_of<T::Real, T::Float4>(type)) return kReal;
  // FLOAT(p) of 24 binary digits at most is a REAL.
  if (const auto* single = qsql::get_if<T::Float>(&type.kind)) {
    const auto* digits = qsql::get_if<qsql::NumericPrecision::Precision>(&single->precision.kind);
    // A FLOAT without a single precision is a double precision, like one above 24 digits.
    return digits != nullptr && digits->precision <= 24 ? kReal : TypeClass{K::Approximate};
  }
  if (is_one_of<T::Double, T::DoublePrecision, T::Float8>(type)) return {K::Approximate};
  if (is_one_of<T::Boolean, T::Bool>(type)) return {K::Boolean};
  if (is_one_of<T::Char, T::Character>(type)) {
    TypeClass text{K::Text};
    // CHAR is text of the same kind as VARCHAR; the mark keeps its blank padding known.
    text.padded = true;
    return text;
  }
  if (is_one_of<T::Varchar, T::CharacterVarying, T::CharVarying, T::Nvarchar, T::Text>(type)) return {K::Text};
  if (is_one_of<T::Date>(type)) return {K::Date};
  if (const auto* time = qsql::get_if<T::Time>(&type.kind)) {
    // For times and timestamps the scale holds the digits of the fractional seconds, 0 when none
    // are written.
    return {K::Time, static_cast<std::int64_t>(time->precision.value_or(0))};
  }
  if (const auto* stamp = qsql::get_if<T::Timestamp>(&type.kind)) {
    return {K::Timestamp, static_cast<std::int64_t>(stamp->precision.value_or(0))};
  }
  if (is_one_of<T::Bytea>(type)) return {K::Bytes};
  if (is_one_of<T::JSON, T::JSONB>(type)) return {K::Json};
  return {};
}

// Takes the type as MySQL declared it, since the written type no longer shows a YEAR, an ENUM or
// an unsigned integer.
MysqlReading mysql_reading_of(const qsql::DataType& declared, bool other_bytes) {
  MysqlReading reading;
  reading.year_constants = is_mysql_year(declared);
  reading.member_places = is_one_of<qsql::DataType::Enum, qsql::DataType::Set>(declared);
  using T = qsql::DataType;
  // A YEAR counts as an unsigned integer besides its own mark.
  reading.unsigned_integer =
      is_one_of<T::TinyIntUnsigned, T::Int2Unsigned, T::SmallIntUnsigned, T::MediumIntUnsigned, T::IntUnsigned,
                T::Int4Unsigned, T::IntegerUnsigned, T::BigIntUnsigned, T::Int8Unsigned, T::Unsigned,
                T::UnsignedInteger>(declared) ||
      is_mysql_year(declared);
  reading.bit_number = qsql::holds_alternative<T::Bit>(declared.kind);
  reading.other_bytes = other_bytes;
  return reading;
}

TypeClass column_class_of(const MysqlReading& reading, const qsql::DataType& written) {
  TypeClass type = type_class_of(written);
  type.mysql = reading;
  // The mark is kept for text alone, whatever the caller passed for a column of another kind.
  type.mysql.other_bytes = reading.other_bytes && type.is(K::Text);
  return type;
}

TypeClass literal_class(const qsql::Value& value) {
  using V = qsql::Value;
  if (const auto* number = qsql::get_if<V::Number>(&value.kind)) {
    const std::string& digits = number->value;
    // Tested before the point, because "1.5e3" has both and its exponent makes it approximate
    // here.
    if (digits.find_first_of("eE") != std::string::npos) return {K::Approximate};
    const std::size_t point = digits.find('.');
    if (point == std::string::npos) return whole_literal_class(digits);
    // The point itself is not a digit: "12.50" has 5 characters, so scale 5 - 2 - 1 = 2 and
    // precision 4.
    return {K::Exact, static_cast<std::int64_t>(digits.size() - point - 1), 0,
            static_cast<std::int64_t>(digits.size() - 1)};
  }
  if (qsql::holds_alternative<V::SingleQuotedString>(value.kind) ||
      qsql::holds_alternative<V::DoubleQuotedString>(value.kind) ||
      qsql::holds_alternative<V::NationalStringLiteral>(value.kind)) {
    return {K::Text};
  }
  if (qsql::holds_alternative<V::Boolean>(value.kind)) return {K::Boolean};
  if (qsql::holds_alternative<V::Null>(value.kind)) return {K::Null};
  return {};
}

// Takes the literal without its minus. The sign matters for whole numbers alone, where it shifts
// the limits; any other literal is classed as if it stood by itself.
TypeClass negated_literal_class(const qsql::Value& value) {
  const auto* number = qsql::get_if<qsql::Value::Number>(&value.kind);
  if (number != nullptr && number->value.find_first_not_of("0123456789") == std::string::npos) {
    return whole_literal_class(number->value, true);
  }
  return literal_class(value);
}

TypeClass common_class(const TypeClass& one, const TypeClass& other) {
  // NULL takes the type of whatever it stands beside; two NULLs stay NULL.
  if (one.is(K::Null)) return other;
  if (other.is(K::Null)) return one;
  if (one.kind == other.kind) {
    // Whole and fractional digits are widened separately: NUMERIC(10,2) and NUMERIC(6,4) need 8
    // and 4, so the result has precision 12. Taking the larger precision, 10, would leave too few
    // whole digits.
    const std::int64_t whole = std::max(one.precision - one.scale, other.precision - other.scale);
    const std::int64_t scale = std::max(one.scale, other.scale);
    const bool bounded = one.precision != 0 && other.precision != 0;
    TypeClass shared{one.kind, scale, std::max(one.bytes, other.bytes), bounded ? whole + scale : 0};
    // The larger byte width would be wrong here: a double precision carries 0 bytes, so a REAL
    // beside it would win. Both sides must be REAL for the result to be one.
    if (one.is(K::Approximate)) shared.bytes = one.is_real() && other.is_real() ? kReal.bytes : 0;
    // Text of one type and another cast to each other both ways: the first
    // stays.
    shared.padded = one.padded;
    shared.mysql.other_bytes = one.mysql.other_bytes || other.mysql.other_bytes;
    return shared;
  }
  if ((one.is(K::Date) && other.is(K::Timestamp)) || (one.is(K::Timestamp) && other.is(K::Date))) {
    // A date beside a timestamp becomes a timestamp; its scale is the larger of the two.
    return {K::Timestamp, std::max(one.scale, other.scale)};
  }
  // Different kinds that are not both numbers have no common class.
  if (!one.is_number() || !other.is_number()) return {};
  // A REAL stays one beside an integer or an exact number.
  if (one.is(K::Approximate) || other.is(K::Approximate)) {
    return {K::Approximate, 0, (one.is(K::Approximate) ? one : other).bytes};
  }
  // Reached by an integer beside an exact number. No precision is set, so the result counts as
  // unbounded.
  return {K::Exact, std::max(one.scale, other.scale)};
}

std::optional<std::int64_t> whole_digits(const TypeClass& type) {
  // A known digit count goes first, as it is closer than the type's width: the literal 42 gives 2,
  // not 10.
  if (type.is(K::Integer) && type.precision != 0) return type.precision;
  if (type.is(K::Integer)) {
    // 32767, 2147483647 and 9223372036854775807.
    if (type.bytes == 2) return 5;
    if (type.bytes == 4) return 10;
    if (type.bytes == 8) return 19;
  }
  // Digits before the point: NUMERIC(10,2) gives 8. An unbounded NUMERIC falls through to nothing.
  if (type.is(K::Exact) && type.precision != 0) return type.precision - type.scale;
  return std::nullopt;
}

std::string_view type_class_name(const TypeClass& type) {
  switch (type.kind) {
    case K::Integer:
      // Widths other than 2 and 8 bytes are named integer.
      return type.bytes == 2 ? "smallint" : type.bytes == 8 ? "bigint" : "integer";
    case K::Exact:
      return "numeric";
    case K::Approximate:
      return type.is_real() ? "real" : "double precision";
    case K::Boolean:
      return "boolean";
    case K::Text:
      return "text";
    case K::Date:
      return "date";
    case K::Time:
      return "time";
    case K::Timestamp:
      return "timestamp";
    case K::Bytes:
      return "bytea";
    case K::Json:
      return "json";
    case K::Null:
      return "NULL";
    case K::Unknown:
      break;
  }
  return "a type not known here";
}

}  // namespace qlint
