#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ast/ident.h"
#include "ast/unit_kind.h"
#include "util/box.h"
#include "util/members.h"
#include "util/variant.h"
#include "util/wrapper_members.h"

namespace qsql {

class Writer;
struct ColumnDef;
struct Expr;
struct SqlOption;
struct StructField;
struct UnionField;
// Every file that holds these boxes calls their one compiled copy.
QSQL_BOX_COMPILED_ONCE(Expr)

enum class CharLengthUnit : std::uint8_t { Characters, Octets };

inline constexpr std::array<std::string_view, 2> kCharLengthUnitTexts = {"CHARACTERS", "OCTETS"};
static_assert(kCharLengthUnitTexts.size() == static_cast<std::size_t>(CharLengthUnit::Octets) + 1);

constexpr std::string_view to_sql(CharLengthUnit unit) {
  return kCharLengthUnitTexts[static_cast<std::size_t>(unit)];
}

void fmt(Writer& w, CharLengthUnit unit);

// The length of a character type: a number with an optional unit, or MAX.
struct CharacterLength {
  struct IntegerLength {
    // No member initializers in a first kind: they would make the wrapper
    // not default-constructible (see ViewOperation). The variant
    // value-initializes it.
    std::uint64_t length;
    std::optional<CharLengthUnit> unit;
    QSQL_MEMBERS(length, unit)
    bool operator==(const IntegerLength&) const = default;
  };
  QSQL_UNIT_KIND(Max);

  Variant<IntegerLength, Max> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const CharacterLength&) const = default;
  void fmt(Writer& w) const;
};

// The length of a binary type: a number or MAX.
struct BinaryLength {
  struct IntegerLength {
    // No member initializers in a first kind: they would make the wrapper
    // not default-constructible (see ViewOperation). The variant
    // value-initializes it.
    std::uint64_t length;
    QSQL_MEMBERS(length)
    bool operator==(const IntegerLength&) const = default;
  };
  QSQL_UNIT_KIND(Max);

  Variant<IntegerLength, Max> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const BinaryLength&) const = default;
  void fmt(Writer& w) const;
};

// The (precision[, scale]) of an exact or approximate number type.
struct NumericPrecision {
  QSQL_UNIT_KIND(None);
  struct Precision {
    std::uint64_t precision = 0;
    QSQL_MEMBERS(precision)
    bool operator==(const Precision&) const = default;
  };
  struct PrecisionAndScale {
    std::uint64_t precision = 0;
    std::int64_t scale = 0;  // may be negative
    QSQL_MEMBERS(precision, scale)
    bool operator==(const PrecisionAndScale&) const = default;
  };

  Variant<None, Precision, PrecisionAndScale> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const NumericPrecision&) const = default;
  // Nothing, (p) or (p,s): no blank after the comma.
  void fmt(Writer& w) const;
};

// The zone clause of TIME and TIMESTAMP. `Tz` is the TIMESTAMPTZ spelling,
// written between the name and the precision.
enum class TimezoneSpec : std::uint8_t { None, WithTimeZone, WithoutTimeZone, Tz };

inline constexpr std::array<std::string_view, 4> kTimezoneSpecTexts = {
    "", " WITH TIME ZONE", " WITHOUT TIME ZONE", "TZ"};
static_assert(kTimezoneSpecTexts.size() == static_cast<std::size_t>(TimezoneSpec::Tz) + 1);

constexpr std::string_view to_sql(TimezoneSpec spec) {
  return kTimezoneSpecTexts[static_cast<std::size_t>(spec)];
}

void fmt(Writer& w, TimezoneSpec spec);

// The field restriction of an INTERVAL type.
enum class IntervalFields : std::uint8_t {
  Year,
  Month,
  Day,
  Hour,
  Minute,
  Second,
  YearToMonth,
  DayToHour,
  DayToMinute,
  DayToSecond,
  HourToMinute,
  HourToSecond,
  MinuteToSecond,
};

inline constexpr std::array<std::string_view, 13> kIntervalFieldsTexts = {
    "YEAR",          "MONTH",          "DAY",           "HOUR",           "MINUTE",
    "SECOND",        "YEAR TO MONTH",  "DAY TO HOUR",   "DAY TO MINUTE",  "DAY TO SECOND",
    "HOUR TO MINUTE", "HOUR TO SECOND", "MINUTE TO SECOND",
};
static_assert(kIntervalFieldsTexts.size() ==
              static_cast<std::size_t>(IntervalFields::MinuteToSecond) + 1);

