// The UTF-8 check that every input passes before it is read takes runs of
// ASCII several bytes at a time; a bad byte is found wherever it falls in such
// a run, and a good character after one is not taken for a bad one.
#include "text/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace qlint {
namespace {

TEST(FirstInvalidUtf8, FindsABadSequenceAfterAnyLengthOfAscii) {
  for (const std::string bad : {"\xff", "\x80", "\xc0\xaf", "\xed\xa0\x80", "\xe2\x82"}) {
    for (std::size_t ascii = 0; ascii <= 40; ++ascii) {
      for (std::size_t after : {0, 1, 7, 8, 9, 23, 31, 40}) {
        const std::string text = std::string(ascii, 'a') + bad + std::string(after, 'b');
        EXPECT_EQ(first_invalid_utf8(text), ascii) << ascii << " ASCII bytes, " << after << " after";
      }
    }
  }
}

TEST(FirstInvalidUtf8, TakesWellFormedCharactersBetweenAsciiRuns) {
  for (std::size_t ascii = 0; ascii <= 40; ++ascii) {
    const std::string run(ascii, 'x');
    const std::string text = run + "\xc3\xa9" + run + "\xe2\x82\xac" + run + "\xf0\x9f\x98\x80" + run;
    EXPECT_EQ(first_invalid_utf8(text), text.size()) << ascii;
    EXPECT_EQ(first_invalid_utf8(text + "\xc3"), text.size()) << ascii;
  }
  EXPECT_EQ(first_invalid_utf8(""), 0u);
  EXPECT_EQ(first_invalid_utf8(std::string("a\0b", 3)), 3u);
}

}  // namespace
}  // namespace qlint
