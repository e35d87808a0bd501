#include "mysql/column_types.h"

#include <algorithm>
#include <type_traits>

#include "ast/column.h"
#include "rules/mysql_translation.h"
#include "util/ascii.h"
#include "util/overloaded.h"

namespace qlint {

namespace {

using qsql::DataType;

// FLOAT(p) keeps its precision; FLOAT(p, s) is MySQL-only and becomes FLOAT.
DataType plain_float(const qsql::NumericPrecision& precision) {
  if (qsql::holds_alternative<qsql::NumericPrecision::PrecisionAndScale>(precision.kind)) {
    return DataType{DataType::Float{}};
  }
  return DataType{DataType::Float{precision}};
}

bool is_year(const DataType::Custom& custom) {
  if (custom.name.parts.size() != 1) return false;
  const auto* ident = qsql::get_if<qsql::Ident>(&custom.name.parts.front().kind);
  return ident != nullptr && qsql::ascii_eq_ignore_case(ident->value, "year");
}

// The kinds PostgreSQL reads as MySQL wrote them. Every kind is listed here or
// mapped below: one that is neither matches no branch of the mapping, so a
// kind new to the parser does not compile until its translation is decided.
template <class... Kinds>
struct KindList {
  template <class Kind>
  static constexpr bool holds = (std::is_same_v<Kind, Kinds> || ...);
};
using KeptAsWritten = KindList<
    DataType::Table, DataType::NamedTable, DataType::Character, DataType::Char, DataType::CharacterVarying,
    DataType::CharVarying, DataType::Varchar, DataType::Nvarchar, DataType::Uuid, DataType::CharacterLargeObject,
    DataType::CharLargeObject, DataType::Clob, DataType::Bytes, DataType::Numeric, DataType::Decimal,
    DataType::BigNumeric, DataType::BigDecimal, DataType::Dec, DataType::UTinyInt, DataType::Int2,
    DataType::Int2Unsigned, DataType::USmallInt, DataType::Int4, DataType::Int8, DataType::Int16, DataType::Int32,
    DataType::Int64, DataType::Int128, DataType::Int256, DataType::Int4Unsigned, DataType::HugeInt,
    DataType::UHugeInt, DataType::UInt8, DataType::UInt16, DataType::UInt32, DataType::UInt64, DataType::UInt128,
    DataType::UInt256, DataType::UBigInt, DataType::Int8Unsigned, DataType::Signed, DataType::SignedInteger,
    DataType::Unsigned, DataType::UnsignedInteger, DataType::Float4, DataType::Float32, DataType::Float64,
    DataType::Real, DataType::Float8, DataType::DoublePrecision, DataType::Boolean, DataType::Date, DataType::Date32,
    DataType::Time, DataType::Datetime64, DataType::Timestamp, DataType::TimestampNtz, DataType::Interval,
    DataType::JSON, DataType::JSONB, DataType::Regclass, DataType::Text, DataType::String, DataType::FixedString,
    DataType::Bytea, DataType::VarBit, DataType::Array, DataType::Map, DataType::Tuple, DataType::Nested,
    DataType::Struct, DataType::Union, DataType::Nullable, DataType::LowCardinality, DataType::Unspecified,
    DataType::Trigger, DataType::AnyType, DataType::GeometricType, DataType::TsVector, DataType::TsQuery>;

template <class Kind>
concept KeptAsWrittenKind = KeptAsWritten::holds<Kind>;

// The type a MySQL type becomes, or nothing when it stays as written.
std::optional<DataType> mapped(const DataType& type, std::string_view column, std::vector<Diagnostic>& found) {
  auto widened = [&](DataType to, std::string_view word) {
    found.push_back(unsigned_widened(column, word));
    return std::optional<DataType>(std::move(to));
  };
  using Result = std::optional<DataType>;
  return qsql::visit(
      qsql::overloaded{
          [](const DataType::TinyInt& t) -> Result {
            if (t.display_width == 1) return DataType{DataType::Boolean{}};
            return DataType{DataType::SmallInt{}};
          },
          [](const DataType::TinyIntUnsigned&) -> Result { return DataType{DataType::SmallInt{}}; },
          [](const DataType::SmallInt&) -> Result { return DataType{DataType::SmallInt{}}; },
          [](const DataType::Int&) -> Result { return DataType{DataType::Int{}}; },
          [](const DataType::Integer&) -> Result { return DataType{DataType::Integer{}}; },
          [](const DataType::BigInt&) -> Result { return DataType{DataType::BigInt{}}; },
          [&](const DataType::SmallIntUnsigned&) { return widened(DataType{DataType::Integer{}}, "INTEGER"); },
          [](const DataType::MediumInt&) -> Result { return DataType{DataType::Integer{}}; },
          [](const DataType::MediumIntUnsigned&) -> Result { return DataType{DataType::Integer{}}; },
          [&](const DataType::IntUnsigned&) { return widened(DataType{DataType::BigInt{}}, "BIGINT"); },
          [&](const DataType::IntegerUnsigned&) { return widened(DataType{DataType::BigInt{}}, "BIGINT"); },
          [&](const DataType::BigIntUnsigned&) { return widened(DataType{DataType::Numeric{}}, "NUMERIC"); },
          [&](const DataType::DecimalUnsigned& t) {
            return widened(DataType{DataType::Decimal{t.precision}}, "DECIMAL");
          },
          [&](const DataType::DecUnsigned& t) { return widened(DataType{DataType::Dec{t.precision}}, "DEC"); },
          [](const DataType::Float& t) -> Result { return plain_float(t.precision); },
          [&](const DataType::FloatUnsigned& t) { return widened(plain_float(t.precision), "FLOAT"); },
          [&](const DataType::RealUnsigned&) { return widened(DataType{DataType::Real{}}, "REAL"); },
          [](const DataType::Double&) -> Result { return DataType{DataType::DoublePrecision{}}; },
          [&](const DataType::DoubleUnsigned&) {
            return widened(DataType{DataType::DoublePrecision{}}, "DOUBLE PRECISION");
          },
          [&](const DataType::DoublePrecisionUnsigned&) {
            return widened(DataType{DataType::DoublePrecision{}}, "DOUBLE PRECISION");
          },
          [](const DataType::Bool&) -> Result { return DataType{DataType::Boolean{}}; },
          [](const DataType::Bit& t) -> Result {
            if (t.length == 1) return DataType{DataType::Boolean{}};
            return DataType{DataType::Bytea{}};
          },
          [](const DataType::Binary&) -> Result { return DataType{DataType::Bytea{}}; },
          [](const DataType::Varbinary&) -> Result { return DataType{DataType::Bytea{}}; },
          [](const DataType::Blob&) -> Result { return DataType{DataType::Bytea{}}; },
          [](const DataType::TinyBlob&) -> Result { return DataType{DataType::Bytea{}}; },
          [](const DataType::MediumBlob&) -> Result { return DataType{DataType::Bytea{}}; },
          [](const DataType::LongBlob&) -> Result { return DataType{DataType::Bytea{}}; },
          [](const DataType::BitVarying&) -> Result { return DataType{DataType::Bytea{}}; },
          [](const DataType::TinyText&) -> Result { return DataType{DataType::Text{}}; },
          [](const DataType::MediumText&) -> Result { return DataType{DataType::Text{}}; },
          [](const DataType::LongText&) -> Result { return DataType{DataType::Text{}}; },
          [](const DataType::Datetime& t) -> Result { return DataType{DataType::Timestamp{t.precision}}; },
          [&](const DataType::Enum&) -> Result {
            found.push_back(enum_to_varchar(column));
            return DataType{DataType::Varchar{qsql::CharacterLength{qsql::CharacterLength::IntegerLength{255, {}}}}};
          },
          [&](const DataType::Set&) -> Result {
            found.push_back(set_to_text(column));
            return DataType{DataType::Text{}};
          },
          [](const DataType::Custom& t) -> Result {
            if (is_year(t)) return DataType{DataType::Integer{}};
            return std::nullopt;
          },
          []<KeptAsWrittenKind Kind>(const Kind&) -> Result { return std::nullopt; },
      },
      type.kind);
}

}  // namespace

void map_column_type(DataType& type, std::string_view column, std::vector<Diagnostic>& diagnostics) {
  if (std::optional<DataType> to = mapped(type, column, diagnostics)) type = std::move(*to);
}

std::uint64_t bit_byte_count(const DataType& type) {
  const auto* bit = qsql::get_if<DataType::Bit>(&type.kind);
  if (bit == nullptr || !bit->length) return 1;
  return (std::min<std::uint64_t>(*bit->length, 64) + 7) / 8;
}

}  // namespace qlint
