#pragma once

// A source statement of the translation is known by the order in which its
// translation began, over both passes: a table that waits for the second
// pass begins after every statement of the first. Its chunks move when the
// passes' outputs are put in input order, and its line may be another's; its
// identity stays.

#include <cstdint>

namespace qlint {

enum class StatementId : std::uint32_t {};

}  // namespace qlint
