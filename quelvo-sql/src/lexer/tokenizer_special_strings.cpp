// String forms with escapes or delimiters of their own: E'...', U&'...',
// $tag$...$tag$ (and the $ placeholders sharing its start), Q'x...x'.
#include <fmt/format.h>

#include "lexer/tokenizer.h"
#include "util/unicode.h"
#include "util/utf8.h"

namespace qsql {
namespace {

// Serves both a missing closing quote and a bad escape in E'...', so the message alone does not
// tell them apart.
constexpr char kUnterminatedEncoded[] = "Unterminated encoded string literal";

// Callers test for a negative result to stop reading or to refuse the input, so the failure value
// must stay outside 0 to 15.
int hex_value(char32_t c) {
  if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
  return -1;
}

// "$" and the name, then `suffix`.
std::string dollar_text(std::string_view name, std::string_view suffix) {
  std::string text(1, '$');
  text += name;
  text += suffix;
  return text;
}

// The range D800 to DFFF holds surrogate halves, which are not characters and have no valid UTF-8
// form.
bool is_scalar_value(std::uint32_t value) {
  return value <= 0x10FFFF && !(value >= 0xD800 && value <= 0xDFFF);
}

// \xH or \xHH after the x: a character from 1 to 127, or the letter x alone.
bool escaped_hex(TokenizerState& s, ScannedText& text) {
  // Only peeks, so in \xg the g stays in the input and is read next as ordinary text, giving xg.
  if (hex_value(s.peek()) < 0) {
    text.append('x');
    return true;
  }
  int value = 0;
  // Stops after two digits: \x414 gives the character 0x41, A, and the 4 that follows is plain
  // text.
  for (int digits = 0; digits < 2 && hex_value(s.peek()) >= 0; ++digits) {
    value = value * 16 + hex_value(s.next());
  }
  if (value < 1 || value > 127) return false;
  text.append(static_cast<char>(value));
  return true;
}

// \ooo after its first octal digit: taken modulo 256, a character from 1 to 127.
bool escaped_octal(TokenizerState& s, char32_t first, ScannedText& text) {
  int value = static_cast<int>(first - '0');
  for (int digits = 1; digits < 3 && s.peek() >= '0' && s.peek() <= '7'; ++digits) {
    value = value * 8 + static_cast<int>(s.next() - '0');
  }
  // Three digits can exceed a byte: \501 is 321, which wraps to 65, A, while \400 wraps to 0 and
  // is refused below.
  value %= 256;
  if (value < 1 || value > 127) return false;
  text.append(static_cast<char>(value));
  return true;
}

// \uXXXX or \UXXXXXXXX after the letter: exactly `count` characters read as one
// hexadecimal number (a leading "+" allowed); never U+0000.
bool escaped_code_point(TokenizerState& s, int count, ScannedText& text) {
  // Eight hexadecimal digits fill these 32 bits exactly, so the sum cannot overflow.
  std::uint32_t value = 0;
  for (int i = 0; i < count; ++i) {
    char32_t c = s.next();
    if (c == TokenizerState::kEnd) return false;
    if (i == 0 && c == '+') continue;
    int digit = hex_value(c);
    if (digit < 0) return false;
    value = value * 16 + static_cast<std::uint32_t>(digit);
  }
  if (value == 0 || !is_scalar_value(value)) return false;
  text.append_character(value);
  return true;
}

// One resolved escape of an E'...' literal; false when it is invalid.
bool escaped_string_escape(TokenizerState& s, char32_t c, ScannedText& text) {
  switch (c) {
    case 'b': return text.append('\b'), true;
    case 'f': return text.append('\f'), true;
    case 'n': return text.append('\n'), true;
    case 'r': return text.append('\r'), true;
    case 't': return text.append('\t'), true;
    case 'x': return escaped_hex(s, text);
    case 'u': return escaped_code_point(s, 4, text);
    case 'U': return escaped_code_point(s, 8, text);
    default:
      // Any other character stands for itself, so \' adds a quote without ending the literal, and
      // \8 adds an 8.
      if (c >= '0' && c <= '7') return escaped_octal(s, c, text);
      text.append_character(c);
      return true;
  }
}

// The `count` hexadecimal digits of a U&'...' escape, appended as one character.
bool unescape_unicode_escape(TokenizerState& s, int count, ScannedText& text) {
  std::uint32_t value = 0;
  for (int i = 0; i < count; ++i) {
    char32_t c = s.next();
    if (c == TokenizerState::kEnd) {
      return s.fail("Unexpected EOF while parsing hex digit in escaped unicode string.",
                    s.location());
    }
    int digit = hex_value(c);
    if (digit < 0) {
      std::string message = "Invalid hex digit in escaped unicode string: ";
      append_utf8(message, c);
      return s.fail(std::move(message), s.location());
    }
    value = value * 16 + static_cast<std::uint32_t>(digit);
  }
  // Six digits can go past 10FFFF, while four can fail only as a surrogate. Halves are not paired
  // up: \D83D\DE00 fails at its first escape.
  if (!is_scalar_value(value)) {
    return s.fail(fmt::format("Invalid unicode character: {:x}", value), s.location());
  }
  text.append_character(value);
  return true;
}

}  // namespace

// Expects the cursor on the opening quote, with the E already taken. On success the cursor is just
// past the closing quote and `text` holds the resolved value; failures are reported at `prefix`,
// not where scanning stopped.
bool Tokenizer::tokenize_escaped_string(TokenizerState& s, Location prefix,
                                        ScannedText& text) const {
  s.take();
  for (;;) {
    // Noted before the character is taken, so the span appended below covers all the bytes of a
    // multi-byte character.
    std::size_t start = s.pos;
    char32_t c = s.next();
    if (c == TokenizerState::kEnd) return s.fail(kUnterminatedEncoded, prefix);
    if (c == '\'') {
      // A quote ends the literal only when no second one follows; a doubled quote adds one, so
      // 'it''s' reads as it's.
      if (!s.next_is('\'')) return true;
      s.take();
      text.append('\'');
    } else if (c == '\\') {
      char32_t escaped = s.next();
      if (escaped == TokenizerState::kEnd || !escaped_string_escape(s, escaped, text)) {
        return s.fail(kUnterminatedEncoded, prefix);
      }
    } else {
      text.append_source(start, s.pos - start);
    }
  }
}

bool Tokenizer::tokenize_unicode_string(TokenizerState& s, ScannedText& text) const {
  s.take();
  for (;;) {
    std::size_t start = s.pos;
    char32_t c = s.next();
    if (c == TokenizerState::kEnd) {
      return s.fail("Unterminated unicode encoded string literal", s.location());
    }
    if (c == '\'') {
      if (!s.next_is('\'')) return true;
      s.take();
      text.append('\'');
    } else if (c == '\\') {
      // A doubled backslash is tested first, being the one form without digits. Otherwise \+ takes
      // six digits and a bare backslash four, so \0041 and \+000041 both give A. The plus is taken
      // here and is not counted among the six.
      if (s.next_is('\\')) {
        s.take();
        text.append('\\');
      } else if (s.next_is('+')) {
        s.take();
        if (!unescape_unicode_escape(s, 6, text)) return false;
      } else if (!unescape_unicode_escape(s, 4, text)) {
        return false;
      }
    } else {
      text.append_source(start, s.pos - start);
    }
  }
}

// Tries $$...$$ first, then a name followed by "$" as an opening tag, and falls back to a
// placeholder. With dollar_placeholder set, neither quoted form is tried and "$" may be part of
// the name.
Tokenizer::Scan Tokenizer::tokenize_dollar_preceded_value(TokenizerState& s, Token& out) const {
  s.take();
  if (s.next_is('$') && !traits_.dollar_placeholder) {
    s.take();
    std::size_t close = s.text.find("$$", s.pos);
    if (close == std::string_view::npos) {
      // Moving to the end first makes the error location the end of the text rather than the
      // opening delimiter.
      s.advance_to(s.text.size());
      return s.fail("Unterminated dollar-quoted string", s.location()), Scan::Error;
    }
    std::string_view body = s.text.substr(s.pos, close - s.pos);
    s.advance_to(close + 2);
    out = Token::borrowed_dollar_quoted(body, false);
    return Scan::Token;
  }

  const std::size_t name_start = s.pos;
  for (char32_t c = s.peek();
       is_unicode_alphanumeric(c) || c == '_' || (c == '$' && traits_.dollar_placeholder);
       c = s.peek()) {
    s.next();
  }
  std::string_view name = s.text.substr(name_start, s.pos - name_start);
  // Only a name made wholly of ASCII digits may continue past a dot, so $1.2 is one placeholder
  // but $a.2 stops before the dot.
  if (traits_.dollar_placeholder_dot && !name.empty() &&
      name.find_first_not_of("0123456789") == std::string_view::npos && s.next_is('.')) {
    s.take();
    while (s.peek() >= '0' && s.peek() <= '9') s.take();
    name = s.text.substr(name_start, s.pos - name_start);
  }

  if (s.next_is('$') && !traits_.dollar_placeholder) {
    s.take();
    // Matching the whole tag lets other dollar signs stand in the body: in $t$a$b$t$ the body is
    // a$b.
    const std::string delimiter = dollar_text(name, "$");
    std::size_t close = s.text.find(delimiter, s.pos);
    if (close == std::string_view::npos) {
      s.advance_to(s.text.size());
      return s.fail("Unterminated dollar-quoted, expected $", s.location()), Scan::Error;
    }
    // The name, its closing "$" and the body stand in a row in the source.
    std::string_view tag_and_body = s.text.substr(name_start, close - name_start);
    s.advance_to(close + delimiter.size());
    // For $t$ab$t$ the span is t$ab. The name cannot hold a "$" in this branch, so the first one
    // in the span always ends the tag.
    out = Token::borrowed_dollar_quoted(tag_and_body, true);
    return Scan::Token;
  }
  out = Token::borrowed_text(TokenKind::Placeholder, s.joined("$", name_start));
  return Scan::Token;
}

namespace {

// Only the four opening brackets have a different partner; any other character closes itself, as
// in Q'!a!'.
char32_t closing_delimiter(char32_t open) {
  switch (open) {
    case '(': return ')';
    case '[': return ']';
    case '{': return '}';
    case '<': return '>';
    default: return open;
  }
}

}  // namespace

// Expects the cursor on the quote after the prefix, which the caller has taken; an unterminated
// literal is reported at that quote.
Tokenizer::Scan Tokenizer::tokenize_quote_delimited_string(TokenizerState& s,
                                                           std::string_view prefix,
                                                           TokenKind kind, Token& out) const {
  const Location opening = s.location();
  s.take();
  // Peeked rather than taken, so the error below is located at the refused character itself.
  char32_t start_quote = s.peek();
  if (start_quote == TokenizerState::kEnd || start_quote == ' ' || start_quote == '\t' ||
      start_quote == '\r' || start_quote == '\n') {
    s.fail("Invalid space, tab, newline, or EOF after '" + std::string(prefix) + "''",
           s.location());
    return Scan::Error;
  }
  const std::size_t quoted = s.pos;
  s.next();
  const char32_t end_quote = closing_delimiter(start_quote);
  for (;;) {
    char32_t c = s.next();
    if (c == TokenizerState::kEnd) return s.fail("Unterminated string literal", opening), Scan::Error;
    // The end delimiter counts only with a quote right after it: in Q'[a]b]' the first ] is part
    // of the value. The token is built before that quote is taken, so its text is [a]b].
    if (c == end_quote && s.next_is('\'')) {
      // The start quote, the value and the end quote, as written.
      out = Token::borrowed_quote_delimited(kind, s.text.substr(quoted, s.pos - quoted));
      s.take();
      return Scan::Token;
    }
  }
}

}  // namespace qsql
