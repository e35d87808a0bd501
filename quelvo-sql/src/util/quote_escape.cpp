#include "util/quote_escape.h"

#include <cstddef>

#include "util/utf8.h"
#include "util/writer.h"

namespace qsql {

namespace {

// Writes `text` with every character of `doubled` written twice. The text goes
// out in as few pieces as possible: a piece ends with a doubled character, and
// the next piece starts with that same character again.
void write_doubling(Writer& w, std::string_view text, std::string_view doubled) {
  std::size_t piece_start = 0;
  for (std::size_t at = text.find_first_of(doubled); at != std::string_view::npos;
       at = text.find_first_of(doubled, at + 1)) {
    w.write(text.substr(piece_start, at + 1 - piece_start));
    piece_start = at;
  }
  w.write(text.substr(piece_start));
}

}  // namespace

void QuoteDoublingEscape::fmt(Writer& w) const { write_doubling(w, text, {&quote, 1}); }

void QuoteAndBackslashDoublingEscape::fmt(Writer& w) const {
  const char doubled[] = {quote, '\\'};
  write_doubling(w, text, {doubled, sizeof doubled});
}

void QuotedText::fmt(Writer& w) const {
  w.write(quote);
  if (w.backslash_escapes_within(quote)) {
    w.put(QuoteAndBackslashDoublingEscape{text, quote});
  } else {
    w.put(QuoteDoublingEscape{text, quote});
  }
  w.write(quote);
}

void put_double_quoted(Writer& w, std::string_view text) {
  if (w.double_quoted_names_are_words()) return w.put_word(QuotedText{text, '"'});
  w.put(QuotedText{text, '"'});
}

void BackslashEscapedString::fmt(Writer& w) const {
  std::size_t piece_start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    std::string_view replacement;
    switch (text[i]) {
      case '\'': replacement = "\\'"; break;
      case '\\': replacement = "\\\\"; break;
      case '\n': replacement = "\\n"; break;
      case '\t': replacement = "\\t"; break;
      case '\r': replacement = "\\r"; break;
      default: continue;
    }
    w.write(text.substr(piece_start, i - piece_start));
    w.write(replacement);
    piece_start = i + 1;
  }
  w.write(text.substr(piece_start));
}

namespace {

// \XXXX below U+10000, \+XXXXXX above.
void write_code_point_escape(Writer& w, char32_t code_point) {
  static constexpr char kHexDigits[] = "0123456789ABCDEF";
  char escape[8] = {'\\'};
  std::size_t length = 1;
  int digits = 4;
  if (code_point >= 0x10000) {
    escape[length++] = '+';
    digits = 6;
  }
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) {
    escape[length++] = kHexDigits[(code_point >> shift) & 0xF];
  }
  w.write(std::string_view(escape, length));
}

}  // namespace

// A byte that starts no well-formed UTF-8 sequence is no character above
// U+007F: it is written as it is, like every other byte that needs no escape.
void UnicodeEscapedString::fmt(Writer& w) const {
  std::size_t piece_start = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '\'' || c == '\\') {
      w.write(text.substr(piece_start, i + 1 - piece_start));
      w.write(c);
      piece_start = ++i;
      continue;
    }
    std::size_t length = 0;
    const char32_t code_point = decode_utf8(text, i, length);
    if (code_point < 0x80 || refused_utf8(code_point, length, c)) {
      ++i;
      continue;
    }
    w.write(text.substr(piece_start, i - piece_start));
    write_code_point_escape(w, code_point);
    i += length;
    piece_start = i;
  }
  w.write(text.substr(piece_start));
}

}  // namespace qsql
