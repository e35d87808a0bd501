// How a token begins: the dispatch on its first character, words and numbers.
#include "lexer/tokenizer.h"
#include "util/ascii.h"

#include "util/unicode.h"

namespace qsql {
namespace {

Token space() { return Token::borrowed_whitespace(Whitespace::Kind::Space); }

}  // namespace

Tokenizer::Scan Tokenizer::next_token(TokenizerState& s, const Token* prev, Token& out) const {
  if (s.at_end()) return Scan::End;
  switch (s.text[s.pos]) {
    case ' ':
      s.take();
      out = space();
      return Scan::Token;
    case '\t':
      s.take();
      out = Token::borrowed_whitespace(Whitespace::Kind::Tab);
      return Scan::Token;
    case '\n':
      s.next();
      out = Token::borrowed_whitespace(Whitespace::Kind::Newline);
      return Scan::Token;
    case '\r':
      s.take();
      if (s.next_is('\n')) s.next();
      out = Token::borrowed_whitespace(Whitespace::Kind::Newline);
      return Scan::Token;
    case '\'':
      if (traits_.triple_quoted_strings) {
        return tokenize_possibly_triple_quoted(s, '\'', traits_.backslash_escapes,
                                               TokenKind::SingleQuotedString,
                                               TokenKind::TripleSingleQuotedString, out);
      }
      return scan_quoted_string(s, '\'', traits_.backslash_escapes, TokenKind::SingleQuotedString,
                                out);
    case '"':
      if (has_class('"', kDelimitedIdentifierStart) || is_identifier_start('"')) break;
      if (traits_.triple_quoted_strings) {
        return tokenize_possibly_triple_quoted(s, '"', traits_.backslash_escapes,
                                               TokenKind::DoubleQuotedString,
                                               TokenKind::TripleDoubleQuotedString, out);
      }
      return scan_quoted_string(s, '"', traits_.backslash_escapes, TokenKind::DoubleQuotedString,
                                out);
    case 'N':
    case 'n': return scan_national(s, out);
    case 'X':
    case 'x': {
      std::size_t start = s.pos;
      s.take();
      if (s.next_is('\'')) return scan_quoted_string(s, '\'', true, TokenKind::HexStringLiteral, out);
      out = tokenize_word(s, start);
      return Scan::Token;
    }
    case 'Q':
    case 'q':
      if (!traits_.quote_delimited_strings) break;
      if (s.byte_is(1, '\'')) {
        std::string_view prefix = s.text.substr(s.pos, 1);
        s.take();
        return tokenize_quote_delimited_string(s, prefix, TokenKind::QuoteDelimitedStringLiteral,
                                               out);
      }
      break;
    case 'B':
    case 'b':
      if (traits_.postgresql || traits_.mysql) return scan_byte_string(s, out);
      break;
    case 'E':
    case 'e':
      if (traits_.escape_strings && s.byte_is(1, '\'')) {
        Location prefix = s.location();
        s.take();
        ScannedText text(s.text);
        if (!tokenize_escaped_string(s, prefix, text)) return Scan::Error;
        out = Token::borrowed_text(TokenKind::EscapedStringLiteral, s.keep(text));
        return Scan::Token;
      }
      break;
    case 'U':
    case 'u':
      if (traits_.unicode_strings && s.byte_is(1, '&') && s.byte_is(2, '\'')) {
        s.take();
        s.take();
        ScannedText text(s.text);
        if (!tokenize_unicode_string(s, text)) return Scan::Error;
        out = Token::borrowed_text(TokenKind::UnicodeStringLiteral, s.keep(text));
        return Scan::Token;
      }
      break;
    default: break;
  }
  return scan_general(s, prev, out);
}

// N'...', and NQ'...' where the dialect has quote-delimited strings.
Tokenizer::Scan Tokenizer::scan_national(TokenizerState& s, Token& out) const {
  std::size_t start = s.pos;
  s.take();
  if (s.next_is('\'')) {
    return scan_quoted_string(s, '\'', traits_.backslash_escapes, TokenKind::NationalStringLiteral,
                              out);
  }
  if (traits_.quote_delimited_strings && (s.next_is('Q') || s.next_is('q'))) {
    s.take();
    if (s.next_is('\'')) {
      return tokenize_quote_delimited_string(s, s.text.substr(start, 2),
                                             TokenKind::NationalQuoteDelimitedStringLiteral, out);
    }
  }
  out = tokenize_word(s, start);
  return Scan::Token;
}

// B'...' and B"...": byte strings never take backslash escapes.
Tokenizer::Scan Tokenizer::scan_byte_string(TokenizerState& s, Token& out) const {
  std::size_t start = s.pos;
  s.take();
  for (char quote : {'\'', '"'}) {
    if (!s.next_is(quote)) continue;
    bool single = quote == '\'';
    TokenKind single_kind = single ? TokenKind::SingleQuotedByteStringLiteral
                                   : TokenKind::DoubleQuotedByteStringLiteral;
    if (traits_.triple_quoted_strings) {
      TokenKind triple_kind = single ? TokenKind::TripleSingleQuotedByteStringLiteral
                                     : TokenKind::TripleDoubleQuotedByteStringLiteral;
      return tokenize_possibly_triple_quoted(s, quote, false, single_kind, triple_kind, out);
    }
    return scan_quoted_string(s, quote, false, single_kind, out);
  }
  out = tokenize_word(s, start);
  return Scan::Token;
}

Tokenizer::Scan Tokenizer::scan_general(TokenizerState& s, const Token* prev, Token& out) const {
  char32_t c = s.peek();
  if (has_class(c, kDelimitedIdentifierStart)) {
    ScannedText value(s.text);
    if (!tokenize_quoted_identifier(s, static_cast<char>(c), value)) return Scan::Error;
    out = Token::borrowed_word(Word{s.keep(value), static_cast<char>(c), Keyword::NoKeyword});
    return Scan::Token;
  }
  if (is_ascii_digit(c)) return tokenize_number(s, prev, out);
  if (c < 0x80 && is_operator_start(static_cast<char>(c))) return scan_operator(s, prev, out);
  if (is_identifier_start(c)) {
    std::size_t start = s.pos;
    if (c < 0x80) {
      s.take();
    } else {
      s.next();
    }
    out = tokenize_word(s, start);
    return Scan::Token;
  }
  if (c == '$') return tokenize_dollar_preceded_value(s, out);
  s.next();
  if (c == '\v' || c == '\f' || is_unicode_white_space(c)) {
    out = space();
  } else {
    out = Token::make_char(c);
  }
  return Scan::Token;
}

// Takes every identifier-part character at the cursor. Words are most of a
// dump, so their ASCII runs are measured first and taken at once.
void Tokenizer::scan_identifier_parts(TokenizerState& s) const {
  const std::string_view text = s.text;
  for (;;) {
    std::size_t end = s.pos;
    while (end < text.size()) {
      auto b = static_cast<unsigned char>(text[end]);
      if (b >= 0x80 || (ascii_classes_[b] & kIdentifierPart) == 0) break;
      ++end;
    }
    s.take_ascii(end - s.pos);
    if (end == text.size() || static_cast<unsigned char>(text[end]) < 0x80) return;
    if (!is_identifier_part(s.peek())) return;
    s.next();
  }
}

// A bare word of the source text from `start` to the cursor.
Token Tokenizer::word_from(TokenizerState& s, std::size_t start) {
  std::string_view value = s.text.substr(start, s.pos - start);
  return Token::borrowed_word(Word{value, std::nullopt, lookup_keyword(value)});
}

// A word whose first character, at `start`, has been taken.
Token Tokenizer::tokenize_word(TokenizerState& s, std::size_t start) const {
  scan_identifier_parts(s);
  return word_from(s, start);
}

// Digits, and underscores between them where the dialect allows them. An
// underscore counts only before a digit of the same base: a number may not
// end in one, as 1_c would, since it could never be written back as read.
void Tokenizer::scan_digits(TokenizerState& s, bool hex) const {
  const auto is_digit = [hex](char32_t c) { return hex ? is_hex_digit(c) : is_ascii_digit(c); };
  for (;;) {
    char32_t c = s.peek();
    if (is_digit(c)) {
      s.take();
    } else if (c == '_' && traits_.numeric_underscores && is_digit(s.peek_second())) {
      s.take();
    } else {
      return;
    }
  }
}

Tokenizer::Scan Tokenizer::tokenize_number(TokenizerState& s, const Token* prev, Token& out) const {
  const std::size_t start = s.pos;
  auto text = [&] { return s.text.substr(start, s.pos - start); };
  auto prev_is = [&](TokenKind kind) { return prev != nullptr && prev->kind == kind; };

  scan_digits(s, false);
  if (text() == "0" && s.next_is('x')) {
    s.take();
    std::size_t digits = s.pos;
    scan_digits(s, true);
    out = Token::borrowed_text(TokenKind::HexStringLiteral, s.text.substr(digits, s.pos - digits));
    return Scan::Token;
  }
  if (s.next_is('.')) {
    s.take();
    // Straight after a name or a placeholder, a "." is a step of its own and
    // the digits after it start a name (t.5e3, ?2.1a).
    if (text() == "." && traits_.numeric_prefix &&
        (prev_is(TokenKind::Word) || prev_is(TokenKind::Placeholder))) {
      out = Token::of(TokenKind::Period);
      return Scan::Token;
    }
  }
  scan_digits(s, false);
  if (text() == ".") {
    out = Token::of(TokenKind::Period);
    return Scan::Token;
  }
  bool exponent_seen = false;
  bool exponent_taken = false;
  if (s.next_is('e') || s.next_is('E')) {
    exponent_seen = true;
    std::size_t digit = (s.byte_is(1, '+') || s.byte_is(1, '-')) ? 2 : 1;
    if (s.pos + digit < s.text.size() && is_ascii_digit(s.text[s.pos + digit])) {
      exponent_taken = true;
      while (digit-- > 0) s.take();
      while (is_ascii_digit(s.peek())) s.take();
    }
  }
  if (traits_.numeric_prefix) {
    if (!exponent_seen) {
      std::size_t number_end = s.pos;
      scan_identifier_parts(s);
      if (s.pos > number_end) {
        out = word_from(s, start);
        return Scan::Token;
      }
    } else if (prev_is(TokenKind::Period)) {
      // After a period the number is a name. Where its e starts no exponent,
      // the e and the letters after it belong to that name: cut before the e,
      // t.5ESCAPE would give a name "5" that no text writes back, since a
      // lone 5 after a period reads as a number.
      if (!exponent_taken) scan_identifier_parts(s);
      out = word_from(s, start);
      return Scan::Token;
    }
  }
  const std::string_view value = text();
  bool long_ = s.next_is('L');
  if (long_) s.take();
  out = Token::borrowed_number(value, long_);
  return Scan::Token;
}

}  // namespace qsql
