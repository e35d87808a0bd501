#include "dialect/keywords.h"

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

// Only a-z fold; every other byte is compared as written.
constexpr char fold(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - ('a' - 'A')) : c; }

// Words are hashed while they are folded, in one pass over the word.
constexpr std::uint32_t kHashSeed = 2166136261u;
constexpr std::uint32_t hash_step(std::uint32_t hash, char folded) {
  return (hash ^ static_cast<unsigned char>(folded)) * 16777619u;
}

// Every word of a dump is looked up, and most are names, not keywords: an
// open-addressing table at a quarter full answers a name after one or two
// probes and no comparison, where a binary search compared several entries.
constexpr std::size_t kSlotCount = 4096;
static_assert(kSlotCount >= 3 * KEYWORD_COUNT, "the keyword table must stay sparse");

struct HashedKeywords {
  // A keyword's value, or 0 for an empty slot.
  std::array<std::uint16_t, kSlotCount> slots{};
  std::size_t longest_probe = 0;
};

constexpr HashedKeywords hashed_keywords() {
  HashedKeywords table;
  for (std::size_t i = 0; i < KEYWORD_TEXTS.size(); ++i) {
    std::uint32_t hash = kHashSeed;
    for (char c : KEYWORD_TEXTS[i]) hash = hash_step(hash, c);
    std::size_t probe = 1;
    std::size_t slot = hash % kSlotCount;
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

}  // namespace

Keyword lookup_keyword(std::string_view word, std::optional<char> quote_style) {
  if (quote_style || word.empty() || word.size() > kLongestKeyword) return Keyword::NoKeyword;
  char folded[kLongestKeyword];
  std::uint32_t hash = kHashSeed;
  for (std::size_t i = 0; i < word.size(); ++i) {
    folded[i] = fold(word[i]);
    hash = hash_step(hash, folded[i]);
  }
  const std::string_view key(folded, word.size());
  for (std::size_t slot = hash % kSlotCount;; slot = (slot + 1) % kSlotCount) {
    const std::uint16_t value = kHashedKeywords.slots[slot];
    if (value == 0) return Keyword::NoKeyword;
    if (KEYWORD_TEXTS[value - 1] == key) return static_cast<Keyword>(value);
  }
}

std::string_view keyword_name(Keyword keyword) {
  if (keyword == Keyword::NoKeyword) return "NoKeyword";
  if (keyword == Keyword::END_EXEC) return "END_EXEC";
  return KEYWORD_TEXTS[static_cast<std::size_t>(keyword) - 1];
}

}  // namespace qsql
