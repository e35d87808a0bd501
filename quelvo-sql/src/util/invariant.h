#pragma once

#include <string_view>

namespace qsql {

// Ends the process with a message. Reserved for states that correct code never
// reaches; anything that input can cause is a failure value instead.
[[noreturn]] void invariant_violated(std::string_view message);

}  // namespace qsql
