#pragma once

#include <string>
#include <string_view>

namespace qlint {

// U+FFFD, what an ill-formed sequence is shown as.
inline constexpr std::string_view REPLACEMENT_CHARACTER = "\xEF\xBF\xBD";

bool is_valid_utf8(std::string_view bytes);

// The byte offset of the first ill-formed sequence, or the size of the text
// when there is none.
std::size_t first_invalid_utf8(std::string_view bytes);

// Replaces each ill-formed sequence (its maximal subpart) with U+FFFD, so that
// paths of any bytes can be shown and serialized.
std::string to_utf8_lossy(std::string_view bytes);

// The text without the Unicode white space at either end.
std::string_view trim_white_space(std::string_view text);
inline bool is_blank(std::string_view text) { return trim_white_space(text).empty(); }

}  // namespace qlint
