#include "dialect/keywords.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "util/byte_words.h"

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

// Every word of a dump is looked up, and most are names, not keywords. A word
// is folded and hashed eight bytes at a time and compared with a keyword as a
// few 64-bit words; the keywords are held packed the same way.
constexpr std::size_t kPackedWords = (kLongestKeyword + 7) / 8;
using PackedText = std::array<std::uint64_t, kPackedWords>;

struct PackedKeyword {
  PackedText words{};
  std::size_t length = 0;
};

// Byte i of a text is bits 8i to 8i+7 of word i / 8, whatever the machine's
// byte order; bytes past the end are 0.
constexpr PackedKeyword packed(std::string_view text) {
  PackedKeyword keyword;
  keyword.length = text.size();
  for (std::size_t i = 0; i < text.size(); ++i) {
    keyword.words[i / 8] |= std::uint64_t{static_cast<unsigned char>(text[i])} << (8 * (i % 8));
  }
  return keyword;
}

// Only a-z fold, eight bytes at once; every other byte, those of multi-byte
// characters too, is compared as written.
constexpr std::uint64_t folded(std::uint64_t word) { return word ^ (bytes_between(word, 'a', 'z') >> 2); }

constexpr std::uint64_t hash_words(const PackedText& words, std::size_t length) {
  std::uint64_t hash = length;
  for (std::size_t i = 0; i < (length + 7) / 8; ++i) hash = (hash ^ words[i]) * 0x9E3779B97F4A7C15u;
  return hash;
}

// An open-addressing table at a quarter full answers a name after one or two
// probes, mostly on an empty slot.
constexpr std::size_t kSlotBits = 12;
constexpr std::size_t kSlotCount = std::size_t{1} << kSlotBits;
static_assert(kSlotCount >= 3 * KEYWORD_COUNT, "the keyword table must stay sparse");

constexpr std::size_t first_slot(std::uint64_t hash) { return hash >> (64 - kSlotBits); }

struct HashedKeywords {
  std::array<PackedKeyword, KEYWORD_COUNT> keywords{};
  // A keyword's value, or 0 for an empty slot.
  std::array<std::uint16_t, kSlotCount> slots{};
  std::size_t longest_probe = 0;
};

constexpr HashedKeywords hashed_keywords() {
  HashedKeywords table;
  for (std::size_t i = 0; i < KEYWORD_TEXTS.size(); ++i) {
    const PackedKeyword keyword = packed(KEYWORD_TEXTS[i]);
    table.keywords[i] = keyword;
    std::size_t probe = 1;
    std::size_t slot = first_slot(hash_words(keyword.words, keyword.length));
    while (table.slots[slot] != 0) {
      slot = (slot + 1) % kSlotCount;
      ++probe;
    }
    table.slots[slot] = static_cast<std::uint16_t>(i + 1);
    table.longest_probe = std::max(table.longest_probe, probe);
  }
  return table;
}

constexpr HashedKeywords kHashedKeywords = hashed_keywords();
static_assert(kHashedKeywords.longest_probe <= 8, "the keyword hash clusters: change it");

template <class Unsigned>
Unsigned load(const char* bytes) {
  Unsigned word;
  std::memcpy(&word, bytes, sizeof word);
  if constexpr (std::endian::native == std::endian::big) {
    if constexpr (sizeof word == 8) word = __builtin_bswap64(word);
    if constexpr (sizeof word == 4) word = __builtin_bswap32(word);
  }
  return word;
}

// A word of one to seven bytes packed without reading past its end: two reads
// that overlap, or for the shortest its first, middle and last bytes.
std::uint64_t packed_short(std::string_view word) {
  const std::size_t length = word.size();
  if (length >= 4) {
    const std::uint64_t low = load<std::uint32_t>(word.data());
    const std::uint64_t high = load<std::uint32_t>(word.data() + length - 4);
    return low | (high << (8 * (length - 4)));
  }
  const auto byte = [&](std::size_t i) { return std::uint64_t{static_cast<unsigned char>(word[i])} << (8 * i); };
  return byte(0) | byte(length / 2) | byte(length - 1);
}

// The word's bytes packed as the keywords are, folded. The last eight bytes of
// a word of eight or more are read at once and shifted down to those not read
// yet.
PackedText packed_folded(std::string_view word) {
  PackedText words{};
  const std::size_t length = word.size();
  if (length < 8) {
    words[0] = folded(packed_short(word));
    return words;
  }
  const std::size_t whole = length / 8;
  for (std::size_t i = 0; i < whole; ++i) words[i] = folded(load<std::uint64_t>(word.data() + 8 * i));
  if (const std::size_t rest = length % 8; rest != 0) {
    words[whole] = folded(load<std::uint64_t>(word.data() + length - 8) >> (8 * (8 - rest)));
  }
  return words;
}

}  // namespace

Keyword lookup_keyword(std::string_view word, std::optional<char> quote_style) {
  if (quote_style || word.empty() || word.size() > kLongestKeyword) return Keyword::NoKeyword;
  const PackedText words = packed_folded(word);
  const std::size_t word_count = (word.size() + 7) / 8;
  for (std::size_t slot = first_slot(hash_words(words, word.size()));; slot = (slot + 1) % kSlotCount) {
    const std::uint16_t value = kHashedKeywords.slots[slot];
    if (value == 0) return Keyword::NoKeyword;
    const PackedKeyword& keyword = kHashedKeywords.keywords[value - 1];
    if (keyword.length != word.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < word_count; ++i) same = same && keyword.words[i] == words[i];
    if (same) return static_cast<Keyword>(value);
  }
}

std::string_view keyword_name(Keyword keyword) {
  if (keyword == Keyword::NoKeyword) return "NoKeyword";
  if (keyword == Keyword::END_EXEC) return "END_EXEC";
  return KEYWORD_TEXTS[static_cast<std::size_t>(keyword) - 1];
}

}  // namespace qsql
