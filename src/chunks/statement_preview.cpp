#include "chunks/statement_preview.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>

#include "chunks/parse_postgres.h"
#include "text/secret_masking.h"
#include "text/utf8.h"

namespace qlint {

namespace {

constexpr std::size_t PREVIEW_CHARACTERS = 80;
constexpr std::string_view CUT_MARK = "…";

// The White_Space property, asked of ICU only beyond ASCII.
bool is_white_space(UChar32 c) {
  if (c < 0x80) return c == ' ' || (c >= '\t' && c <= '\r');
  return u_isUWhiteSpace(c);
}

struct OneLine {
  SharedText text;
  // The bytes of the statement it was made of: those it took, and the one
  // after them that decoding the last character may have looked at.
  std::size_t bytes_read = 0;
};

// Made in a buffer on the stack, which holds the longest preview, so that the
// preview is copied once, into the text its findings share.
OneLine one_line(std::string_view statement) {
  const auto* s = reinterpret_cast<const std::uint8_t*>(statement.data());
  const std::size_t length = statement.size();
  std::array<char, PREVIEW_CHARACTERS * U8_MAX_LENGTH + CUT_MARK.size()> buffer;
  std::size_t size = 0;
  std::size_t characters = 0;
  bool overflow = false;
  auto push = [&](std::string_view character) {
    overflow = characters == PREVIEW_CHARACTERS;
    if (overflow) return;
    size = static_cast<std::size_t>(std::copy(character.begin(), character.end(), buffer.begin() + size) -
                                    buffer.begin());
    ++characters;
  };
  bool pending_blank = false;
  std::size_t i = 0;
  while (i < length && !overflow) {
    const std::size_t start = i;
    UChar32 c;
    U8_NEXT(s, i, length, c);
    if (c >= 0 && is_white_space(c)) {
      pending_blank = size > 0;
      continue;
    }
    if (pending_blank) push(" ");
    pending_blank = false;
    push(c < 0 ? std::string_view(REPLACEMENT_CHARACTER) : statement.substr(start, i - start));
  }
  if (overflow) size = static_cast<std::size_t>(std::copy(CUT_MARK.begin(), CUT_MARK.end(), buffer.begin() + size) -
                                                buffer.begin());
  return OneLine{SharedText(std::string_view(buffer.data(), size)), std::min(i + 1, length)};
}

}  // namespace

SharedText preview_statement(std::string_view source) {
  // Reports never show a password or secret value, whether or not the
  // statement parses; fixed SQL keeps them. Most statements hold no word that
  // could introduce one before their preview is cut, and are neither
  // tokenized again nor copied, nor looked through past the cut.
  OneLine plain = one_line(source);
  if (!may_hold_secrets_in_first(source, plain.bytes_read)) return std::move(plain.text);
  return one_line(mask_secrets(source, postgres_dialect())).text;
}

}  // namespace qlint
