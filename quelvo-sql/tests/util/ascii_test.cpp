#include "util/ascii.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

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

// A prefix is no match in either direction: "next" is not nextval, and a
// longer text is not read past the shorter one's end.
TEST(AsciiEqIgnoreCase, EqualOnlyAtTheSameLength) {
  struct Case {
    std::string_view a;
    std::string_view b;
    bool equal;
  };
  const Case cases[] = {
      {"Transaction_ISOLATION", "transaction_isolation", true},
      {"NEXTVAL", "nextval", true},
      {"nextval", "NextVal", true},
      {"", "", true},
      {"next", "nextval", false},
      {"n", "nextval", false},
      {"", "nextval", false},
      {"nextval", "next", false},
      {"nextvalue", "nextval", false},
      {"ä", "Ä", false},
      {"@[`{", "`{@[", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ascii_eq_ignore_case(c.a, c.b), c.equal) << c.a << " / " << c.b;
  }
}

}  // namespace
}  // namespace qsql
