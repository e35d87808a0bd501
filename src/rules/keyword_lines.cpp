#include "rules/keyword_lines.h"

#include <unicode/ucasemap.h>

#include <algorithm>
#include <memory>

#include "util/ascii.h"
#include "util/byte_words.h"
#include "util/line_ends.h"

namespace qlint {

namespace {

bool is_ascii(std::string_view text) {
  std::size_t at = 0;
  for (; text.size() - at >= qsql::BYTE_WORD_SIZE; at += qsql::BYTE_WORD_SIZE) {
    if (qsql::has_non_ascii(qsql::byte_word_at(text, at))) return false;
  }
  return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(at), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Full Unicode lower-casing; ASCII text takes the short way.
std::string unicode_lower(std::string_view text) {
  if (is_ascii(text)) return qsql::ascii_lower(text);
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UCaseMap, decltype(&ucasemap_close)> map(ucasemap_open("", 0, &status), ucasemap_close);
  std::string lowered(text.size() * 3 + 4, '\0');
  const int32_t length = ucasemap_utf8ToLower(map.get(), lowered.data(), static_cast<int32_t>(lowered.size()),
                                              text.data(), static_cast<int32_t>(text.size()), &status);
  if (U_FAILURE(status)) return qsql::ascii_lower(text);
  lowered.resize(static_cast<std::size_t>(length));
  return lowered;
}

bool is_word_character(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool stands_as_word(std::string_view haystack, std::size_t at, std::size_t length) {
  const std::size_t after = at + length;
  return (at == 0 || !is_word_character(haystack[at - 1])) &&
         (after == haystack.size() || !is_word_character(haystack[after]));
}

std::optional<std::uint64_t> search_line(std::string_view haystack, std::string_view lowered_keyword) {
  if (lowered_keyword.empty()) return std::nullopt;
  for (std::size_t at = haystack.find(lowered_keyword); at != std::string_view::npos;
       at = haystack.find(lowered_keyword, at + 1)) {
    if (stands_as_word(haystack, at, lowered_keyword.size())) return 1 + qsql::line_feeds_between(haystack, 0, at);
  }
  return std::nullopt;
}

// Indexing the words of a text costs about as much as this many searches of
// it once it is long (a search passes over its bytes, the index hashes and
// stores every word), and more than that when it is short.
constexpr std::size_t SEARCHES_BEFORE_INDEX = 32;

// The lines numbered among `bytes`.
std::uint64_t line_ends_in(std::string_view bytes) { return qsql::line_feeds_between(bytes, 0, bytes.size()); }

}  // namespace

std::optional<std::uint64_t> keyword_line(std::string_view text, std::string_view keyword) {
  return search_line(unicode_lower(text), unicode_lower(keyword));
}

KeywordLines::KeywordLines(std::string_view text) : text_(text) {}

std::optional<std::uint64_t> KeywordLines::line(std::string_view keyword) {
  std::string lowered_keyword = unicode_lower(keyword);
  if (!lowered_) lowered_ = unicode_lower(text_);
  if (searches_ < SEARCHES_BEFORE_INDEX) {
    ++searches_;
    return search_line(*lowered_, lowered_keyword);
  }
  if (const auto known = answers_.find(lowered_keyword); known != answers_.end()) return known->second;
  if (!indexed_) index_words();
  const std::optional<std::uint64_t> answer = line_in_index(lowered_keyword);
  answers_.emplace(std::move(lowered_keyword), answer);
  return answer;
}

void KeywordLines::index_words() {
  const std::string_view haystack = *lowered_;
  std::uint64_t line = 1;
  std::size_t counted_to = 0;
  for (std::size_t at = 0; at < haystack.size();) {
    if (!is_word_character(haystack[at])) {
      ++at;
      continue;
    }
    std::size_t end = at;
    while (end < haystack.size() && is_word_character(haystack[end])) ++end;
    line += line_ends_in(haystack.substr(counted_to, at - counted_to));
    counted_to = at;
    words_[haystack.substr(at, end - at)].push_back(WordAt{at, line});
    at = end;
  }
  indexed_ = true;
}

// A word-bounded occurrence of the keyword holds each whole word of the
// keyword as a whole word of the text, at the same distance from its start:
// only the places of the keyword's rarest word are tried, in text order.
std::optional<std::uint64_t> KeywordLines::line_in_index(std::string_view lowered_keyword) const {
  const std::string_view haystack = *lowered_;
  const std::vector<WordAt>* places = nullptr;
  std::size_t offset = 0;
  for (std::size_t start = 0; start < lowered_keyword.size();) {
    if (!is_word_character(lowered_keyword[start])) {
      ++start;
      continue;
    }
    std::size_t end = start;
    while (end < lowered_keyword.size() && is_word_character(lowered_keyword[end])) ++end;
    const auto found = words_.find(lowered_keyword.substr(start, end - start));
    if (found == words_.end()) return std::nullopt;
    if (places == nullptr || found->second.size() < places->size()) {
      places = &found->second;
      offset = start;
    }
    start = end;
  }
  if (places == nullptr) return search_line(haystack, lowered_keyword);
  for (const WordAt& word : *places) {
    if (word.at < offset) continue;
    const std::size_t at = word.at - offset;
    if (haystack.compare(at, lowered_keyword.size(), lowered_keyword) != 0) continue;
    if (!stands_as_word(haystack, at, lowered_keyword.size())) continue;
    return word.line - line_ends_in(haystack.substr(at, offset));
  }
  return std::nullopt;
}

}  // namespace qlint
