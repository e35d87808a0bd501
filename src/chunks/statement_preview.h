#pragma once

#include <string>
#include <string_view>

namespace qlint {

// One line: whitespace runs collapsed to one blank, cut after 80 characters
// with "…"; passwords and secret values masked.
std::string preview_statement(std::string_view statement);

}  // namespace qlint
