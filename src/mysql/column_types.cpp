/*
 * Rewrites a parsed MySQL column type into its PostgreSQL counterpart and appends findings where
 * the meaning shifts. map_column_type asks `mapped`, which dispatches on the type's kind and
 * returns a replacement or nothing; without a replacement the type stays untouched, though a
 * finding may still be added. The replacement overwrites the MySQL type, so is_mysql_year and
 * bit_byte_count must be asked before the mapping: once BIT(12) has become BYTEA, bit_byte_count
 * answers 1 instead of 2. unordered_type_name looks for types the mapping leaves in place, so it
 * answers the same before and after.
 */
#include "mysql/column_types.h"

#include <algorithm>
#include <type_traits>

#include "ast/column.h"
#include "rules/mysql_translation.h"
#include "util/ascii.h"
#include "util/overloaded.h"
#include "util/writer.h"

namespace qlint {

namespace {

using qsql::DataType;

// FLOAT(p) keeps its precision; FLOAT(p, s) is MySQL-only and becomes FLOAT.
DataType plain_float(const qsql::NumericPrecision& precision) {
  // FLOAT(7,4) becomes a bare FLOAT, while FLOAT(24) and a FLOAT without precision keep what they
  // have.
  if (qsql::holds_alternative<qsql::NumericPrecision::PrecisionAndScale>(precision.kind)) {
    return DataType{DataType::Float{}};
  }
  return DataType{DataType::Float{precision}};
}

// DECIMAL is DECIMAL(10,0) in MySQL and DECIMAL(p) is DECIMAL(p,0); PostgreSQL
// reads a DECIMAL without precision as unbounded. Both are written in full, so
// that the written type says its scale (NUMERIC and DEC alike).
qsql::NumericPrecision exact_precision(const qsql::NumericPrecision& precision) {
  using P = qsql::NumericPrecision;
  if (qsql::holds_alternative<P::None>(precision.kind)) return P{P::PrecisionAndScale{10, 0}};
  if (const auto* digits = qsql::get_if<P::Precision>(&precision.kind)) {
    return P{P::PrecisionAndScale{digits->precision, 0}};
  }
  // A precision written with its scale, as in DECIMAL(8,2), passes through unchanged.
  return precision;
}

// MySQL keeps whole seconds unless a fractional precision is written;
// PostgreSQL keeps microseconds.
std::uint64_t seconds_precision(const std::optional<std::uint64_t>& precision) { return precision.value_or(0); }

bool is_named(const DataType::Custom& custom, std::string_view name) {
  // A qualified name such as `geo.point` does not match. The size test also keeps front() from
  // being called on an empty name.
  if (custom.name.parts.size() != 1) return false;
  const auto* ident = qsql::get_if<qsql::Ident>(&custom.name.parts.front().kind);
  return ident != nullptr && qsql::ascii_eq_ignore_case(ident->value, name);
}

// MySQL's spatial types that PostgreSQL has a geometric type of the same name
// for; its other spatial types (GEOMETRY, LINESTRING, MULTIPOINT, ...) it
// lacks.
bool is_spatial_with_geometric_namesake(const DataType::Custom& custom) {
  // unordered_type_name tests for the same two names, so a name added here may belong there as
  // well.
  return is_named(custom, "point") || is_named(custom, "polygon");
}

// Every kind of the tree is mapped below or listed in one of these two lists:
// a kind in neither matches no branch of the mapping, so a kind new to the
// parser does not compile until its translation is decided.
template <class... Kinds>
struct KindList {
  // Compares exact types, with no conversions considered; an empty list holds nothing.
  template <class Kind>
  static constexpr bool holds = (std::is_same_v<Kind, Kinds> || ...);
};
// MySQL's types that PostgreSQL reads as MySQL wrote them.
using KeptAsWritten =
    KindList<DataType::Character, DataType::Char, DataType::CharacterVarying, DataType::CharVarying,
             DataType::Varchar, DataType::Int2, DataType::Int4, DataType::Int8, DataType::Float4, DataType::Float8,
             DataType::Real, DataType::DoublePrecision, DataType::Boolean, DataType::Date, DataType::JSON,
             DataType::Text>;
// Types of other systems, and MySQL's that PostgreSQL lacks or reads
// otherwise: kept as written, and reported.
using WithoutFaithfulForm = KindList<
    DataType::Table, DataType::NamedTable, DataType::Nvarchar, DataType::Uuid, DataType::CharacterLargeObject,
    DataType::CharLargeObject, DataType::Clob, DataType::Bytes, DataType::BigNumeric, DataType::BigDecimal,
    DataType::UTinyInt, DataType::Int2Unsigned, DataType::USmallInt, DataType::Int16, DataType::Int32,
    DataType::Int64, DataType::Int128, DataType::Int256, DataType::Int4Unsigned, DataType::HugeInt,
    DataType::UHugeInt, DataType::UInt8, DataType::UInt16, DataType::UInt32, DataType::UInt64, DataType::UInt128,
    DataType::UInt256, DataType::UBigInt, DataType::Int8Unsigned, DataType::Signed, DataType::SignedInteger,
    DataType::Unsigned, DataType::UnsignedInteger, DataType::Float32, DataType::Float64, DataType::Date32,
    DataType::Datetime64, DataType::TimestampNtz, DataType::Interval, DataType::JSONB, DataType::Regclass,
    DataType::String, DataType::FixedString, DataType::Bytea, DataType::VarBit, DataType::Array, DataType::Map,
    DataType::Tuple, DataType::Nested, DataType::Struct, DataType::Union, DataType::Nullable,
    DataType::LowCardinality, DataType::Unspecified, DataType::Trigger, DataType::AnyType, DataType::GeometricType,
    DataType::TsVector, DataType::TsQuery>;

// These two concepts constrain the generic branches that end the visit in `mapped`. A kind placed
// in both lists makes that call ambiguous and fails to compile, but a kind that has its own branch
// and also stands in a list compiles, and its own branch wins.
template <class Kind>
concept KeptAsWrittenKind = KeptAsWritten::holds<Kind>;
template <class Kind>
concept WithoutFaithfulFormKind = WithoutFaithfulForm::holds<Kind>;

// The type a MySQL type becomes, or nothing when it stays as written.
std::optional<DataType> mapped(const DataType& type, std::string_view column, std::vector<Diagnostic>& found) {
  // `word` names the new type for the finding. The result is spelled as the optional because the
  // branches that call this leave their return type to deduction and have to agree with the
  // others.
  auto widened = [&](DataType to, std::string_view word) {
    found.push_back(unsigned_widened(column, word));
    return std::optional<DataType>(std::move(to));
  };
  // MySQL rounds what a FLOAT(M,D) or DOUBLE(M,D) stores to D places and
  // refuses what passes M digits; PostgreSQL has no such float, and a NUMERIC
  // would no longer be a float.
  auto scale_dropped = [&](const qsql::NumericPrecision& precision) {
    // A lone precision, or none, gives no finding. `type` still holds the MySQL type here, so the
    // finding shows it as it was declared.
    if (qsql::holds_alternative<qsql::NumericPrecision::PrecisionAndScale>(precision.kind)) {
      found.push_back(float_scale_dropped(column, qsql::to_string(type)));
    }
  };
  // The empty result is what keeps the type as written; the finding is the only effect.
  auto untranslated = [&] {
    found.push_back(type_kept_untranslated(column, qsql::to_string(type)));
    return std::optional<DataType>();
  };
  using Result = std::optional<DataType>;
  // A branch ends in one of four ways: a replacement, a replacement with a finding, a finding
  // alone, or neither. Integer branches build their result without the display width, so INT(11)
  // becomes INT.
  return qsql::visit(
      qsql::overloaded{
          [](const DataType::TinyInt& t) -> Result {
            // TINYINT(1) is what MySQL makes of BOOLEAN, hence the special case; TINYINT(4)
            // becomes SMALLINT.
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
          [&](const DataType::BigIntUnsigned&) -> Result {
            // BIGINT ends at 9223372036854775807, about half of the unsigned range, so unlike the
            // smaller unsigned integers this one leaves the integer types and has a finding of its
            // own.
            found.push_back(unsigned_bigint_widened(column));
            // Twenty digits hold 18446744073709551615, its largest value.
            using P = qsql::NumericPrecision;
            return DataType{DataType::Numeric{P{P::PrecisionAndScale{20, 0}}}};
          },
          [](const DataType::Numeric& t) -> Result {
            return DataType{DataType::Numeric{exact_precision(t.precision)}};
          },
          [](const DataType::Decimal& t) -> Result {
            return DataType{DataType::Decimal{exact_precision(t.precision)}};
          },
          [](const DataType::Dec& t) -> Result { return DataType{DataType::Dec{exact_precision(t.precision)}}; },
          [&](const DataType::DecimalUnsigned& t) {
            // The digits stay and UNSIGNED goes: DECIMAL(8,2) UNSIGNED becomes DECIMAL(8,2), and
            // DECIMAL UNSIGNED becomes DECIMAL(10,0), both with the finding.
            return widened(DataType{DataType::Decimal{exact_precision(t.precision)}}, "DECIMAL");
          },
          [&](const DataType::DecUnsigned& t) {
            return widened(DataType{DataType::Dec{exact_precision(t.precision)}}, "DEC");
          },
          [&](const DataType::Float& t) -> Result {
            scale_dropped(t.precision);
            return plain_float(t.precision);
          },
          [&](const DataType::FloatUnsigned& t) {
            // FLOAT(7,4) UNSIGNED yields two findings, the dropped scale first and the widening
            // second.
            scale_dropped(t.precision);
            return widened(plain_float(t.precision), "FLOAT");
          },
          [&](const DataType::RealUnsigned&) { return widened(DataType{DataType::Real{}}, "REAL"); },
          [&](const DataType::Double& t) -> Result {
            // DOUBLE PRECISION takes no digits, so DOUBLE(10,2) loses both numbers and this
            // finding is the trace of them.
            scale_dropped(t.precision);
            return DataType{DataType::DoublePrecision{}};
          },
          [&](const DataType::DoubleUnsigned& t) {
            scale_dropped(t.precision);
            return widened(DataType{DataType::DoublePrecision{}}, "DOUBLE PRECISION");
          },
          [&](const DataType::DoublePrecisionUnsigned&) {
            return widened(DataType{DataType::DoublePrecision{}}, "DOUBLE PRECISION");
          },
          [](const DataType::Bool&) -> Result { return DataType{DataType::Boolean{}}; },
          [](const DataType::Bit& t) -> Result {
            // BIT(1) holds a single truth value and becomes BOOLEAN; BIT(8) becomes BYTEA, whose
            // length in bytes bit_byte_count works out from the type before it is replaced.
            if (t.length == 1) return DataType{DataType::Boolean{}};
            return DataType{DataType::Bytea{}};
          },
          [&](const DataType::Binary& t) -> Result {
            // BINARY without a length means BINARY(1) in MySQL. MySQL pads shorter values to the
            // declared length and BYTEA does not, which is why VARBINARY below needs no finding.
            found.push_back(fixed_binary_unpadded(column, t.length.value_or(1)));
            return DataType{DataType::Bytea{}};
          },
          [](const DataType::Varbinary&) -> Result { return DataType{DataType::Bytea{}}; },
          [](const DataType::Blob&) -> Result { return DataType{DataType::Bytea{}}; },
          [](const DataType::TinyBlob&) -> Result { return DataType{DataType::Bytea{}}; },
          [](const DataType::MediumBlob&) -> Result { return DataType{DataType::Bytea{}}; },
          [](const DataType::LongBlob&) -> Result { return DataType{DataType::Bytea{}}; },
          [](const DataType::BitVarying&) -> Result { return DataType{DataType::Bytea{}}; },
          [](const DataType::TinyText&) -> Result { return DataType{DataType::Text{}}; },
          [](const DataType::MediumText&) -> Result { return DataType{DataType::Text{}}; },
          [](const DataType::LongText&) -> Result { return DataType{DataType::Text{}}; },
          [](const DataType::Datetime& t) -> Result {
            // DATETIME becomes TIMESTAMP(0) and DATETIME(3) becomes TIMESTAMP(3). DATETIME has no
            // time zone to pass on, unlike the two branches below.
            return DataType{DataType::Timestamp{seconds_precision(t.precision)}};
          },
          [](const DataType::Timestamp& t) -> Result {
            return DataType{DataType::Timestamp{seconds_precision(t.precision), t.timezone}};
          },
          [](const DataType::Time& t) -> Result {
            return DataType{DataType::Time{seconds_precision(t.precision), t.timezone}};
          },
          [&](const DataType::Enum&) -> Result {
            // The list of allowed values is not carried into VARCHAR, so the new type by itself
            // accepts strings the ENUM did not list.
            found.push_back(enum_to_varchar(column));
            return DataType{DataType::Varchar{qsql::CharacterLength{qsql::CharacterLength::IntegerLength{255, {}}}}};
          },
          [&](const DataType::Set&) -> Result {
            found.push_back(set_to_text(column));
            return DataType{DataType::Text{}};
          },
          [&](const DataType::Custom& t) -> Result {
            // YEAR arrives as a custom type name, so it has to be recognised before the
            // fall-through below reports it as untranslated.
            if (is_mysql_year(type)) return DataType{DataType::Integer{}};
            if (is_spatial_with_geometric_namesake(t)) {
              // The type is kept, since PostgreSQL knows the name, but it gets this finding
              // instead of the untranslated one.
              found.push_back(spatial_type_differs(column, qsql::to_string(type)));
              return std::nullopt;
            }
            return untranslated();
          },
          []<KeptAsWrittenKind Kind>(const Kind&) -> Result { return std::nullopt; },
          [&]<WithoutFaithfulFormKind Kind>(const Kind&) -> Result { return untranslated(); },
      },
      type.kind);
}

}  // namespace

// Call it once for a column. A second pass would read the results as MySQL types: BINARY(16) turns
// into BYTEA, and BYTEA stands among the types without a faithful form, so it would be reported as
// untranslated.
void map_column_type(DataType& type, std::string_view column, std::vector<Diagnostic>& diagnostics) {
  if (std::optional<DataType> to = mapped(type, column, diagnostics)) type = std::move(*to);
}

// Names the types here for which PostgreSQL has no default B-tree ordering, and returns an empty
// view for the rest. The views point at literals, so they outlive `type`; the name comes back in
// lower case however the column spelled it.
std::string_view unordered_type_name(const DataType& type) {
  if (qsql::holds_alternative<DataType::JSON>(type.kind)) return "json";
  const auto* custom = qsql::get_if<DataType::Custom>(&type.kind);
  if (custom == nullptr) return {};
  if (is_named(*custom, "point")) return "point";
  if (is_named(*custom, "polygon")) return "polygon";
  return {};
}

// Looks at the name alone, in any case. After map_column_type the type is an INTEGER and the
// answer is false.
bool is_mysql_year(const DataType& type) {
  const auto* custom = qsql::get_if<DataType::Custom>(&type.kind);
  return custom != nullptr && is_named(*custom, "year");
}

std::uint64_t bit_byte_count(const DataType& type) {
  const auto* bit = qsql::get_if<DataType::Bit>(&type.kind);
  // A type other than BIT also gives 1, so the result does not tell whether the type was a BIT.
  // BIT without a length is BIT(1) in MySQL, which takes one byte.
  if (bit == nullptr || !bit->length) return 1;
  // Rounds the bits up to whole bytes: BIT(8) gives 15 / 8 = 1, BIT(9) gives 16 / 8 = 2, BIT(64)
  // gives 71 / 8 = 8. Capping at 64, MySQL's longest BIT, before adding 7 also keeps a huge
  // written length from wrapping around.
  return (std::min<std::uint64_t>(*bit->length, 64) + 7) / 8;
}

}  // namespace qlint
