/*
 * Checks, repairs and trims UTF-8 text with the shared decoder. Validation and repair refuse the
 * same sequences because both ask refused_utf8, so a text that passes the first comes out of the
 * second unchanged.
 */
#include "text/utf8.h"

#include "util/byte_words.h"
#include "util/unicode.h"
#include "util/utf8.h"

namespace qlint {

bool is_valid_utf8(std::string_view bytes) { return first_invalid_utf8(bytes) == bytes.size(); }

std::size_t first_invalid_utf8(std::string_view bytes) {
  const auto* s = reinterpret_cast<const std::uint8_t*>(bytes.data());
  const std::size_t length = bytes.size();
  std::size_t i = 0;
  while (i < length) {
    // Every input is checked whole before it is read, and dumps are mostly
    // ASCII: four words without a high bit are taken at once, then one.
    while (length - i >= 4 * qsql::BYTE_WORD_SIZE &&
           !qsql::has_non_ascii(qsql::byte_word_at(bytes, i) | qsql::byte_word_at(bytes, i + qsql::BYTE_WORD_SIZE) |
                                qsql::byte_word_at(bytes, i + 2 * qsql::BYTE_WORD_SIZE) |
                                qsql::byte_word_at(bytes, i + 3 * qsql::BYTE_WORD_SIZE))) {
      i += 4 * qsql::BYTE_WORD_SIZE;
    }
    while (length - i >= qsql::BYTE_WORD_SIZE && !qsql::has_non_ascii(qsql::byte_word_at(bytes, i))) {
      i += qsql::BYTE_WORD_SIZE;
    }
    // The word loops may have reached the end, where s[i] would be out of bounds.
    if (i == length) break;
    // Takes ASCII bytes one at a time, either in a tail shorter than a word or before a non-ASCII
    // byte in the same word.
    if (s[i] < 0x80) {
      ++i;
      continue;
    }
    std::size_t character_length = 0;
    const char32_t c = qsql::decode_utf8(bytes, i, character_length);
    if (qsql::refused_utf8(c, character_length, bytes[i])) return i;
    i += character_length;
  }
  return length;
}

std::string to_utf8_lossy(std::string_view bytes) {
  std::string out;
  // A first guess: a refused single byte becomes three, so the result can outgrow it.
  out.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    std::size_t length = 0;
    const char32_t c = qsql::decode_utf8(bytes, i, length);
    if (qsql::refused_utf8(c, length, bytes[i])) {
      out += REPLACEMENT_CHARACTER;
      i += qsql::refused_utf8_length(bytes, i);
    } else {
      out.append(bytes.substr(i, length));
      i += length;
    }
  }
  return out;
}

std::string_view trim_white_space(std::string_view text) {
  std::size_t start = 0;
  std::size_t length = 0;
  // The decoder sets `length` in the condition, before the body adds it.
  while (start < text.size() && qsql::is_unicode_white_space(qsql::decode_utf8(text, start, length))) {
    start += length;
  }
  std::size_t end = text.size();
  while (end > start) {
    // Steps back over continuation bytes to the character's first byte, but not past `start`.
    std::size_t lead = end - 1;
    while (lead > start && qsql::is_utf8_continuation(text[lead])) --lead;
    if (!qsql::is_unicode_white_space(qsql::decode_utf8(text, lead, length))) break;
    end = lead;
  }
  // A view into `text`, empty when all of it is white space.
  return text.substr(start, end - start);
}

}  // namespace qlint
