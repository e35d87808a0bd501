#include "cli/terminal_text.h"

#include <fmt/format.h>

#include <array>
#include <iterator>

#include "text/utf8.h"
#include "util/byte_words.h"
#include "util/unicode.h"
#include "util/utf8.h"

namespace qlint {

namespace {

constexpr bool is_c0_or_delete(unsigned char byte) { return (byte < 0x20 && byte != '\t') || byte == 0x7F; }

// The bytes that may begin a control or format character: the ASCII
// controls, and the first byte of any longer character.
constexpr std::array<bool, 256> kMayBeginControl = [] {
  std::array<bool, 256> table{};
  for (unsigned byte = 0; byte < table.size(); ++byte) table[byte] = is_c0_or_delete(byte) || byte >= 0x80;
  return table;
}();

// Controls and format characters drive the terminal or reorder and hide
// text; the line and paragraph separators break the line in viewers that
// honour them, so a name could still forge a report line with one.
bool is_escaped_character(char32_t c) {
  return qsql::is_unicode_control_or_format(c) || c == U'\u2028' || c == U'\u2029';
}

bool is_plain(std::uint64_t word) {
  return !qsql::has_byte_below(word, 0x20) && !qsql::has_byte(word, 0x7F) && !qsql::has_non_ascii(word);
}

}  // namespace

void append_escaped_controls(std::string& out, std::string_view text) {
  std::size_t copied = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    // Reports are mostly plain text, passed over eight bytes at a time.
    while (text.size() - at >= qsql::BYTE_WORD_SIZE && is_plain(qsql::byte_word_at(text, at))) {
      at += qsql::BYTE_WORD_SIZE;
    }
    if (at == text.size()) break;
    const auto byte = static_cast<unsigned char>(text[at]);
    if (!kMayBeginControl[byte]) continue;
    if (is_c0_or_delete(byte)) {
      out.append(text, copied, at - copied);
      fmt::format_to(std::back_inserter(out), "\\x{:02x}", byte);
      copied = at + 1;
      continue;
    }
    std::size_t length = 0;
    const char32_t character = qsql::decode_utf8(text, at, length);
    if (!qsql::refused_utf8(character, length, text[at]) && is_escaped_character(character)) {
      out.append(text, copied, at - copied);
      const auto code_point = static_cast<std::uint32_t>(character);
      if (code_point > 0xFFFF) {
        fmt::format_to(std::back_inserter(out), "\\U{:08x}", code_point);
      } else {
        fmt::format_to(std::back_inserter(out), "\\u{:04x}", code_point);
      }
      copied = at + length;
    }
    at += length - 1;
  }
  out.append(text, copied);
}

std::string terminal_safe(std::string_view text) {
  std::string safe;
  append_escaped_controls(safe, to_utf8_lossy(text));
  return safe;
}

}  // namespace qlint