constexpr std::string_view to_sql(IntervalFields fields) {
  return kIntervalFieldsTexts[static_cast<std::size_t>(fields)];
}

void fmt(Writer& w, IntervalFields fields);

enum class StructBracketKind : std::uint8_t { Parentheses, AngleBrackets };

enum class GeometricTypeKind : std::uint8_t {
  Point,
  Line,
  LineSegment,
  GeometricBox,
  GeometricPath,
  Polygon,
  Circle,
};

inline constexpr std::array<std::string_view, 7> kGeometricTypeKindTexts = {
    "point", "line", "lseg", "box", "path", "polygon", "circle"};
static_assert(kGeometricTypeKindTexts.size() ==
              static_cast<std::size_t>(GeometricTypeKind::Circle) + 1);

constexpr std::string_view to_sql(GeometricTypeKind kind) {
  return kGeometricTypeKindTexts[static_cast<std::size_t>(kind)];
}

void fmt(Writer& w, GeometricTypeKind kind);

// One member of an ENUM type: a name, or a name with its value.
struct EnumMember {
  struct Name {
    std::string name;
    QSQL_MEMBERS(name)
    bool operator==(const Name&) const = default;
  };
  struct NamedValue {
    std::string name;
    Box<Expr> value;
    QSQL_MEMBERS(name, value)
    bool operator==(const NamedValue&) const = default;
  };

  Variant<Name, NamedValue> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const EnumMember&) const = default;
  // 'name' or 'name' = value, the name's quotes doubled.
  void fmt(Writer& w) const;
};

struct DataType;
// Every file that holds these boxes calls their one compiled copy.
QSQL_BOX_COMPILED_ONCE(DataType)

// How an array type was written: the bare ARRAY keyword, ARRAY<t>, t[] or
// t[n], or Array(t).
struct ArrayTypeBrackets {
  QSQL_UNIT_KIND(None);
  struct AngleBracket {
    Box<DataType> element;
    QSQL_MEMBERS(element)
    bool operator==(const AngleBracket&) const = default;
  };
  struct SquareBracket {
    Box<DataType> element;
    std::optional<std::uint64_t> size;
    QSQL_MEMBERS(element, size)
    bool operator==(const SquareBracket&) const = default;
  };
  struct Parenthesis {
    Box<DataType> element;
    QSQL_MEMBERS(element)
    bool operator==(const Parenthesis&) const = default;
  };

  Variant<None, AngleBracket, SquareBracket, Parenthesis> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const ArrayTypeBrackets&) const = default;
};

// A data type as written. The kinds cover the type names of several dialects;
// each keeps its own spelling, so INT, INTEGER and INT4 stay apart.
struct DataType {
  // Kinds that take an optional length in parentheses.
#define QSQL_OPTIONAL_LENGTH_KIND(Name)           \
  struct Name {                                   \
    std::optional<std::uint64_t> length;          \
    QSQL_MEMBERS(length)                          \
    bool operator==(const Name&) const = default; \
  }
  // Character kinds, whose length may carry a unit or be MAX.
#define QSQL_CHARACTER_KIND(Name)                 \
  struct Name {                                   \
    std::optional<CharacterLength> length;        \
    QSQL_MEMBERS(length)                          \
    bool operator==(const Name&) const = default; \
  }
  // Number kinds with (precision[, scale]).
#define QSQL_PRECISION_KIND(Name)                 \
  struct Name {                                   \
    NumericPrecision precision;                   \
    QSQL_MEMBERS(precision)                       \
    bool operator==(const Name&) const = default; \
  }
  // Integer kinds with the MySQL display width, as in INT(11).
#define QSQL_DISPLAY_WIDTH_KIND(Name)             \
  struct Name {                                   \
    std::optional<std::uint64_t> display_width;   \
    QSQL_MEMBERS(display_width)                   \
    bool operator==(const Name&) const = default; \
  }
  // Kinds that hold only another data type.
#define QSQL_WRAPPER_KIND(Name)                   \
  struct Name {                                   \
    Box<DataType> inner;                          \
    QSQL_MEMBERS(inner)                           \
    bool operator==(const Name&) const = default; \
  }

