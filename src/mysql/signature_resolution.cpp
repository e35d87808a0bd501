#include "mysql/signature_resolution.h"

namespace qlint {

namespace {

using K = TypeClassKind;

// An integer's width as PostgreSQL's type says: 2, 4 or 8 bytes.
std::uint8_t integer_width(const TypeClass& integer) {
  if (integer.bytes <= kSmallInteger.bytes) return kSmallInteger.bytes;
  return integer.bytes <= kInteger.bytes ? kInteger.bytes : kBigInteger.bytes;
}

Match integer_match(const TypeClass& argument, std::uint8_t width) {
  if (!argument.is(K::Integer)) return Match::None;
  const std::uint8_t own = integer_width(argument);
  if (own == width) return Match::Exact;
  return own < width ? Match::Implicit : Match::None;
}

// The preferred type of its category, which PostgreSQL picks where several
// forms take an argument by a cast.
bool is_preferred(PgType parameter) { return parameter == PgType::Double || parameter == PgType::Text; }

}  // namespace

Match match(PgType parameter, const Operand& argument) {
  const TypeClass& type = argument.type;
  const bool unknown = argument.untyped();
  switch (parameter) {
    case PgType::SmallInt:
      return unknown ? Match::Untyped : integer_match(type, kSmallInteger.bytes);
    case PgType::Integer:
      return unknown ? Match::Untyped : integer_match(type, kInteger.bytes);
    case PgType::BigInt:
      return unknown ? Match::Untyped : integer_match(type, kBigInteger.bytes);
    case PgType::Numeric:
      if (unknown) return Match::Untyped;
      if (type.is(K::Exact)) return Match::Exact;
      return type.is(K::Integer) ? Match::Implicit : Match::None;
    case PgType::Double:
      if (unknown) return Match::Untyped;
      if (type.is(K::Approximate)) return Match::Exact;
      return type.is(K::Integer) || type.is(K::Exact) ? Match::Implicit : Match::None;
    case PgType::Text:
      if (unknown) return Match::Untyped;
      if (!type.is(K::Text)) return Match::None;
      return type.padded ? Match::Implicit : Match::Exact;
    case PgType::PaddedChar:
      if (unknown) return Match::Untyped;
      return type.is(K::Text) && type.padded ? Match::Exact : Match::None;
    case PgType::Ordered:
      if (unknown) return Match::Untyped;
      return type.is_number() || type.is(K::Text) || type.is_temporal() ? Match::Exact : Match::None;
    case PgType::Polymorphic:
      return type.is(K::Unknown) ? Match::None : Match::Exact;
    case PgType::Common:
    case PgType::Any:
    case PgType::AnyAsText:
      return Match::Exact;
  }
  return Match::None;
}

TypeClass parameter_class(PgType parameter) {
  switch (parameter) {
    case PgType::SmallInt:
      return kSmallInteger;
    case PgType::Integer:
      return kInteger;
    case PgType::BigInt:
      return kBigInteger;
    case PgType::Numeric:
      return {K::Exact};
    default:
      return {K::Approximate};
  }
}

bool takes_arity(const Signature& signature, std::size_t arguments) {
  return signature.variadic ? arguments + 1 >= signature.count : arguments == signature.count;
}

Resolution resolve(std::span<const Signature> forms, std::span<const Operand> arguments) {
  Resolution resolution;
  int best_exact = -1;
  int best_preferred = -1;
  for (const Signature& signature : forms) {
    if (!takes_arity(signature, arguments.size())) continue;
    int exact = 0;
    int preferred = 0;
    bool fits = true;
    for (std::size_t at = 0; at < arguments.size() && fits; ++at) {
      const Parameter& parameter = *signature.at(at);
      const Match how = match(parameter.type, arguments[at]);
      if (how == Match::None) {
        if (resolution.refusing == nullptr) {
          resolution.refusing = &parameter;
          resolution.refused = at;
        }
        fits = false;
      }
      if (how == Match::Exact) ++exact;
      if ((how == Match::Implicit || how == Match::Untyped) && is_preferred(parameter.type)) ++preferred;
    }
    if (!fits) continue;
    if (exact > best_exact || (exact == best_exact && preferred > best_preferred)) {
      resolution.signature = &signature;
      best_exact = exact;
      best_preferred = preferred;
    }
  }
  return resolution;
}

}  // namespace qlint
