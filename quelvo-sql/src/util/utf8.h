#pragma once

// UTF-8, strictly as Unicode defines it: no overlong form, no surrogate, nothing
// above U+10FFFF. Every reader and writer of characters uses these two, so that
// what one refuses no other accepts.

#include <cstddef>
#include <string>
#include <string_view>

namespace qsql {

// How many bytes a well-formed sequence that starts with `lead` takes, and the
// range its second byte must fall in (the others take 0x80..0xBF); a length of
// 0 for a byte that starts none.
struct Utf8Lead {
  std::size_t length;
  unsigned char low;
  unsigned char high;
};

constexpr Utf8Lead utf8_lead(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return {2, 0x80, 0xBF};
  if (lead >= 0xE0 && lead <= 0xEF) {
    return {3, static_cast<unsigned char>(lead == 0xE0 ? 0xA0 : 0x80),
            static_cast<unsigned char>(lead == 0xED ? 0x9F : 0xBF)};
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    return {4, static_cast<unsigned char>(lead == 0xF0 ? 0x90 : 0x80),
            static_cast<unsigned char>(lead == 0xF4 ? 0x8F : 0xBF)};
  }
  return {0, 0, 0};
}

// Decodes the UTF-8 character at `pos` and sets `length` to its byte count. A
// byte that starts no valid sequence decodes alone as U+FFFD, so that any input
// scans to its end.
inline char32_t decode_utf8(std::string_view text, std::size_t pos, std::size_t& length) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[pos + i]); };
  auto continuation = [&](std::size_t i, unsigned char low = 0x80, unsigned char high = 0xBF) {
    return pos + i < text.size() && byte(i) >= low && byte(i) <= high;
  };
  unsigned char lead = byte(0);
  length = 1;
  if (lead < 0x80) return lead;
  const Utf8Lead form = utf8_lead(lead);
  if (form.length == 0 || !continuation(1, form.low, form.high)) return 0xFFFD;
  if (form.length == 2) {
    length = 2;
    return (char32_t(lead & 0x1F) << 6) | (byte(1) & 0x3F);
  }
  if (!continuation(2)) return 0xFFFD;
  if (form.length == 3) {
    length = 3;
    return (char32_t(lead & 0x0F) << 12) | (char32_t(byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
  }
  if (!continuation(3)) return 0xFFFD;
  length = 4;
  return (char32_t(lead & 0x07) << 18) | (char32_t(byte(1) & 0x3F) << 12) | (char32_t(byte(2) & 0x3F) << 6) |
         (byte(3) & 0x3F);
}

// Whether `decode_utf8` refused the byte at a position: it decoded alone as
// U+FFFD without being an ASCII byte.
constexpr bool refused_utf8(char32_t c, std::size_t length, char lead) {
  return c == 0xFFFD && length == 1 && static_cast<unsigned char>(lead) >= 0x80;
}

// The bytes at `pos` that one U+FFFD stands for where `decode_utf8` refused
// them: the longest start of a well-formed sequence there, at least the one
// byte, so that a character cut short reads as one replacement, not several.
inline std::size_t refused_utf8_length(std::string_view text, std::size_t pos) {
  const Utf8Lead form = utf8_lead(static_cast<unsigned char>(text[pos]));
  auto continuation = [&](std::size_t i, unsigned char low = 0x80, unsigned char high = 0xBF) {
    return pos + i < text.size() && static_cast<unsigned char>(text[pos + i]) >= low &&
           static_cast<unsigned char>(text[pos + i]) <= high;
  };
  if (form.length == 0 || !continuation(1, form.low, form.high)) return 1;
  std::size_t length = 2;
  while (length < form.length && continuation(length)) ++length;
  return length;
}

// Whether a byte continues a character: it is no character's first byte.
constexpr bool is_utf8_continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The characters of a text of UTF-8: the bytes that begin one.
constexpr std::size_t utf8_character_count(std::string_view text) {
  std::size_t characters = 0;
  for (const char byte : text) characters += is_utf8_continuation(byte) ? 0 : 1;
  return characters;
}

// The nearest offset at or before `at` where no character is cut: `at`
// itself at the text's start or end, else the start of the character that
// holds it.
constexpr std::size_t utf8_character_boundary(std::string_view text, std::size_t at) {
  while (at > 0 && at < text.size() && is_utf8_continuation(text[at])) --at;
  return at;
}

constexpr std::size_t UTF8_MAX_LENGTH = 4;

// Writes the UTF-8 encoding of one Unicode scalar value to `bytes` and returns
// its length.
inline std::size_t encode_utf8(char32_t c, char (&bytes)[UTF8_MAX_LENGTH]) {
  if (c < 0x80) {
    bytes[0] = static_cast<char>(c);
    return 1;
  }
  if (c < 0x800) {
    bytes[0] = static_cast<char>(0xC0 | (c >> 6));
    bytes[1] = static_cast<char>(0x80 | (c & 0x3F));
    return 2;
  }
  if (c < 0x10000) {
    bytes[0] = static_cast<char>(0xE0 | (c >> 12));
    bytes[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    bytes[2] = static_cast<char>(0x80 | (c & 0x3F));
    return 3;
  }
  bytes[0] = static_cast<char>(0xF0 | (c >> 18));
  bytes[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
  bytes[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
  bytes[3] = static_cast<char>(0x80 | (c & 0x3F));
  return 4;
}

// Appends the UTF-8 encoding of one Unicode scalar value.
inline void append_utf8(std::string& out, char32_t c) {
  char bytes[UTF8_MAX_LENGTH];
  out.append(bytes, encode_utf8(c, bytes));
}

}  // namespace qsql
