#include "chunks/statement_preview.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "text/secret_masking.h"
#include "text/utf8.h"
#include "util/unicode.h"
#include "util/utf8.h"

namespace qlint {

namespace {

constexpr std::string_view CUT_MARK = PREVIEW_CUT_MARK;

struct OneLine {
  SharedText text;
  // The bytes of the statement it was made of: those it took, and the one
  // after them that decoding the last character may have looked at.
  std::size_t bytes_read = 0;
};

// Made in a buffer on the stack, which holds the longest preview, so that the
// preview is copied once, into the text its findings share. Every report
// previews each statement it names: an ASCII byte is stored as it is, and
// only other characters are decoded and asked of ICU (White_Space).
OneLine one_line(std::string_view statement) {
  const std::size_t length = statement.size();
  std::array<char, PREVIEW_CHARACTERS * qsql::UTF8_MAX_LENGTH + CUT_MARK.size()> buffer;
  std::size_t size = 0;
  std::size_t characters = 0;
  bool pending_blank = false;
  bool cut = false;
  std::size_t i = 0;
  while (i < length) {
    const std::size_t start = i;
    std::size_t character_length = 0;
    const char32_t c = qsql::decode_utf8(statement, i, character_length);
    i += character_length;
    if (qsql::is_unicode_white_space(c)) {
      pending_blank = size > 0;
      continue;
    }
    // The blank that stands for a run counts as a character of its own: the
    // cut may fall right after it.
    if (pending_blank) {
      cut = characters == PREVIEW_CHARACTERS;
      if (cut) break;
      buffer[size++] = ' ';
      ++characters;
      pending_blank = false;
    }
    cut = characters == PREVIEW_CHARACTERS;
    if (cut) break;
    if (c < 0x80) {
      buffer[size++] = static_cast<char>(c);
    } else {
      const std::string_view character = qsql::refused_utf8(c, character_length, statement[start])
                                             ? std::string_view(REPLACEMENT_CHARACTER)
                                             : statement.substr(start, i - start);
      std::memcpy(buffer.data() + size, character.data(), character.size());
      size += character.size();
    }
    ++characters;
  }
  if (cut) {
    std::memcpy(buffer.data() + size, CUT_MARK.data(), CUT_MARK.size());
    size += CUT_MARK.size();
  }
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
  return one_line(mask_secrets(source)).text;
}

}  // namespace qlint