  struct Table {
    std::optional<std::vector<ColumnDef>> columns;  // absent: TABLE without a list
    QSQL_MEMBERS(columns)
    bool operator==(const Table&) const = default;
  };
  struct NamedTable {
    ObjectName name;
    std::vector<ColumnDef> columns;
    QSQL_MEMBERS(name, columns)
    bool operator==(const NamedTable&) const = default;
  };
  QSQL_CHARACTER_KIND(Character);
  QSQL_CHARACTER_KIND(Char);
  QSQL_CHARACTER_KIND(CharacterVarying);
  QSQL_CHARACTER_KIND(CharVarying);
  QSQL_CHARACTER_KIND(Varchar);
  QSQL_CHARACTER_KIND(Nvarchar);
  QSQL_UNIT_KIND(Uuid);
  QSQL_OPTIONAL_LENGTH_KIND(CharacterLargeObject);
  QSQL_OPTIONAL_LENGTH_KIND(CharLargeObject);
  QSQL_OPTIONAL_LENGTH_KIND(Clob);
  QSQL_OPTIONAL_LENGTH_KIND(Binary);
  struct Varbinary {
    std::optional<BinaryLength> length;
    QSQL_MEMBERS(length)
    bool operator==(const Varbinary&) const = default;
  };
  QSQL_OPTIONAL_LENGTH_KIND(Blob);
  QSQL_UNIT_KIND(TinyBlob);
  QSQL_UNIT_KIND(MediumBlob);
  QSQL_UNIT_KIND(LongBlob);
  QSQL_OPTIONAL_LENGTH_KIND(Bytes);
  QSQL_PRECISION_KIND(Numeric);
  QSQL_PRECISION_KIND(Decimal);
  QSQL_PRECISION_KIND(DecimalUnsigned);
  QSQL_PRECISION_KIND(BigNumeric);
  QSQL_PRECISION_KIND(BigDecimal);
  QSQL_PRECISION_KIND(Dec);
  QSQL_PRECISION_KIND(DecUnsigned);
  QSQL_PRECISION_KIND(Float);
  QSQL_PRECISION_KIND(FloatUnsigned);
  QSQL_DISPLAY_WIDTH_KIND(TinyInt);
  QSQL_DISPLAY_WIDTH_KIND(TinyIntUnsigned);
  QSQL_UNIT_KIND(UTinyInt);
  QSQL_DISPLAY_WIDTH_KIND(Int2);
  QSQL_DISPLAY_WIDTH_KIND(Int2Unsigned);
  QSQL_DISPLAY_WIDTH_KIND(SmallInt);
  QSQL_DISPLAY_WIDTH_KIND(SmallIntUnsigned);
  QSQL_UNIT_KIND(USmallInt);
  QSQL_DISPLAY_WIDTH_KIND(MediumInt);
  QSQL_DISPLAY_WIDTH_KIND(MediumIntUnsigned);
  QSQL_DISPLAY_WIDTH_KIND(Int);
  QSQL_DISPLAY_WIDTH_KIND(Int4);
  QSQL_DISPLAY_WIDTH_KIND(Int8);
  QSQL_UNIT_KIND(Int16);
  QSQL_UNIT_KIND(Int32);
  QSQL_UNIT_KIND(Int64);
  QSQL_UNIT_KIND(Int128);
  QSQL_UNIT_KIND(Int256);
  QSQL_DISPLAY_WIDTH_KIND(Integer);
  QSQL_DISPLAY_WIDTH_KIND(IntUnsigned);
  QSQL_DISPLAY_WIDTH_KIND(Int4Unsigned);
  QSQL_DISPLAY_WIDTH_KIND(IntegerUnsigned);
  QSQL_UNIT_KIND(HugeInt);
  QSQL_UNIT_KIND(UHugeInt);
  QSQL_UNIT_KIND(UInt8);
  QSQL_UNIT_KIND(UInt16);
  QSQL_UNIT_KIND(UInt32);
  QSQL_UNIT_KIND(UInt64);
  QSQL_UNIT_KIND(UInt128);
  QSQL_UNIT_KIND(UInt256);
  QSQL_DISPLAY_WIDTH_KIND(BigInt);
  QSQL_DISPLAY_WIDTH_KIND(BigIntUnsigned);
  QSQL_UNIT_KIND(UBigInt);
  QSQL_DISPLAY_WIDTH_KIND(Int8Unsigned);
  QSQL_UNIT_KIND(Signed);
  QSQL_UNIT_KIND(SignedInteger);
  QSQL_UNIT_KIND(Unsigned);
  QSQL_UNIT_KIND(UnsignedInteger);
  QSQL_UNIT_KIND(Float4);
  QSQL_UNIT_KIND(Float32);
  QSQL_UNIT_KIND(Float64);
  QSQL_UNIT_KIND(Real);
  QSQL_UNIT_KIND(RealUnsigned);
  QSQL_UNIT_KIND(Float8);
  QSQL_PRECISION_KIND(Double);
  QSQL_PRECISION_KIND(DoubleUnsigned);
  QSQL_UNIT_KIND(DoublePrecision);
  QSQL_UNIT_KIND(DoublePrecisionUnsigned);
  QSQL_UNIT_KIND(Bool);
  QSQL_UNIT_KIND(Boolean);
  QSQL_UNIT_KIND(Date);
  QSQL_UNIT_KIND(Date32);
  struct Time {
    std::optional<std::uint64_t> precision;
    TimezoneSpec timezone = TimezoneSpec::None;
    QSQL_MEMBERS(precision, timezone)
    bool operator==(const Time&) const = default;
  };
  struct Datetime {
    std::optional<std::uint64_t> precision;
    QSQL_MEMBERS(precision)
    bool operator==(const Datetime&) const = default;
  };
  struct Datetime64 {
    std::uint64_t precision = 0;
    std::optional<std::string> time_zone;
    QSQL_MEMBERS(precision, time_zone)
    bool operator==(const Datetime64&) const = default;
  };
  struct Timestamp {
    std::optional<std::uint64_t> precision;
    TimezoneSpec timezone = TimezoneSpec::None;
    QSQL_MEMBERS(precision, timezone)
    bool operator==(const Timestamp&) const = default;
  };
  struct TimestampNtz {
    std::optional<std::uint64_t> precision;
    QSQL_MEMBERS(precision)
    bool operator==(const TimestampNtz&) const = default;
  };
  struct Interval {
    std::optional<IntervalFields> fields;
    std::optional<std::uint64_t> precision;
    QSQL_MEMBERS(fields, precision)
    bool operator==(const Interval&) const = default;
  };
  QSQL_UNIT_KIND(JSON);
  QSQL_UNIT_KIND(JSONB);
  QSQL_UNIT_KIND(Regclass);
  QSQL_UNIT_KIND(Text);
  QSQL_UNIT_KIND(TinyText);
  QSQL_UNIT_KIND(MediumText);
  QSQL_UNIT_KIND(LongText);
  QSQL_OPTIONAL_LENGTH_KIND(String);
  struct FixedString {
    std::uint64_t length = 0;
    QSQL_MEMBERS(length)
    bool operator==(const FixedString&) const = default;
  };
  QSQL_UNIT_KIND(Bytea);
  QSQL_OPTIONAL_LENGTH_KIND(Bit);
  QSQL_OPTIONAL_LENGTH_KIND(BitVarying);
  QSQL_OPTIONAL_LENGTH_KIND(VarBit);
  // A type this tree has no kind for, with its modifiers as written.
  struct Custom {
    ObjectName name;
    std::vector<std::string> modifiers;
    QSQL_MEMBERS(name, modifiers)
    bool operator==(const Custom&) const = default;
  };
  struct Array {
    ArrayTypeBrackets brackets;
    QSQL_MEMBERS(brackets)
    bool operator==(const Array&) const = default;
  };
  struct Map {
    Box<DataType> key;
    Box<DataType> value;
    QSQL_MEMBERS(key, value)
    bool operator==(const Map&) const = default;
  };
  struct Tuple {
    std::vector<StructField> fields;
    QSQL_MEMBERS(fields)
    bool operator==(const Tuple&) const = default;
  };
  struct Nested {
    std::vector<ColumnDef> columns;
    QSQL_MEMBERS(columns)
    bool operator==(const Nested&) const = default;
  };
  struct Enum {
    std::vector<EnumMember> values;
    std::optional<std::uint8_t> width;  // ENUM8, ENUM16
    QSQL_MEMBERS(values, width)
    bool operator==(const Enum&) const = default;
  };
  struct Set {
    std::vector<std::string> values;
    QSQL_MEMBERS(values)
    bool operator==(const Set&) const = default;
  };
  struct Struct {
    std::vector<StructField> fields;
    StructBracketKind bracket_kind = StructBracketKind::Parentheses;
    QSQL_MEMBERS(fields, bracket_kind)
    bool operator==(const Struct&) const = default;
  };
  struct Union {
    std::vector<UnionField> fields;
    QSQL_MEMBERS(fields)
    bool operator==(const Union&) const = default;
  };
  QSQL_WRAPPER_KIND(Nullable);
  QSQL_WRAPPER_KIND(LowCardinality);
  QSQL_UNIT_KIND(Unspecified);  // no type was written
  QSQL_UNIT_KIND(Trigger);
  QSQL_UNIT_KIND(AnyType);
  struct GeometricType {
    GeometricTypeKind kind = GeometricTypeKind::Point;
    QSQL_MEMBERS(kind)
    bool operator==(const GeometricType&) const = default;
  };
  QSQL_UNIT_KIND(TsVector);
  QSQL_UNIT_KIND(TsQuery);

#undef QSQL_OPTIONAL_LENGTH_KIND
#undef QSQL_CHARACTER_KIND
#undef QSQL_PRECISION_KIND
#undef QSQL_DISPLAY_WIDTH_KIND
#undef QSQL_WRAPPER_KIND

