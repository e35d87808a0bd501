#include "mysql/type_class.h"

#include <algorithm>

#include "ast/data_type.h"
#include "ast/value.h"
#include "util/variant.h"

namespace qlint {

namespace {

using K = TypeClassKind;

std::int64_t scale_of(const qsql::NumericPrecision& precision) {
  const auto* both = qsql::get_if<qsql::NumericPrecision::PrecisionAndScale>(&precision.kind);
  return both != nullptr ? both->scale : 0;
}

template <class... Kinds>
bool is_one_of(const qsql::DataType& type) {
  return (qsql::holds_alternative<Kinds>(type.kind) || ...);
}

}  // namespace

TypeClass type_class_of(const qsql::DataType& type) {
  using T = qsql::DataType;
  if (is_one_of<T::SmallInt, T::Int, T::Integer, T::BigInt, T::TinyInt, T::MediumInt>(type)) return {K::Integer};
  if (const auto* decimal = qsql::get_if<T::Decimal>(&type.kind)) return {K::Exact, scale_of(decimal->precision)};
  if (const auto* numeric = qsql::get_if<T::Numeric>(&type.kind)) return {K::Exact, scale_of(numeric->precision)};
  if (const auto* dec = qsql::get_if<T::Dec>(&type.kind)) return {K::Exact, scale_of(dec->precision)};
  if (is_one_of<T::Float, T::Real, T::Double, T::DoublePrecision>(type)) return {K::Approximate};
  if (is_one_of<T::Boolean, T::Bool>(type)) return {K::Boolean};
  if (is_one_of<T::Char, T::Character, T::Varchar, T::CharacterVarying, T::CharVarying, T::Nvarchar, T::Text>(type)) {
    return {K::Text};
  }
  if (is_one_of<T::Date, T::Time, T::Timestamp>(type)) return {K::Temporal};
  if (is_one_of<T::JSON, T::JSONB>(type)) return {K::Json};
  return {};
}

TypeClass literal_class(const qsql::Value& value) {
  using V = qsql::Value;
  if (const auto* number = qsql::get_if<V::Number>(&value.kind)) {
    const std::string& digits = number->value;
    if (digits.find_first_of("eE") != std::string::npos) return {K::Approximate};
    const std::size_t point = digits.find('.');
    if (point == std::string::npos) return {K::Integer};
    return {K::Exact, static_cast<std::int64_t>(digits.size() - point - 1)};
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

TypeClass common_class(const TypeClass& one, const TypeClass& other) {
  if (one.is(K::Null)) return other;
  if (other.is(K::Null)) return one;
  if (one.kind == other.kind) return {one.kind, std::max(one.scale, other.scale)};
  if (!one.is_number() || !other.is_number()) return {};
  if (one.is(K::Approximate) || other.is(K::Approximate)) return {K::Approximate};
  return {K::Exact, std::max(one.scale, other.scale)};
}

}  // namespace qlint
