#pragma once

// Whether a string is JSON text, as PostgreSQL's json type reads it.

#include <string_view>

namespace qlint {

// True when `text` is one JSON value, blanks around it allowed.
bool is_json_text(std::string_view text);

}  // namespace qlint
