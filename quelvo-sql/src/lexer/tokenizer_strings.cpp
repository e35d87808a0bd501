// Quoted identifiers and the plainly quoted string literals.
#include "lexer/tokenizer.h"

namespace qsql {

// Reads a literal whose opening quote is still ahead and that cannot be triple-quoted. The token
// is made only after the closing quote was found, so on Scan::Error `out` is left as it was and
// the error is the one set through `s.fail`.
Tokenizer::Scan Tokenizer::scan_quoted_string(TokenizerState& s, char quote,
                                              bool backslash_escapes, TokenKind kind,
                                              Token& out) const {
  ScannedText text(s.text);
  if (!tokenize_single_quoted_string(s, quote, backslash_escapes, false, true, text)) {
    return Scan::Error;
  }
  out = Token::borrowed_text(kind, s.keep(text));
  return Scan::Token;
}

// `escaped` is the character after the backslash at `backslash`, as written.
void Tokenizer::append_backslash_escape(ScannedText& text, std::size_t backslash,
                                        std::string_view escaped) const {
  // `escaped` must hold at least one byte; both callers check for the end of input first. It can
  // be a multi-byte character, whose first byte matches none of the ASCII cases below.
  const char c = escaped[0];
  // Copied as written, backslash included: `\%` stays two characters where the dialect keeps
  // wildcard escapes, while the default case below would reduce it to `%`.
  if (!unescape_ || (traits_.keeps_wildcard_escapes && (c == '%' || c == '_'))) {
    text.append_source(backslash, 1 + escaped.size());
    return;
  }
  switch (c) {
    case '0': return text.append('\0');
    case 'Z': return text.append('\x1A');
    case 'a': return text.append('\a');
    case 'b': return text.append('\b');
    case 'f': return text.append('\f');
    case 'n': return text.append('\n');
    case 'r': return text.append('\r');
    case 't': return text.append('\t');
    // Any other escape just loses its backslash: `\q` gives `q`, `\\` gives one backslash and `\'`
    // gives the quote.
    default: return text.append(escaped);
  }
}

// Reads up to and including the closing quote and collects the content in `text`. With
// `consume_opening` false the caller has already taken the opening quotes, so errors are located
// where the body starts.
bool Tokenizer::tokenize_single_quoted_string(TokenizerState& s, char quote,
                                              bool backslash_escapes, bool triple,
                                              bool consume_opening, ScannedText& text) const {
  const Location opening = s.location();
  if (consume_opening) {
    if (!s.next_is(quote)) return s.fail("invalid string literal opening", opening);
    s.take();
  }
  if (triple) return tokenize_triple_run(s, quote, backslash_escapes, opening, text);

  const std::string_view source = s.text;
  std::size_t i = s.pos;
  // `chunk` marks the start of the text not yet copied. Plain text is appended in one piece at
  // each quote or backslash, and both indexes then restart behind it: `it''s` is appended as `it`,
  // one quote, `s`.
  std::size_t chunk = i;
  for (;;) {
    while (i < source.size() && source[i] != quote && !(backslash_escapes && source[i] == '\\')) {
      ++i;
    }
    if (i >= source.size()) return s.fail("Unterminated string literal", opening);
    text.append_source(chunk, i - chunk);
    if (source[i] == quote) {
      // A doubled quote is content, not the end. With `unescape_` off both characters are kept, so
      // the text stays as it was written.
      if (i + 1 < source.size() && source[i + 1] == quote) {
        if (unescape_) {
          text.append(quote);
        } else {
          text.append_source(i, 2);
        }
        i += 2;
        chunk = i;
        continue;
      }
      // Only `i` ran ahead during the scan; the state itself moves here, in one step.
      s.advance_to(i + 1);
      return true;
    }
    // A backslash escapes the next character, whatever it is.
    TokenizerState escaped = s;
    // A copy of the state decodes the escaped character, so a multi-byte one is taken whole while
    // `s` stays at the start of the body.
    escaped.pos = i + 1;
    if (escaped.at_end()) return s.fail("Unterminated string literal", opening);
    escaped.next();
    append_backslash_escape(text, i, source.substr(i + 1, escaped.pos - (i + 1)));
    i = escaped.pos;
    chunk = i;
  }
}

// The body of a triple-quoted literal: the third quote in a row closes it, and
// the two before it are not content.
bool Tokenizer::tokenize_triple_run(TokenizerState& s, char quote, bool backslash_escapes,
                                    Location opening, ScannedText& text) const {
  // Counts quotes in a row. The first two are appended as content, since `a''b` may still follow;
  // the third proves them part of the delimiter, and they are dropped again.
  int run = 0;
  for (;;) {
    if (s.at_end()) return s.fail("Unterminated string literal", opening);
    std::size_t start = s.pos;
    char32_t c = s.next();
    if (c == static_cast<char32_t>(quote)) {
      if (++run == 3) {
        text.drop_back(2);
        return true;
      }
      text.append_source(start, 1);
      continue;
    }
    // Reset before the escape is handled, so an escaped quote does not count towards the closing
    // three: in `\''''` the first quote is content and the next three close the literal.
    run = 0;
    if (c == '\\' && backslash_escapes) {
      if (s.at_end()) return s.fail("Unterminated string literal", opening);
      std::size_t escaped = s.pos;
      s.next();
      append_backslash_escape(text, start, s.text.substr(escaped, s.pos - escaped));
      continue;
    }
    text.append_source(start, s.pos - start);
  }
}

// Decides by the number of opening quotes: one starts a plain literal, two with no third are an
// empty one, three start a triple-quoted body. A literal such as `'''a'` is therefore read as
// triple-quoted, not as one starting with a doubled quote.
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
      out = Token::borrowed_text(single_kind, {});
      return Scan::Token;
    }
    s.take();
    triple = true;
  }
  ScannedText text(s.text);
  if (!tokenize_single_quoted_string(s, quote, backslash_escapes, triple, false, text)) {
    return Scan::Error;
  }
  out = Token::borrowed_text(triple ? triple_kind : single_kind, s.keep(text));
  return Scan::Token;
}

// The caller must stand on the opening quote, which is taken unchecked. The closing character may
// differ from it, and only the closing one is escaped by doubling; a backslash is ordinary text
// here.
bool Tokenizer::tokenize_quoted_identifier(TokenizerState& s, char quote, ScannedText& text) const {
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
    text.append_source(i, found - i);
    if (found + 1 < source.size() && source[found + 1] == closing) {
      if (unescape_) {
        text.append(closing);
      } else {
        text.append_source(found, 2);
      }
      i = found + 2;
      continue;
    }
    s.advance_to(found + 1);
    return true;
  }
}

}  // namespace qsql
