/*
 * Turns a word into its Keyword and a Keyword back into its name, both over the sorted table
 * KEYWORD_TEXTS. The entry at index i belongs to the enum value i + 1, so table and enum must
 * change together. The compile-time checks guard the order and spelling that the binary search
 * relies on.
 */
#include "lexer/keywords.h"

#include <algorithm>

namespace qsql {
namespace {

constexpr std::size_t longest_keyword() {
  std::size_t longest = 0;
  for (std::string_view text : KEYWORD_TEXTS) longest = std::max(longest, text.size());
  return longest;
}

constexpr bool strictly_ascending() {
  for (std::size_t i = 1; i < KEYWORD_TEXTS.size(); ++i) {
    if (!(KEYWORD_TEXTS[i - 1] < KEYWORD_TEXTS[i])) return false;
  }
  return true;
}

// Lookup folds only a-z, so a table entry with a small letter could never match.
constexpr bool upper_case_only() {
  for (std::string_view text : KEYWORD_TEXTS) {
    for (char c : text) {
      if (c >= 'a' && c <= 'z') return false;
    }
  }
  return true;
}

static_assert(KEYWORD_COUNT == 1097, "the keyword table is incomplete");
static_assert(KEYWORD_TEXTS.front() == "ABORT" && KEYWORD_TEXTS.back() == "ZSTD");
static_assert(strictly_ascending(), "the keyword table must be sorted and free of duplicates");
static_assert(upper_case_only(), "keyword spellings are upper case");

constexpr std::size_t kLongestKeyword = longest_keyword();

// The table range of the keywords with each initial byte, so that a lookup
// searches a few dozen entries instead of all of them.
struct InitialRanges {
  std::array<std::uint16_t, 257> begin{};
};

// Keywords with initial b fill the half-open range from begin[b] to begin[b + 1], which is empty
// when there are none; entry 256 closes the range of byte 255. The index i only moves forward, so
// an entry out of order would stop it short of KEYWORD_COUNT.
constexpr InitialRanges initial_ranges() {
  InitialRanges ranges;
  std::size_t i = 0;
  for (std::size_t initial = 0; initial < 256; ++initial) {
    ranges.begin[initial] = static_cast<std::uint16_t>(i);
    while (i < KEYWORD_TEXTS.size() && static_cast<unsigned char>(KEYWORD_TEXTS[i][0]) == initial) {
      ++i;
    }
  }
  ranges.begin[256] = static_cast<std::uint16_t>(i);
  return ranges;
}

constexpr InitialRanges kInitialRanges = initial_ranges();
static_assert(kInitialRanges.begin[256] == KEYWORD_COUNT);

}  // namespace

Keyword lookup_keyword(std::string_view word, std::optional<char> quote_style) {
  // The length test also protects the fixed buffer below, which is filled without further checks.
  if (quote_style || word.empty() || word.size() > kLongestKeyword) return Keyword::NoKeyword;
  char folded[kLongestKeyword];
  for (std::size_t i = 0; i < word.size(); ++i) {
    char c = word[i];
    folded[i] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - ('a' - 'A')) : c;
  }
  std::string_view key(folded, word.size());
  // Where char is signed, a byte from 0x80 up would otherwise become a negative index.
  auto initial = static_cast<unsigned char>(folded[0]);
  auto first = KEYWORD_TEXTS.begin() + kInitialRanges.begin[initial];
  auto last = KEYWORD_TEXTS.begin() + kInitialRanges.begin[initial + 1];
  auto found = std::lower_bound(first, last, key);
  // lower_bound gives the first entry not below the key, which may be another word: ABOR lands on
  // ABORT.
  if (found == last || *found != key) return Keyword::NoKeyword;
  return static_cast<Keyword>(found - KEYWORD_TEXTS.begin() + 1);
}

std::string_view keyword_name(Keyword keyword) {
  if (keyword == Keyword::NoKeyword) return "NoKeyword";
  // Answered before the table is read, so the name has an underscore whatever the table spells.
  if (keyword == Keyword::END_EXEC) return "END_EXEC";
  return KEYWORD_TEXTS[static_cast<std::size_t>(keyword) - 1];
}

}  // namespace qsql
