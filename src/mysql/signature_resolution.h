#pragma once

// A call or an operator resolved as PostgreSQL resolves it among the
// signatures it declares: exact matches first, then implicit casts, a string
// written out or a bare NULL taking any parameter's type, and the preferred
// type of a category (DOUBLE PRECISION, TEXT) where several fit. A
// function's row and an operator's row are resolved alike.

#include <cstddef>
#include <cstdint>
#include <span>

#include "mysql/expression_catalogue.h"
#include "mysql/function_catalogue.h"

namespace qlint {

// How PostgreSQL takes an argument for a parameter: as its own type, by an
// implicit cast, as a string written out or a NULL that takes the
// parameter's type, or not at all.
enum class Match : std::uint8_t { None, Exact, Implicit, Untyped };

Match match(PgType parameter, const Operand& argument);

// The class of a number parameter's own type.
TypeClass parameter_class(PgType parameter);

// Whether a signature takes that many arguments.
bool takes_arity(const Signature& signature, std::size_t arguments);

struct Resolution {
  // The signature the arguments resolve to; null where none fits.
  const Signature* signature = nullptr;
  // The parameter of the first form of their number that refused an
  // argument, and the argument's place (from 0); null where no form of
  // their number refused one.
  const Parameter* refusing = nullptr;
  std::size_t refused = 0;
  // Several forms take the arguments alike (arguments of no type, which
  // forms of several categories or of no preferred type take): PostgreSQL
  // refuses the call as not unique.
  bool ambiguous = false;
};

// The signature among `forms` the arguments resolve to: the one that takes
// the most of them as they are, then the most by a cast to the preferred
// type of their category, then the one whose category an argument of no
// type takes (text before any other, and that category's preferred type);
// none where several remain.
Resolution resolve(std::span<const Signature> forms, std::span<const Operand> arguments);

}  // namespace qlint
