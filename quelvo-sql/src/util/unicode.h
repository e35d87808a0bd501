#pragma once

#include <string>

namespace qsql {

// Unicode character properties, answered by ICU for non-ASCII characters.

// The White_Space property: ASCII blanks and line breaks, U+0085, U+00A0, U+1680,
// U+2000..U+200A, U+2028, U+2029, U+202F, U+205F, U+3000.
bool is_unicode_white_space(char32_t c);
// A letter or digit of any script: the Alphabetic property or a number category.
bool is_unicode_alphanumeric(char32_t c);
// The number categories Nd, Nl and No.
bool is_unicode_numeric(char32_t c);

// Appends the UTF-8 encoding of one Unicode scalar value.
void append_utf8(std::string& out, char32_t c);

}  // namespace qsql