  Variant<Table, NamedTable, Character, Char, CharacterVarying, CharVarying, Varchar,
          Nvarchar, Uuid, CharacterLargeObject, CharLargeObject, Clob, Binary, Varbinary,
          Blob, TinyBlob, MediumBlob, LongBlob, Bytes, Numeric, Decimal, DecimalUnsigned,
          BigNumeric, BigDecimal, Dec, DecUnsigned, Float, FloatUnsigned, TinyInt,
          TinyIntUnsigned, UTinyInt, Int2, Int2Unsigned, SmallInt, SmallIntUnsigned,
          USmallInt, MediumInt, MediumIntUnsigned, Int, Int4, Int8, Int16, Int32, Int64,
          Int128, Int256, Integer, IntUnsigned, Int4Unsigned, IntegerUnsigned, HugeInt,
          UHugeInt, UInt8, UInt16, UInt32, UInt64, UInt128, UInt256, BigInt, BigIntUnsigned,
          UBigInt, Int8Unsigned, Signed, SignedInteger, Unsigned, UnsignedInteger, Float4,
          Float32, Float64, Real, RealUnsigned, Float8, Double, DoubleUnsigned,
          DoublePrecision, DoublePrecisionUnsigned, Bool, Boolean, Date, Date32, Time,
          Datetime, Datetime64, Timestamp, TimestampNtz, Interval, JSON, JSONB, Regclass,
          Text, TinyText, MediumText, LongText, String, FixedString, Bytea, Bit, BitVarying,
          VarBit, Custom, Array, Map, Tuple, Nested, Enum, Set, Struct, Union, Nullable,
          LowCardinality, Unspecified, Trigger, AnyType, GeometricType, TsVector, TsQuery>
      kind;

  QSQL_MEMBERS(kind)
  QSQL_WRAPPER_MEMBERS(DataType)
  // The same text in plain and pretty mode; letter case as each kind spells
  // it, not always upper case.
  void fmt(Writer& w) const;
};

// A field of a STRUCT or Tuple type, and of a STRUCT expression.
struct StructField {
  std::optional<Ident> field_name;
  DataType field_type;
  std::optional<std::vector<SqlOption>> options;

  QSQL_MEMBERS(field_name, field_type, options)
  bool operator==(const StructField&) const = default;
  // [name] type [OPTIONS(...)]
  void fmt(Writer& w) const;
};

// A field of a UNION type.
struct UnionField {
  Ident field_name;
  DataType field_type;

  QSQL_MEMBERS(field_name, field_type)
  bool operator==(const UnionField&) const = default;
  void fmt(Writer& w) const;
};

// The boxed types of this header, compiled once in special_members_exprs.cpp.
#define QSQL_DATA_TYPE_BOXES(X) X(DataType)
QSQL_DATA_TYPE_BOXES(QSQL_BOX_COMPILED_ONCE)

}  // namespace qsql
