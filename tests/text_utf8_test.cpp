// The UTF-8 check that every input passes before it is read takes runs of
// ASCII several bytes at a time; a bad byte is found wherever it falls in such
// a run, and a good character after one is not taken for a bad one.
#include "text/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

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

// Paths and other texts that were never checked are shown with one
// replacement for each ill-formed piece: a character cut short is one piece,
// a lone continuation byte, an overlong form's or a surrogate's bytes one each.
TEST(ToUtf8Lossy, ReplacesEachIllFormedPieceOnce) {
  struct Case {
    std::string_view bytes;
    std::string_view shown;
  };
  const Case cases[] = {
      {"plain \xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80", "plain \xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80"},
      {"a\xe2\x82" "b", "a\uFFFD" "b"},
      {"a\xf0\x9f\x98", "a\uFFFD"},
      {"\x80\xbf", "\uFFFD\uFFFD"},
      {"\xc0\xaf", "\uFFFD\uFFFD"},
      {"\xed\xa0\x80", "\uFFFD\uFFFD\uFFFD"},
      {"\xf4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"\xe0\xa0\xf5", "\uFFFD\uFFFD"},
      {"\xef\xbf\xbd", "\uFFFD"},
  };
  for (const Case& c : cases) EXPECT_EQ(to_utf8_lossy(c.bytes), c.shown) << c.bytes;
}

}  // namespace
}  // namespace qlint
