/*
 * Builds tokens, takes them apart again and writes them as SQL. A token keeps one raw text, so a
 * kind with several parts, such as a comment with its prefix or a dollar-quoted string with its
 * tag, is packed into one string by its maker and split by the matching accessor. The two must
 * agree on the layout, and a change to one needs the same change in the other. Formatting goes
 * through the accessors and adds the delimiters that the raw text leaves out.
 */
#include "lexer/token.h"

#include <array>

#include "util/invariant.h"
#include "util/unicode.h"
#include "util/utf8.h"

namespace qsql {
namespace {

// Indexed by the numeric value of the kind, like the table below. Both expand the same list, so a
// kind added there gets its entry in each.
constexpr std::array<std::string_view, TOKEN_KIND_COUNT> kKindNames = {
#define QSQL_TOKEN_KIND_NAME(name, text) #name,
    QSQL_TOKEN_KINDS(QSQL_TOKEN_KIND_NAME)
#undef QSQL_TOKEN_KIND_NAME
};

constexpr std::array<std::string_view, TOKEN_KIND_COUNT> kFixedTexts = {
#define QSQL_TOKEN_KIND_TEXT(name, text) text,
    QSQL_TOKEN_KINDS(QSQL_TOKEN_KIND_TEXT)
#undef QSQL_TOKEN_KIND_TEXT
};

// The text between `open` and `close` delimiters, unescaped.
void fmt_delimited(Writer& w, std::string_view open, std::string_view text,
                   std::string_view close) {
  w.write(open);
  w.write(text);
  w.write(close);
}

void fmt_quote_delimited(Writer& w, const QuoteDelimitedString& s) {
  w.write("Q'");
  w.write(s.start_quote);
  w.write(s.value);
  w.write(s.end_quote);
  w.write('\'');
}

void fmt_dollar_quoted(Writer& w, const DollarQuotedString& s) {
  // A missing tag becomes an empty one, so the same writes give $$x$$ without a tag and $a$x$a$
  // with the tag a.
  std::string_view tag = s.tag ? std::string_view(*s.tag) : std::string_view();
  w.write('$');
  w.write(tag);
  w.write('$');
  w.write(s.value);
  w.write('$');
  w.write(tag);
  w.write('$');
}

// The prefix letters are written in upper case, and the text goes out as stored: a quote inside it
// is not doubled here.
void fmt_text_kind(Writer& w, TokenKind kind, std::string_view text) {
  switch (kind) {
    case TokenKind::SingleQuotedString: return fmt_delimited(w, "'", text, "'");
    case TokenKind::DoubleQuotedString: return fmt_delimited(w, "\"", text, "\"");
    case TokenKind::TripleSingleQuotedString: return fmt_delimited(w, "'''", text, "'''");
    case TokenKind::TripleDoubleQuotedString:
      return fmt_delimited(w, "\"\"\"", text, "\"\"\"");
    case TokenKind::SingleQuotedByteStringLiteral: return fmt_delimited(w, "B'", text, "'");
    case TokenKind::DoubleQuotedByteStringLiteral: return fmt_delimited(w, "B\"", text, "\"");
    case TokenKind::TripleSingleQuotedByteStringLiteral:
      return fmt_delimited(w, "B'''", text, "'''");
    case TokenKind::TripleDoubleQuotedByteStringLiteral:
      return fmt_delimited(w, "B\"\"\"", text, "\"\"\"");
    case TokenKind::SingleQuotedRawStringLiteral: return fmt_delimited(w, "R'", text, "'");
    case TokenKind::DoubleQuotedRawStringLiteral: return fmt_delimited(w, "R\"", text, "\"");
    case TokenKind::TripleSingleQuotedRawStringLiteral:
      return fmt_delimited(w, "R'''", text, "'''");
    case TokenKind::TripleDoubleQuotedRawStringLiteral:
      return fmt_delimited(w, "R\"\"\"", text, "\"\"\"");
    case TokenKind::NationalStringLiteral: return fmt_delimited(w, "N'", text, "'");
    case TokenKind::EscapedStringLiteral: return fmt_delimited(w, "E'", text, "'");
    case TokenKind::UnicodeStringLiteral: return fmt_delimited(w, "U&'", text, "'");
    case TokenKind::HexStringLiteral: return fmt_delimited(w, "X'", text, "'");
    default: w.write(text);  // Placeholder, CustomBinaryOperator
  }
}

bool has_plain_text(TokenKind kind) {
  switch (kind) {
    case TokenKind::EOF_:
    case TokenKind::Word:
    case TokenKind::Number:
    case TokenKind::Char:
    case TokenKind::DollarQuotedString:
    case TokenKind::QuoteDelimitedStringLiteral:
    case TokenKind::NationalQuoteDelimitedStringLiteral:
    case TokenKind::Whitespace: return false;
    case TokenKind::Placeholder:
    case TokenKind::CustomBinaryOperator: return true;
    // The order of the enum is part of this rule: a kind declared before Comma counts as holding
    // plain text unless it is listed above. A new kind with text that is declared later must be
    // named, as Placeholder and CustomBinaryOperator are, or text() returns nothing and fmt writes
    // its fixed text.
    default: return kind < TokenKind::Comma;
  }
}

// The first character of `text` and its length in bytes.
char32_t first_character(std::string_view text, std::size_t& length) {
  return decode_utf8(text, 0, length);
}

// The last character of `text`: the longest valid sequence that ends it, or its
// last byte alone.
char32_t last_character(std::string_view text, std::size_t& length) {
  // Tries tails of two to four bytes and takes one only if a single character fills it exactly.
  // For "ab" the two-byte tail decodes to "a" with length 1, so it is refused and the last byte is
  // read alone. The text must hold at least one byte, as size() - 1 would wrap on an empty one.
  for (std::size_t back = 2; back <= 4 && back <= text.size(); ++back) {
    std::size_t decoded;
    char32_t c = decode_utf8(text, text.size() - back, decoded);
    if (decoded == back) {
      length = back;
      return c;
    }
  }
  return decode_utf8(text, text.size() - 1, length);
}

}  // namespace

std::string_view token_kind_name(TokenKind kind) {
  return kKindNames[static_cast<std::size_t>(kind)];
}

void Word::fmt(Writer& w) const {
  if (!quote_style) {
    w.write(value);
    return;
  }
  char quote = *quote_style;
  // Checked before the first write, so an unexpected quote style leaves no half-written word in
  // the output.
  if (quote != '"' && quote != '`' && quote != '[') invariant_violated("Unexpected quote_style!");
  w.write(quote);
  w.write(value);
  w.write(matching_end_quote(quote));
}

char Word::matching_end_quote(char quote) {
  switch (quote) {
    case '"': return '"';
    case '`': return '`';
    case '[': return ']';
    default: invariant_violated("unexpected quoting style!");
  }
}

void Whitespace::fmt(Writer& w) const {
  switch (kind) {
    case Kind::Space: return w.write(' ');
    case Kind::Newline: return w.write('\n');
    case Kind::Tab: return w.write('\t');
    case Kind::SingleLineComment:
      w.write(prefix);
      return w.write(text);
    case Kind::MultiLineComment: return fmt_delimited(w, "/*", text, "*/");
    case Kind::CopyData: return w.write(text);
  }
}

// A text that the keyword table does not hold still gives a word token, with NoKeyword as its
// keyword.
Token Token::make_keyword(std::string_view text) {
  return owning(borrowed_word(Word{text, std::nullopt, lookup_keyword(text)}));
}

// The quote style goes into the lookup as well, so a quoted "select" becomes a plain name and not
// the keyword.
Token Token::make_word(std::string_view value, std::optional<char> quote_style) {
  return owning(borrowed_word(Word{value, quote_style, lookup_keyword(value, quote_style)}));
}

Token Token::make_whitespace(const Whitespace& ws) {
  switch (ws.kind) {
    case Whitespace::Kind::SingleLineComment: {
      // Prefix and text are joined, and the prefix length marks where to split them: "--" and " a"
      // are stored as "-- a" with length 2. The string is local, so owning() has to take the text
      // over before the return.
      std::string source(ws.prefix);
      source += ws.text;
      return owning(borrowed_single_line_comment(source, ws.prefix.size()));
    }
    case Whitespace::Kind::MultiLineComment: return owning(borrowed_multi_line_comment(ws.text));
    case Whitespace::Kind::CopyData: return owning(borrowed_copy_data(ws.text));
    // Space, tab and newline are told by their kind alone, so there is no text to own.
    default: return borrowed_whitespace(ws.kind);
  }
}

Token Token::make_dollar_quoted(const DollarQuotedString& s) {
  // Without a tag the value is stored alone, and the false flag keeps a "$" inside it from being
  // read as the end of a tag.
  if (!s.tag) return owning(borrowed_dollar_quoted(s.value, false));
  // The first "$" in the stored text ends the tag. A tag a$b with value c would be stored as a$b$c
  // and read back as tag a with value b$c. The value itself may hold "$" freely.
  if (s.tag->find('$') != std::string::npos) invariant_violated("a dollar-quote tag holds no $");
  std::string source = *s.tag;
  source += '$';
  source += s.value;
  return owning(borrowed_dollar_quoted(source, true));
}

Token Token::make_quote_delimited(TokenKind kind, const QuoteDelimitedString& s) {
  std::string source;
  append_utf8(source, s.start_quote);
  source += s.value;
  append_utf8(source, s.end_quote);
  return owning(borrowed_quote_delimited(kind, source));
}

Token Token::borrowed_single_line_comment(std::string_view source, std::size_t prefix_length) {
  // The length is kept in the 16 bits of tag_, where 65536 would be cut to 0 and the whole comment
  // would read back without a prefix.
  if (prefix_length > UINT16_MAX) invariant_violated("comment prefix longer than 65535 bytes");
  Token token = borrowed(TokenKind::Whitespace, source);
  token.set_whitespace_kind(Whitespace::Kind::SingleLineComment);
  token.tag_ = static_cast<std::uint16_t>(prefix_length);
  return token;
}

std::optional<std::string_view> Token::text() const {
  // Kinds made of several parts give nothing here, since their raw text is a packed form;
  // whitespace(), dollar_quoted() and quote_delimited() unpack it.
  if (!has_plain_text(kind)) return std::nullopt;
  return raw_text();
}

std::optional<Whitespace> Token::whitespace() const {
  if (kind != TokenKind::Whitespace) return std::nullopt;
  Whitespace ws{whitespace_kind(), {}, {}};
  std::string_view text = raw_text();
  if (ws.kind == Whitespace::Kind::SingleLineComment) {
    ws.prefix = text.substr(0, tag_);
    ws.text = text.substr(tag_);
  } else {
    ws.text = text;
  }
  return ws;
}

std::optional<DollarQuotedString> Token::dollar_quoted() const {
  if (kind != TokenKind::DollarQuotedString) return std::nullopt;
  std::string_view text = raw_text();
  if ((form_ & kTaggedFlag) == 0) return DollarQuotedString{std::string(text), std::nullopt};
  std::size_t dollar = text.find('$');
  return DollarQuotedString{std::string(text.substr(dollar + 1)),
                            std::string(text.substr(0, dollar))};
}

std::optional<QuoteDelimitedString> Token::quote_delimited() const {
  if (kind != TokenKind::QuoteDelimitedStringLiteral &&
      kind != TokenKind::NationalQuoteDelimitedStringLiteral) {
    return std::nullopt;
  }
  std::string_view text = raw_text();
  std::size_t start_length = 0;
  std::size_t end_length = 0;
  char32_t start = first_character(text, start_length);
  char32_t end = last_character(text, end_length);
  // The delimiters are cut off by their byte lengths, not as one byte each: «ab» takes 6 bytes in
  // UTF-8, and the value is the 2 bytes from offset 2.
  std::string value(text.substr(start_length, text.size() - start_length - end_length));
  return QuoteDelimitedString{start, std::move(value), end};
}

void Token::fmt(Writer& w) const {
  switch (kind) {
    case TokenKind::Word: return word()->fmt(w);
    case TokenKind::Number:
      w.write(raw_text());
      if ((form_ & kLongFlag) != 0) w.write('L');
      return;
    // A Char token keeps its code point in size_, so that member is no text length for this kind.
    case TokenKind::Char: return w.write(static_cast<char32_t>(size_));
    case TokenKind::Whitespace: return whitespace()->fmt(w);
    case TokenKind::DollarQuotedString: return fmt_dollar_quoted(w, *dollar_quoted());
    // Only the N is written here; the next case adds the rest, which gives NQ'[a]' for the value a
    // in brackets.
    case TokenKind::NationalQuoteDelimitedStringLiteral: w.write('N'); [[fallthrough]];
    case TokenKind::QuoteDelimitedStringLiteral: return fmt_quote_delimited(w, *quote_delimited());
    default:
      // The fixed text is the last resort, for kinds such as punctuation whose spelling follows
      // from the kind alone.
      if (has_plain_text(kind)) return fmt_text_kind(w, kind, raw_text());
      w.write(kFixedTexts[static_cast<std::size_t>(kind)]);
  }
}

void TokenizerError::fmt(Writer& w) const { w.put(message, location); }

}  // namespace qsql
