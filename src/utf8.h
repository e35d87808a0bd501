#pragma once

#include <string>
#include <string_view>

namespace qlint {

bool is_valid_utf8(std::string_view bytes);

// Replaces each ill-formed sequence (its maximal subpart) with U+FFFD, so that
// paths of any bytes can be shown and serialized.
std::string to_utf8_lossy(std::string_view bytes);

}  // namespace qlint
