#include "cli/terminal_text.h"

#include <fmt/format.h>

#include <array>
#include <iterator>

#include "text/utf8.h"
#include "util/byte_words.h"

namespace qlint {

namespace {

bool is_c0_or_delete(unsigned char byte) { return (byte < 0x20 && byte != '\t') || byte == 0x7F; }

// U+0080 to U+009F are encoded as C2 80 to C2 9F.
bool is_c1_at(std::string_view text, std::size_t at) {
  return static_cast<unsigned char>(text[at]) == 0xC2 && at + 1 < text.size() &&
         static_cast<unsigned char>(text[at + 1]) >= 0x80 && static_cast<unsigned char>(text[at + 1]) <= 0x9F;
}

// The bytes that may begin a control character; every other byte is copied
// with the run it stands in.
constexpr std::array<bool, 256> kMayBeginControl = [] {
  std::array<bool, 256> table{};
  for (unsigned byte = 0; byte < table.size(); ++byte) {
    table[byte] = (byte < 0x20 && byte != '\t') || byte == 0x7F || byte == 0xC2;
  }
  return table;
}();

bool is_plain(std::uint64_t word) {
  return !qsql::has_byte_below(word, 0x20) && !qsql::has_byte(word, 0x7F) && !qsql::has_byte(word, 0xC2);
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
    } else if (is_c1_at(text, at)) {
      out.append(text, copied, at - copied);
      fmt::format_to(std::back_inserter(out), "\\u{:04x}", static_cast<unsigned char>(text[++at]));
      copied = at + 1;
    }
  }
  out.append(text, copied);
}

std::string terminal_safe(std::string_view text) {
  std::string safe;
  append_escaped_controls(safe, to_utf8_lossy(text));
  return safe;
}

}  // namespace qlint
