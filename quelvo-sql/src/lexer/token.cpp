#include "lexer/token.h"

#include <array>

#include "util/invariant.h"

namespace qsql {
namespace {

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
  std::string_view tag = s.tag ? std::string_view(*s.tag) : std::string_view();
  w.write('$');
  w.write(tag);
  w.write('$');
  w.write(s.value);
  w.write('$');
  w.write(tag);
  w.write('$');
}

void fmt_text_kind(Writer& w, TokenKind kind, const std::string& text) {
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
  struct Render {
    Writer& w;
    void operator()(const Space&) const { w.write(' '); }
    void operator()(const Newline&) const { w.write('\n'); }
    void operator()(const Tab&) const { w.write('\t'); }
    void operator()(const Box<SingleLineComment>& c) const {
      w.write(c->prefix);
      w.write(c->comment);
    }
    void operator()(const MultiLineComment& c) const { fmt_delimited(w, "/*", c.text, "*/"); }
  };
  std::visit(Render{w}, kind);
}

Token Token::make_keyword(std::string_view text) {
  return Token{TokenKind::Word, Word{std::string(text), std::nullopt, lookup_keyword(text)}};
}

Token Token::make_word(std::string value, std::optional<char> quote_style) {
  Keyword keyword = lookup_keyword(value, quote_style);
  return Token{TokenKind::Word, Word{std::move(value), quote_style, keyword}};
}

void Token::fmt(Writer& w) const {
  struct Render {
    Writer& w;
    TokenKind kind;
    void operator()(std::monostate) const { w.write(kFixedTexts[static_cast<std::size_t>(kind)]); }
    void operator()(const std::string& text) const { fmt_text_kind(w, kind, text); }
    void operator()(char32_t c) const { w.write(c); }
    void operator()(const Word& word) const { word.fmt(w); }
    void operator()(const NumberToken& n) const {
      w.write(n.value);
      if (n.long_) w.write('L');
    }
    void operator()(const Whitespace& ws) const { ws.fmt(w); }
    void operator()(const Box<DollarQuotedString>& s) const { fmt_dollar_quoted(w, *s); }
    void operator()(const Box<QuoteDelimitedString>& s) const {
      if (kind == TokenKind::NationalQuoteDelimitedStringLiteral) w.write('N');
      fmt_quote_delimited(w, *s);
    }
  };
  std::visit(Render{w, kind}, payload);
}

void TokenizerError::fmt(Writer& w) const { w.put(message, location); }

}  // namespace qsql
