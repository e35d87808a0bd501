#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace qsql {

// RESTRICT or CASCADE after a DROP of a dependent object.
enum class DropBehavior : std::uint8_t { Restrict, Cascade };

inline constexpr auto kDropBehaviorTexts = std::to_array<std::string_view>({"RESTRICT", "CASCADE"});
static_assert(kDropBehaviorTexts.size() == static_cast<std::size_t>(DropBehavior::Cascade) + 1);
constexpr std::string_view to_sql(DropBehavior value) {
  return kDropBehaviorTexts[static_cast<std::size_t>(value)];
}

}  // namespace qsql
