#pragma once

// The class of a value's type, as far as what PostgreSQL reads of a MySQL
// expression depends on it: MySQL turns booleans, numbers, strings and dates
// into one another wherever they meet, PostgreSQL only where it knows how.

#include <cstdint>

namespace qsql {
struct DataType;
struct Value;
}  // namespace qsql

namespace qlint {

enum class TypeClassKind : std::uint8_t {
  Integer,
  // DECIMAL and NUMERIC, with their scale.
  Exact,
  // FLOAT, REAL and DOUBLE.
  Approximate,
  Boolean,
  Text,
  // Dates, times and timestamps.
  Temporal,
  Json,
  // The NULL literal, which every type reads.
  Null,
  Unknown,
};

struct TypeClass {
  TypeClassKind kind = TypeClassKind::Unknown;
  // Digits after the decimal point, of an exact number.
  std::int64_t scale = 0;

  bool is(TypeClassKind other) const { return kind == other; }
  bool is_number() const {
    return kind == TypeClassKind::Integer || kind == TypeClassKind::Exact || kind == TypeClassKind::Approximate;
  }
  bool operator==(const TypeClass&) const = default;
};

// The class of a type as the translation writes it for PostgreSQL.
TypeClass type_class_of(const qsql::DataType& type);

// The class MySQL gives a literal: a number with a decimal point is exact,
// one with an exponent approximate.
TypeClass literal_class(const qsql::Value& value);

// The class both of two values take where either may stand, as in CASE or
// COALESCE: an integer and an exact number make an exact number, any number
// and an approximate one an approximate one; NULL takes the other's class.
TypeClass common_class(const TypeClass& one, const TypeClass& other);

}  // namespace qlint
