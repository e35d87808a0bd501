#pragma once

#include <string_view>

#include "chunks/shared_text.h"

namespace qlint {

// One line: whitespace runs collapsed to one blank, cut after 80 characters
// with "…"; passwords and secret values masked.
SharedText preview_statement(std::string_view statement);

}  // namespace qlint
