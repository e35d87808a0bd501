#pragma once

// The escapes that put a stored text back between the quotes of an SQL
// literal or quoted name. A stored text holds the real characters (the
// tokenizer resolves escapes and doubled quotes), so each escape writes it such
// that the literal reads back as exactly that text and ends exactly at its
// closing quote: the fixed SQL that users run must never let a value escape
// its literal.

#include <string_view>

namespace qsql {

class Writer;

// Writes `text` for use between two `quote` characters: every quote character
// in it is doubled, and nothing else changes. A backslash gets no special
// treatment: between standard-conforming quotes it escapes nothing.
//
//   it's     ->  it''s
//   it''s    ->  it''''s   (the text holds two quotes)
struct QuoteDoublingEscape {
  std::string_view text;
  char quote;

  void fmt(Writer& w) const;
};

// Writes `text` for use between two `quote` characters of a string that is
// read with backslash escapes (a MySQL string, any hex string): every quote
// character and every backslash in it is doubled, and nothing else changes.
//
//   a\b's  ->  a\\b''s
struct QuoteAndBackslashDoublingEscape {
  std::string_view text;
  char quote;

  void fmt(Writer& w) const;
};

// `quote`, the text escaped, `quote` again. The text goes through
// QuoteDoublingEscape, or through QuoteAndBackslashDoublingEscape when the
// writer's reader takes backslash escapes between such quotes (a string's
// single or double quotes in MySQL, but not double quotes that delimit a name
// under ANSI_QUOTES).
struct QuotedText {
  std::string_view text;
  char quote;

  void fmt(Writer& w) const;
};

// Puts `text` between double quotes, which the writer's reader takes as a
// string (MySQL), or as a name: PostgreSQL's, or MySQL's under ANSI_QUOTES,
// which is a word as a backticked name is, so that a digit-led name after
// the "." that follows stays glued.
void put_double_quoted(Writer& w, std::string_view text);

// The text as a single-quoted string literal.
inline QuotedText single_quoted(std::string_view text) { return QuotedText{text, '\''}; }

// The body of an E'...' literal: a quote, a backslash, a line feed, a tab and
// a carriage return are written as \', \\, \n, \t and \r; every other
// character as it is.
struct BackslashEscapedString {
  std::string_view text;

  void fmt(Writer& w) const;
};

// The body of a U&'...' literal: a quote is doubled, a backslash doubled, and
// every character above U+007F written as \XXXX, or \+XXXXXX above U+FFFF
// (upper-case hexadecimal code points). The text is UTF-8.
struct UnicodeEscapedString {
  std::string_view text;

  void fmt(Writer& w) const;
};

}  // namespace qsql
