#include "util/ascii.h"

#include <gtest/gtest.h>

#include <string>

namespace qsql {
namespace {

// Every byte value, at every place of a text long enough to be lowered a word
// at a time and to leave a tail: only A-Z change, the bytes beside them ("@",
// "[", "`", "{") and those of multi-byte characters stay as they are.
TEST(AsciiLower, LowersOnlyCapitalsWhereverTheyStand) {
  for (int value = 0; value < 256; ++value) {
    const char byte = static_cast<char>(value);
    const char expected = value >= 'A' && value <= 'Z' ? static_cast<char>(value - 'A' + 'a') : byte;
    for (std::size_t at = 0; at < 19; ++at) {
      std::string text(19, 'Q');
      text[at] = byte;
      std::string lowered(19, 'q');
      lowered[at] = expected;
      EXPECT_EQ(ascii_lower(text), lowered) << "byte " << value << " at " << at;
    }
  }
}

TEST(AsciiLower, KeepsMultiByteCharactersAndShortTexts) {
  EXPECT_EQ(ascii_lower(""), "");
  EXPECT_EQ(ascii_lower("A"), "a");
  EXPECT_EQ(ascii_lower("ÄÖÜ Straße ABC"), "ÄÖÜ straße abc");
  EXPECT_EQ(ascii_lower("\xC3\x80\xC3\x9A" "ABCDEFGH"), "\xC3\x80\xC3\x9A" "abcdefgh");
}

}  // namespace
}  // namespace qsql
