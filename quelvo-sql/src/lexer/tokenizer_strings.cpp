// Quoted identifiers and the plainly quoted string literals.
#include "lexer/tokenizer.h"

namespace qsql {

Tokenizer::Scan Tokenizer::scan_quoted_string(TokenizerState& s, char quote,
                                              bool backslash_escapes, TokenKind kind,
                                              Token& out) const {
  std::string text;
  if (!tokenize_single_quoted_string(s, quote, backslash_escapes, false, true, text)) {
    return Scan::Error;
  }
  out = Token::with_text(kind, std::move(text));
  return Scan::Token;
}

// `escaped` is the character after a backslash, as written.
void Tokenizer::append_backslash_escape(std::string& text, std::string_view escaped) const {
  const char c = escaped[0];
  if (!unescape_ || (traits_.keeps_wildcard_escapes && (c == '%' || c == '_'))) {
    text += '\\';
    text += escaped;
    return;
  }
  switch (c) {
    case '0': text += '\0'; return;
    case 'Z': text += '\x1A'; return;
    case 'a': text += '\a'; return;
    case 'b': text += '\b'; return;
    case 'f': text += '\f'; return;
    case 'n': text += '\n'; return;
    case 'r': text += '\r'; return;
    case 't': text += '\t'; return;
    default: text += escaped;
  }
}

bool Tokenizer::tokenize_single_quoted_string(TokenizerState& s, char quote,
                                              bool backslash_escapes, bool triple,
                                              bool consume_opening, std::string& text) const {
  const Location opening = s.location();
  if (consume_opening) {
    if (!s.next_is(quote)) return s.fail("invalid string literal opening", opening);
    s.take();
  }
  if (triple) return tokenize_triple_run(s, quote, backslash_escapes, opening, text);

  const std::string_view source = s.text;
  std::size_t i = s.pos;
  std::size_t chunk = i;
  for (;;) {
    while (i < source.size() && source[i] != quote && !(backslash_escapes && source[i] == '\\')) {
      ++i;
    }
    if (i >= source.size()) return s.fail("Unterminated string literal", opening);
    text.append(source, chunk, i - chunk);
    if (source[i] == quote) {
      if (i + 1 < source.size() && source[i + 1] == quote) {
        text += quote;
        if (!unescape_) text += quote;
        i += 2;
        chunk = i;
        continue;
      }
      s.advance_to(i + 1);
      return true;
    }
    // A backslash escapes the next character, whatever it is.
    TokenizerState escaped = s;
    escaped.pos = i + 1;
    if (escaped.at_end()) return s.fail("Unterminated string literal", opening);
    escaped.next();
    append_backslash_escape(text, source.substr(i + 1, escaped.pos - (i + 1)));
    i = escaped.pos;
    chunk = i;
  }
}

// The body of a triple-quoted literal: the third quote in a row closes it, and
// the two before it are not content.
bool Tokenizer::tokenize_triple_run(TokenizerState& s, char quote, bool backslash_escapes,
                                    Location opening, std::string& text) const {
  int run = 0;
  for (;;) {
    if (s.at_end()) return s.fail("Unterminated string literal", opening);
    std::size_t start = s.pos;
    char32_t c = s.next();
    if (c == static_cast<char32_t>(quote)) {
      if (++run == 3) {
        text.resize(text.size() - 2);
        return true;
      }
      text += quote;
      continue;
    }
    run = 0;
    if (c == '\\' && backslash_escapes) {
      if (s.at_end()) return s.fail("Unterminated string literal", opening);
      std::size_t escaped = s.pos;
      s.next();
      append_backslash_escape(text, s.text.substr(escaped, s.pos - escaped));
      continue;
    }
    text += s.text.substr(start, s.pos - start);
  }
}

Tokenizer::Scan Tokenizer::tokenize_possibly_triple_quoted(TokenizerState& s, char quote,
                                                           bool backslash_escapes,
                                                           TokenKind single_kind,
                                                           TokenKind triple_kind,
                                                           Token& out) const {
  if (!s.next_is(quote)) return s.fail("invalid string literal opening", s.location()), Scan::Error;
  s.take();
  bool triple = false;
  if (s.next_is(quote)) {
    s.take();
    if (!s.next_is(quote)) {
      out = Token::with_text(single_kind, std::string());
      return Scan::Token;
    }
    s.take();
    triple = true;
  }
  std::string text;
  if (!tokenize_single_quoted_string(s, quote, backslash_escapes, triple, false, text)) {
    return Scan::Error;
  }
  out = Token::with_text(triple ? triple_kind : single_kind, std::move(text));
  return Scan::Token;
}

bool Tokenizer::tokenize_quoted_identifier(TokenizerState& s, char quote, std::string& text) const {
  const Location opening = s.location();
  const char closing = Word::matching_end_quote(quote);
  s.take();
  const std::string_view source = s.text;
  std::size_t i = s.pos;
  for (;;) {
    std::size_t found = source.find(closing, i);
    if (found == std::string_view::npos) {
      return s.fail(std::string("Expected close delimiter '") + closing + "' before EOF.", opening);
    }
    text.append(source, i, found - i);
    if (found + 1 < source.size() && source[found + 1] == closing) {
      text += closing;
      if (!unescape_) text += closing;
      i = found + 2;
      continue;
    }
    s.advance_to(found + 1);
    return true;
  }
}

}  // namespace qsql
