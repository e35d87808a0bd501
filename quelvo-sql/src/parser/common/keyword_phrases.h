#pragma once

// Keyword phrases that stand for values: tried in order, each phrase taken
// whole or not at all, so that a longer phrase is listed before its prefix.

#include <array>
#include <cstddef>
#include <optional>
#include <span>

#include "parser/parser.h"

namespace qsql {

template <class Value>
struct KeywordPhrase {
  std::array<Keyword, 5> words;
  std::size_t length;
  Value value;
};

template <class Value, class... Words>
constexpr KeywordPhrase<Value> phrase(Value value, Words... words) {
  static_assert(sizeof...(Words) >= 1 && sizeof...(Words) <= 5);
  return {{words...}, sizeof...(Words), value};
}

// The value of the first phrase that follows, taken; none takes nothing.
template <class Value, std::size_t Count>
std::optional<Value> parse_keyword_phrase(Parser& p,
                                          const std::array<KeywordPhrase<Value>, Count>& phrases) {
  for (const KeywordPhrase<Value>& candidate : phrases) {
    if (p.parse_keywords(std::span(candidate.words.data(), candidate.length))) {
      return candidate.value;
    }
  }
  return std::nullopt;
}

}  // namespace qsql
