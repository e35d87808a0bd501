/*
 * Compares the SQL text of hand-built data types with exact strings, so blanks, commas, brackets
 * and letter case all count. Each test keeps its cases in a local table of type and text and
 * passes each type to rendered in one loop. No parser takes part and the tests share no state,
 * only two small helpers that shorten the nested braces of arrays and precisions.
 */
#include <gtest/gtest.h>

#include <string>

#include "ast/column.h"
#include "ast/data_type.h"
#include "ast/expr.h"
#include "render_test_support.h"

namespace qsql {
namespace {

using render_test::id;
using render_test::int_type;
using render_test::name;
using render_test::num;
using render_test::rendered;

// Without a size the brackets stay empty. The element is written before the brackets, so nesting
// adds to the right: two calls around int_type() give INT[][], and a size of 4 gives INT[4].
DataType square_array(DataType element, std::optional<std::uint64_t> size = std::nullopt) {
  return DataType{DataType::Array{ArrayTypeBrackets{ArrayTypeBrackets::SquareBracket{std::move(element), size}}}};
}

// The scale is signed and the precision is not, so precision(10, -2) must keep its minus sign, as
// NUMERIC(10,-2).
NumericPrecision precision(std::uint64_t p, std::int64_t s) {
  return NumericPrecision{NumericPrecision::PrecisionAndScale{p, s}};
}

// An absent length or precision drops its parentheses too, and UNSIGNED comes after the length:
// IntUnsigned{11} is INT(11) UNSIGNED, IntUnsigned{} is INT UNSIGNED.
TEST(RenderDataType, NamesLengthsAndPrecisions) {
  CharacterLength ten_characters{CharacterLength::IntegerLength{10, CharLengthUnit::Characters}};
  struct Case {
    DataType type;
    std::string sql;
  };
  // A precision pair is joined by a bare comma, as in NUMERIC(10,2), whereas the modifiers of a
  // custom type in CompositeTypes have a blank after it. Unspecified must render as the empty
  // string.
  const Case cases[] = {
      {DataType{DataType::Varchar{}}, "VARCHAR"},
      {DataType{DataType::Varchar{CharacterLength{CharacterLength::Max{}}}}, "VARCHAR(MAX)"},
      {DataType{DataType::Varchar{ten_characters}}, "VARCHAR(10 CHARACTERS)"},
      {DataType{DataType::CharacterVarying{
           CharacterLength{CharacterLength::IntegerLength{10, CharLengthUnit::Octets}}}},
       "CHARACTER VARYING(10 OCTETS)"},
      {DataType{DataType::Varbinary{BinaryLength{BinaryLength::Max{}}}}, "VARBINARY(MAX)"},
      {DataType{DataType::Varbinary{BinaryLength{BinaryLength::IntegerLength{16}}}}, "VARBINARY(16)"},
      {DataType{DataType::Clob{10}}, "CLOB(10)"},
      {DataType{DataType::BitVarying{5}}, "BIT VARYING(5)"},
      {DataType{DataType::Int{11}}, "INT(11)"},
      {DataType{DataType::IntUnsigned{11}}, "INT(11) UNSIGNED"},
      {DataType{DataType::IntUnsigned{}}, "INT UNSIGNED"},
      {DataType{DataType::Int8Unsigned{}}, "INT8 UNSIGNED"},
      {DataType{DataType::Numeric{precision(10, 2)}}, "NUMERIC(10,2)"},
      {DataType{DataType::Numeric{precision(10, -2)}}, "NUMERIC(10,-2)"},
      {DataType{DataType::DecimalUnsigned{NumericPrecision{NumericPrecision::Precision{5}}}},
       "DECIMAL(5) UNSIGNED"},
      {DataType{DataType::Float{}}, "FLOAT"},
      {DataType{DataType::DoubleUnsigned{}}, "DOUBLE UNSIGNED"},
      {DataType{DataType::DoublePrecision{}}, "DOUBLE PRECISION"},
      // Letter case as each kind spells it.
      {DataType{DataType::Int64{}}, "INT64"},
      {DataType{DataType::Int16{}}, "Int16"},
      {DataType{DataType::UInt256{}}, "UInt256"},
      {DataType{DataType::Float32{}}, "Float32"},
      {DataType{DataType::Date32{}}, "Date32"},
      {DataType{DataType::GeometricType{GeometricTypeKind::LineSegment}}, "lseg"},
      {DataType{DataType::AnyType{}}, "ANY TYPE"},
      {DataType{DataType::Unspecified{}}, ""},
  };
  // EXPECT_EQ records a failure and goes on, so one run reports every row that is wrong.
  for (const Case& c : cases) EXPECT_EQ(rendered(c.type), c.sql);
}

// The place of the precision depends on the time zone form. Tz is part of the keyword, so the
// digits follow it in TIMESTAMPTZ(3), while WithTimeZone puts its words after them in TIMESTAMP(3)
// WITH TIME ZONE.
TEST(RenderDataType, TimesAndIntervals) {
  struct Case {
    DataType type;
    std::string sql;
  };
  // A quote in the zone name is doubled even when a backslash stands before it: the value x\'
  // becomes 'x\'''. The precision of an interval follows its fields, or the bare keyword when
  // there are none, as in INTERVAL(3).
  const Case cases[] = {
      {DataType{DataType::Timestamp{}}, "TIMESTAMP"},
      {DataType{DataType::Timestamp{3, TimezoneSpec::Tz}}, "TIMESTAMPTZ(3)"},
      {DataType{DataType::Timestamp{3, TimezoneSpec::WithTimeZone}}, "TIMESTAMP(3) WITH TIME ZONE"},
      {DataType{DataType::Time{std::nullopt, TimezoneSpec::WithoutTimeZone}}, "TIME WITHOUT TIME ZONE"},
      {DataType{DataType::Time{std::nullopt, TimezoneSpec::Tz}}, "TIMETZ"},
      {DataType{DataType::Datetime{6}}, "DATETIME(6)"},
      {DataType{DataType::TimestampNtz{}}, "TIMESTAMP_NTZ"},
      {DataType{DataType::Datetime64{3, std::nullopt}}, "DateTime64(3)"},
      {DataType{DataType::Datetime64{3, "Europe/Paris"}}, "DateTime64(3, 'Europe/Paris')"},
      {DataType{DataType::Datetime64{3, "x\\'"}}, "DateTime64(3, 'x\\''')"},
      {DataType{DataType::Interval{}}, "INTERVAL"},
      {DataType{DataType::Interval{IntervalFields::DayToSecond, 3}}, "INTERVAL DAY TO SECOND(3)"},
      {DataType{DataType::Interval{std::nullopt, 3}}, "INTERVAL(3)"},
  };
  for (const Case& c : cases) EXPECT_EQ(rendered(c.type), c.sql);
}

TEST(RenderDataType, CompositeTypes) {
  StructField named_field{id("a"), int_type(), std::nullopt};
  // A field without a name renders as its type alone, with no leading blank.
  StructField bare_field{std::nullopt, DataType{DataType::Text{}}, std::nullopt};
  EnumMember plain_member{EnumMember::Name{"it's"}};
  EnumMember valued_member{EnumMember::NamedValue{"b", num("2")}};
  struct Case {
    DataType type;
    std::string sql;
  };
  // Empty lists do not all behave alike. Tuple, Enum, Set and Nested keep their parentheses,
  // Struct with angle brackets loses them and is just STRUCT, and Table tells an absent column
  // list, TABLE, from an empty one, TABLE(). The number given to Enum is joined to the keyword, so
  // 8 gives ENUM8.
  const Case cases[] = {
      {DataType{DataType::Custom{name({"public", "mytype"}), {}}}, "public.mytype"},
      {DataType{DataType::Custom{name({"mytype"}), {"10", "2"}}}, "mytype(10, 2)"},
      {DataType{DataType::Array{ArrayTypeBrackets{ArrayTypeBrackets::None{}}}}, "ARRAY"},
      {DataType{DataType::Array{ArrayTypeBrackets{ArrayTypeBrackets::AngleBracket{int_type()}}}},
       "ARRAY<INT>"},
      {DataType{DataType::Array{ArrayTypeBrackets{ArrayTypeBrackets::Parenthesis{int_type()}}}},
       "Array(INT)"},
      {square_array(int_type(), 4), "INT[4]"},
      {square_array(square_array(int_type())), "INT[][]"},
      {DataType{DataType::Map{DataType{DataType::String{}}, int_type()}}, "Map(STRING, INT)"},
      {DataType{DataType::Tuple{{named_field, bare_field}}}, "Tuple(a INT, TEXT)"},
      {DataType{DataType::Tuple{}}, "Tuple()"},
      {DataType{DataType::Enum{{plain_member, valued_member}, std::nullopt}}, "ENUM('it''s', 'b' = 2)"},
      {DataType{DataType::Enum{{plain_member}, 8}}, "ENUM8('it''s')"},
      {DataType{DataType::Enum{}}, "ENUM()"},
      {DataType{DataType::Set{{"a", "b'c"}}}, "SET('a', 'b''c')"},
      {DataType{DataType::Set{{"b\\'c"}}}, "SET('b\\''c')"},
      {DataType{DataType::Set{}}, "SET()"},
      {DataType{DataType::Struct{{}, StructBracketKind::AngleBrackets}}, "STRUCT"},
      {DataType{DataType::Struct{{named_field}, StructBracketKind::AngleBrackets}}, "STRUCT<a INT>"},
      {DataType{DataType::Struct{{named_field, bare_field}, StructBracketKind::Parentheses}},
       "STRUCT(a INT, TEXT)"},
      {DataType{DataType::Union{{UnionField{id("a"), int_type()}, UnionField{id("b"), DataType{DataType::Text{}}}}}},
       "UNION(a INT, b TEXT)"},
      {DataType{DataType::Nullable{DataType{DataType::LowCardinality{DataType{DataType::String{}}}}}},
       "Nullable(LowCardinality(STRING))"},
      {DataType{DataType::FixedString{16}}, "FixedString(16)"},
      {DataType{DataType::Table{}}, "TABLE"},
      {DataType{DataType::Table{std::vector<ColumnDef>{}}}, "TABLE()"},
      {DataType{DataType::NamedTable{name({"t"}), {}}}, "t TABLE ()"},
      {DataType{DataType::Nested{}}, "Nested()"},
  };
  for (const Case& c : cases) EXPECT_EQ(rendered(c.type), c.sql);
}

}  // namespace
}  // namespace qsql
