#pragma once

// The class of a value's type, as far as what PostgreSQL reads of a MySQL
// expression depends on it: MySQL turns booleans, numbers, strings and dates
// into one another wherever they meet, PostgreSQL only where it knows how.
// A class is that of the type PostgreSQL gives the value: of a column, the
// type the translation writes.

#include <cstdint>
#include <optional>
#include <string_view>

namespace qsql {
struct CharacterLength;
struct DataType;
struct NumericPrecision;
struct Value;
}  // namespace qsql

namespace qlint {

enum class TypeClassKind : std::uint8_t {
  // SMALLINT, INTEGER and BIGINT, with their width.
  Integer,
  // DECIMAL and NUMERIC, with their scale.
  Exact,
  // FLOAT, REAL and DOUBLE.
  Approximate,
  Boolean,
  // Character strings of any length; MySQL's ENUM and SET are written as
  // such.
  Text,
  Date,
  // A time of day.
  Time,
  // A date and time: MySQL's DATETIME and TIMESTAMP.
  Timestamp,
  // BYTEA: MySQL's binary strings.
  Bytes,
  Json,
  // The NULL literal, which every type reads.
  Null,
  Unknown,
};

// What MySQL reads of a column otherwise than its written type says.
struct MysqlReading {
  // A YEAR reads a constant from 1 to 99 it is compared with as a year: 1
  // is 2001, 70 is 1970.
  bool year_constants = false;
  // An ENUM or SET may be sorted by its members' places in the list.
  bool member_places = false;
  // Text held in a character set other than UTF-8 (latin1, say), whose
  // bytes past ASCII are not PostgreSQL's.
  bool other_bytes = false;
  // An unsigned integer, which MySQL computes with in 64 unsigned bits: a
  // YEAR is one.
  bool unsigned_integer = false;
  // A BIT(n), held as bytes (as a boolean, of one bit), which MySQL
  // compares with a string or a number as the number its bits make, and
  // writes as text as its bytes.
  bool bit_number = false;
  // A whole number MySQL gives as an integer where PostgreSQL gives a
  // NUMERIC of no places: CEIL and FLOOR of an integer or of a decimal of
  // few digits, ROUND of an integer. Rounded to places, it stays whole.
  bool integer_result = false;

  bool operator==(const MysqlReading&) const = default;
};

struct TypeClass {
  TypeClassKind kind = TypeClassKind::Unknown;
  // Digits after the decimal point, of an exact number or of a time's
  // fraction of a second.
  std::int64_t scale = 0;
  // Bytes of an integer: 2, 4 or 8. PostgreSQL computes integers in the
  // width of the wider operand, and MySQL always in 8. Of a floating-point
  // number, 4 for a REAL, which PostgreSQL keeps through what MySQL computes
  // in DOUBLE; 0 for a DOUBLE PRECISION.
  std::uint8_t bytes = 0;
  // Digits in all, of an exact number whose type says or a number written
  // as a literal; 0 where neither says.
  std::int64_t precision = 0;
  // A CHAR(n), which PostgreSQL's LIKE reads with the spaces that pad it to
  // n, where MySQL reads it without them.
  bool padded = false;
  // Of a column's value as it is, and its character set of what text
  // computed from it; an unsigned integer of what rounds it or chooses
  // among unsigned values alone, and a whole number of what MySQL computes
  // as an integer. A value computed otherwise is read as written.
  MysqlReading mysql{};

  bool is(TypeClassKind other) const { return kind == other; }
  bool is_number() const {
    return kind == TypeClassKind::Integer || kind == TypeClassKind::Exact || kind == TypeClassKind::Approximate;
  }
  bool is_real() const { return kind == TypeClassKind::Approximate && bytes == 4; }
  bool is_temporal() const {
    return kind == TypeClassKind::Date || kind == TypeClassKind::Time || kind == TypeClassKind::Timestamp;
  }
  bool operator==(const TypeClass&) const = default;
};

// The integer classes, by PostgreSQL's types.
constexpr TypeClass kSmallInteger{TypeClassKind::Integer, 0, 2};
constexpr TypeClass kInteger{TypeClassKind::Integer, 0, 4};
constexpr TypeClass kBigInteger{TypeClassKind::Integer, 0, 8};
// PostgreSQL's REAL: FLOAT(p) of 24 binary digits at most.
constexpr TypeClass kReal{TypeClassKind::Approximate, 0, 4};

// The digits a value of the class may have before the decimal point; none
// where the class does not bound them.
std::optional<std::int64_t> whole_digits(const TypeClass& type);

// The name PostgreSQL gives the class's type, as a finding names it.
std::string_view type_class_name(const TypeClass& type);

// The class of a type as the translation writes it for PostgreSQL.
TypeClass type_class_of(const qsql::DataType& type);

// What DECIMAL, NUMERIC or DEC writes of its precision and scale; null for
// another type.
const qsql::NumericPrecision* exact_precision(const qsql::DataType& type);

// What CHAR, VARCHAR and their kin write of their length (nothing where
// none is written); null for another type.
const std::optional<qsql::CharacterLength>* declared_length(const qsql::DataType& type);

// What MySQL reads otherwise of a column it declares of type `declared`, in
// a character set other than UTF-8 or not.
MysqlReading mysql_reading_of(const qsql::DataType& declared, bool other_bytes);

// The class of a column MySQL reads so, written as `written`.
TypeClass column_class_of(const MysqlReading& reading, const qsql::DataType& written);

// The class MySQL gives a literal: a number with a decimal point is exact,
// one with an exponent approximate.
TypeClass literal_class(const qsql::Value& value);
// The class PostgreSQL gives a literal with a minus written before it, which
// it reads as part of the number: -2147483648 is an INTEGER, which MySQL
// reads as a BIGINT.
TypeClass negated_literal_class(const qsql::Value& value);

// The class both of two values take where either may stand, as in CASE or
// COALESCE, `one` the type PostgreSQL found first: integers make the wider
// integer, an integer and an exact number an exact number, any number and an
// approximate one an approximate one (a REAL where no DOUBLE PRECISION is
// among them), a date and a timestamp a timestamp; text stays the first's,
// a CHAR(n) with its padding; NULL takes the other's class. Values of other
// classes share none: unknown.
TypeClass common_class(const TypeClass& one, const TypeClass& other);

}  // namespace qlint
