#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace qsql {

// A comment is a hint when a "+" follows nothing but ASCII letters and digits:
// those are the hint's prefix, and what follows the "+" is its text.
std::optional<std::pair<std::string, std::string>> split_optimizer_hint_comment(
    std::string_view comment);

}  // namespace qsql
