/*
 * Chooses among the forms of an overloaded function the one PostgreSQL would call for the given
 * operands. Each argument is graded against each parameter as exact, implicit cast, untyped or no
 * match; forms with a misfit drop out, and the rest are narrowed in rounds until one is left or
 * the call is ambiguous. The grading and the rounds depend on each other: an untyped argument
 * earns no points for a concrete parameter type, so it is settled by category at the end.
 */
#include "mysql/signature_resolution.h"

#include <algorithm>
#include <vector>

namespace qlint {

namespace {

using K = TypeClassKind;

// An integer's width as PostgreSQL's type says: 2, 4 or 8 bytes.
std::uint8_t integer_width(const TypeClass& integer) {
  // Sizes between PostgreSQL's widths round up: a 3-byte integer counts as 4 bytes, and anything
  // above 4 as 8.
  if (integer.bytes <= kSmallInteger.bytes) return kSmallInteger.bytes;
  return integer.bytes <= kInteger.bytes ? kInteger.bytes : kBigInteger.bytes;
}

// Integers widen implicitly but never narrow: a 4-byte argument is exact for width 4, implicit for
// 8 and no match for 2.
Match integer_match(const TypeClass& argument, std::uint8_t width) {
  if (!argument.is(K::Integer)) return Match::None;
  const std::uint8_t own = integer_width(argument);
  if (own == width) return Match::Exact;
  return own < width ? Match::Implicit : Match::None;
}

// The preferred type of its category, which PostgreSQL picks where several
// forms take an argument by a cast.
bool is_preferred(PgType parameter) { return parameter == PgType::Double || parameter == PgType::Text; }

// The categories of PostgreSQL's types, among which an argument of no type
// is given one: a value of any type (a polymorphic parameter) is a category
// of its own.
enum class Category : std::uint8_t { Number, Text, Other, AnyType };

Category category(PgType parameter) {
  if (is_number_parameter(parameter)) return Category::Number;
  switch (parameter) {
    case PgType::Text:
    case PgType::PaddedChar:
      return Category::Text;
    case PgType::OtherCategory:
      return Category::Other;
    default:
      return Category::AnyType;
  }
}

}  // namespace

// Grades one argument against one parameter type. The number types cast one way only, from integer
// to exact to approximate, so an approximate value fits no Numeric parameter.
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
      // A padded value reaches a Text parameter only by a cast, so a PaddedChar form beats a Text
      // form for it.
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
    case PgType::OtherCategory:
      return unknown ? Match::Untyped : Match::None;
  }
  return Match::None;
}

// Meant for number parameters: every type not listed, Text included, comes out as approximate.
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

// For a variadic form, count is the least number of arguments; for any other it is the exact
// number.
bool takes_arity(const Signature& signature, std::size_t arguments) {
  return signature.variadic ? arguments >= signature.count : arguments == signature.count;
}

// The signature in the result points into `forms`, so the caller's array has to outlive it.
Resolution resolve(std::span<const Signature> forms, std::span<const Operand> arguments) {
  Resolution resolution;
  struct Candidate {
    const Signature* form;
    int exact;
    int preferred;
  };
  std::vector<Candidate> candidates;
  for (const Signature& signature : forms) {
    // This check has to come first, since the parameter looked up below is dereferenced without a
    // null test.
    if (!takes_arity(signature, arguments.size())) continue;
    Candidate candidate{&signature, 0, 0};
    bool fits = true;
    for (std::size_t at = 0; at < arguments.size() && fits; ++at) {
      const Parameter& parameter = *signature.at(at);
      const Match how = match(parameter.type, arguments[at]);
      if (how == Match::None) {
        // Only the first misfit met is kept, in the order of the forms, and it stays set even when
        // a later form fits.
        if (resolution.refusing == nullptr) {
          resolution.refusing = &parameter;
          resolution.refused = at;
        }
        fits = false;
      }
      if (how == Match::Exact) ++candidate.exact;
      if (how == Match::Implicit && is_preferred(parameter.type)) ++candidate.preferred;
    }
    if (fits) candidates.push_back(candidate);
  }
  // The forms with the most arguments taken as they are, then with the most
  // cast to the preferred type of their category.
  const auto keep_most = [&](int Candidate::*count) {
    // Starting below zero keeps this harmless when no form is left.
    int most = -1;
    for (const Candidate& candidate : candidates) most = std::max(most, candidate.*count);
    std::erase_if(candidates, [&](const Candidate& candidate) { return candidate.*count < most; });
  };
  // Exact matches are weighed before preferred casts. For an integer argument against Numeric and
  // Double forms, neither is exact, but Double is preferred and wins by 1 to 0.
  keep_most(&Candidate::exact);
  keep_most(&Candidate::preferred);
  // An argument of no type takes the category the forms left share, text
  // where any takes text, and that category's preferred type where any
  // takes it; forms of several other categories leave PostgreSQL no choice.
  for (std::size_t at = 0; at < arguments.size() && candidates.size() > 1; ++at) {
    if (!arguments[at].untyped()) continue;
    const auto category_at = [at](const Candidate& candidate) { return category(candidate.form->at(at)->type); };
    const auto text = std::find_if(candidates.begin(), candidates.end(),
                                   [&](const Candidate& candidate) { return category_at(candidate) == Category::Text; });
    const Category shared = text != candidates.end() ? Category::Text : category_at(candidates.front());
    if (text == candidates.end() &&
        std::any_of(candidates.begin(), candidates.end(),
                    [&](const Candidate& candidate) { return category_at(candidate) != shared; })) {
      // The forms still left stay as they are, so the call is reported ambiguous and later
      // arguments are not looked at.
      break;
    }
    std::erase_if(candidates, [&](const Candidate& candidate) { return category_at(candidate) != shared; });
    // An untyped argument facing Numeric and Double keeps Double. Facing Integer and BigInt,
    // neither of them preferred, it keeps both, and a later argument has to decide.
    if (std::any_of(candidates.begin(), candidates.end(), [at](const Candidate& candidate) {
          return is_preferred(candidate.form->at(at)->type);
        })) {
      std::erase_if(candidates, [at](const Candidate& candidate) { return !is_preferred(candidate.form->at(at)->type); });
    }
  }
  if (candidates.size() == 1) resolution.signature = candidates.front().form;
  resolution.ambiguous = candidates.size() > 1;
  return resolution;
}

}  // namespace qlint
