#pragma once
// The kind of WAITFOR.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace qsql {

// Whether WAITFOR waits for a span of time or until a time of day.
enum class WaitForType : std::uint8_t { Delay, Time };
inline constexpr auto kWaitForTypeTexts = std::to_array<std::string_view>({"DELAY", "TIME"});
static_assert(kWaitForTypeTexts.size() == static_cast<std::size_t>(WaitForType::Time) + 1);
constexpr std::string_view to_sql(WaitForType value) {
  return kWaitForTypeTexts[static_cast<std::size_t>(value)];
}

}  // namespace qsql
