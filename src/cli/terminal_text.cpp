#include "cli/terminal_text.h"

#include <fmt/format.h>

namespace qlint {

namespace {

bool is_c0_or_delete(unsigned char byte) { return (byte < 0x20 && byte != '\t') || byte == 0x7F; }

// U+0080 to U+009F are encoded as C2 80 to C2 9F.
bool is_c1_at(std::string_view text, std::size_t at) {
  return static_cast<unsigned char>(text[at]) == 0xC2 && at + 1 < text.size() &&
         static_cast<unsigned char>(text[at + 1]) >= 0x80 && static_cast<unsigned char>(text[at + 1]) <= 0x9F;
}

}  // namespace

std::string escape_controls(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (is_c0_or_delete(byte)) {
      out += fmt::format("\\x{:02x}", byte);
    } else if (is_c1_at(text, at)) {
      out += fmt::format("\\u{:04x}", static_cast<unsigned char>(text[++at]));
    } else {
      out += text[at];
    }
  }
  return out;
}

}  // namespace qlint
