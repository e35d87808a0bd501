#pragma once

// Unicode character properties, answered by ICU for non-ASCII characters. The
// tests are inline: the scanners ask them for every character they cannot
// settle by ASCII alone.

#include <unicode/uchar.h>

namespace qsql {

// The White_Space property: ASCII blanks and line breaks, U+0085, U+00A0, U+1680,
// U+2000..U+200A, U+2028, U+2029, U+202F, U+205F, U+3000.
inline bool is_unicode_white_space(char32_t c) {
  if (c < 0x80) return c == ' ' || (c >= '\t' && c <= '\r');
  return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_WHITE_SPACE);
}

// The number categories Nd, Nl and No.
inline bool is_unicode_numeric(char32_t c) {
  if (c < 0x80) return c >= '0' && c <= '9';
  switch (u_charType(static_cast<UChar32>(c))) {
    case U_DECIMAL_DIGIT_NUMBER:
    case U_LETTER_NUMBER:
    case U_OTHER_NUMBER:
      return true;
    default:
      return false;
  }
}

// A letter or digit of any script: the Alphabetic property or a number category.
inline bool is_unicode_alphanumeric(char32_t c) {
  if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_ALPHABETIC) || is_unicode_numeric(c);
}

// The categories Cc and Cf: the control characters, and the format
// characters (bidirectional marks, embeddings and isolates, zero-width
// joiners, ...), which change how the text around them shows without
// showing themselves.
inline bool is_unicode_control_or_format(char32_t c) {
  const auto category = static_cast<UCharCategory>(u_charType(static_cast<UChar32>(c)));
  return category == U_CONTROL_CHAR || category == U_FORMAT_CHAR;
}

}  // namespace qsql
