/*
 * Checks and repairs UTF-8 with ICU's U8_NEXT, which both functions use to step through the bytes.
 */
#include "utf8.h"

#include <unicode/utf8.h>

namespace qlint {

namespace {

const std::string_view REPLACEMENT_CHARACTER = "\xEF\xBF\xBD";

}  // namespace

bool is_valid_utf8(std::string_view bytes) {
  const auto* s = reinterpret_cast<const std::uint8_t*>(bytes.data());
  const std::size_t length = bytes.size();
  std::size_t i = 0;
  while (i < length) {
    if (s[i] < 0x80) {
      ++i;
      continue;
    }
    UChar32 c;
    // Moves `i` past the sequence and makes `c` negative when it is ill-formed.
    U8_NEXT(s, i, length, c);
    if (c < 0) return false;
  }
  return true;
}

std::string to_utf8_lossy(std::string_view bytes) {
  const auto* s = reinterpret_cast<const std::uint8_t*>(bytes.data());
  const std::size_t length = bytes.size();
  std::string out;
  out.reserve(length);
  std::size_t i = 0;
  while (i < length) {
    // U8_NEXT moves `i`, so the character's start is kept for copying its bytes unchanged.
    const std::size_t start = i;
    UChar32 c;
    U8_NEXT(s, i, length, c);
    if (c < 0) {
      out += REPLACEMENT_CHARACTER;
    } else {
      out.append(bytes.substr(start, i - start));
    }
  }
  return out;
}

}  // namespace qlint
