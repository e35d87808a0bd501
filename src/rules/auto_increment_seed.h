#pragma once

// The seed a MySQL table's AUTO_INCREMENT=N option gives its identity column,
// as the translation reads it and its finding reports it.

#include <cstdint>

namespace qlint {

// The table's AUTO_INCREMENT=N: absent, a usable 64-bit value, or a number
// that is not one.
struct AutoIncrementSeed {
  enum class Kind : std::uint8_t { None, Seed, Unusable };
  Kind kind = Kind::None;
  std::int64_t value = 0;
};

}  // namespace qlint
