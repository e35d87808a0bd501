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

// 0x80 in each byte of the word from `first` to `last` (both below 0x80), and
// 0 in every other, those of multi-byte characters too: the bytes are tested
// on their low seven bits, where adding never carries into the next byte.
inline constexpr std::uint64_t bytes_between(std::uint64_t word, unsigned char first, unsigned char last) {
  const std::uint64_t seven_bits = word & each_byte(0x7F);
  const std::uint64_t from_first = seven_bits + each_byte(0x80 - first);
  const std::uint64_t past_last = seven_bits + each_byte(0x80 - (last + 1));
  return from_first & ~past_last & ~word & each_byte(0x80);
}

}  // namespace qsql
