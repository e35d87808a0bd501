#pragma once

// Eight bytes of a text read as one word, so that the long runs a scan only
// passes over (comments, COPY data, whole inputs, reports) are tested eight
// bytes at a time, and keywords are folded eight letters at a time.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace qsql {

inline constexpr std::size_t BYTE_WORD_SIZE = sizeof(std::uint64_t);

// The eight bytes from `pos`, which must all lie inside the text.
inline std::uint64_t byte_word_at(std::string_view text, std::size_t pos) {
  std::uint64_t word;
  std::memcpy(&word, text.data() + pos, sizeof word);
  return word;
}

inline constexpr std::uint64_t each_byte(unsigned char byte) { return 0x0101010101010101u * byte; }

// Whether a byte of the word is 0x80 or above, a byte of a multi-byte character.
inline constexpr bool has_non_ascii(std::uint64_t word) { return (word & each_byte(0x80)) != 0; }

// Whether a byte of the word is `byte`; exact for any word.
inline constexpr bool has_byte(std::uint64_t word, unsigned char byte) {
  const std::uint64_t zero_where_equal = word ^ each_byte(byte);
  return ((zero_where_equal - each_byte(0x01)) & ~zero_where_equal & each_byte(0x80)) != 0;
}

// Whether a byte of the word is below `bound`, which is at most 0x80.
inline constexpr bool has_byte_below(std::uint64_t word, unsigned char bound) {
  return ((word - each_byte(bound)) & ~word & each_byte(0x80)) != 0;
}

}  // namespace qsql
