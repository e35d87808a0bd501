/*
 * Turns tokens back into SQL text and builds word tokens. Token::fmt dispatches on the payload's
 * type and consults the token kind where one payload type serves several kinds, as plain strings
 * do; a token without a payload takes its text from a table indexed by kind. Each fmt appends to
 * the caller's string and clears nothing, so nested writers share one buffer, and the to_string
 * overloads start from an empty one. Stored text is copied byte for byte, so any escapes must
 * already be in it.
 */
#include "token.h"

#include <array>
#include <cstdio>
#include <cstdlib>

#include "util/unicode.h"

namespace qsql {
namespace {

// Indexed by the numeric value of TokenKind, so list order must match the enumerators. A list that
// is too short still compiles and leaves empty views at the end.
constexpr std::array<std::string_view, TOKEN_KIND_COUNT> kKindNames = {
#define QSQL_TOKEN_KIND_NAME(name, text) #name,
    QSQL_TOKEN_KINDS(QSQL_TOKEN_KIND_NAME)
#undef QSQL_TOKEN_KIND_NAME
};

// Read only for tokens whose payload is std::monostate; other tokens build their text from the
// payload.
constexpr std::array<std::string_view, TOKEN_KIND_COUNT> kFixedTexts = {
#define QSQL_TOKEN_KIND_TEXT(name, text) text,
    QSQL_TOKEN_KINDS(QSQL_TOKEN_KIND_TEXT)
#undef QSQL_TOKEN_KIND_TEXT
};

// Being noreturn lets matching_end_quote end in this call without returning a char.
[[noreturn]] void invariant_violated(const char* message) {
  std::fputs(message, stderr);
  std::fputc('\n', stderr);
  std::abort();
}

// The text between `open` and `close` delimiters, unescaped.
void fmt_delimited(std::string& out, std::string_view open, std::string_view text,
                   std::string_view close) {
  out += open;
  out += text;
  out += close;
}

// The closing delimiter is stored, not derived from the opening one: '[', "abc" and ']' give
// Q'[abc]'.
void fmt_quote_delimited(std::string& out, const QuoteDelimitedString& s) {
  out += "Q'";
  append_utf8(out, s.start_quote);
  out += s.value;
  append_utf8(out, s.end_quote);
  out += '\'';
}

// A missing tag and an empty one both give $$...$$; the tag "fn" around "x" gives $fn$x$fn$.
void fmt_dollar_quoted(std::string& out, const DollarQuotedString& s) {
  std::string_view tag = s.tag ? std::string_view(*s.tag) : std::string_view();
  out += '$';
  out += tag;
  out += '$';
  out += s.value;
  out += '$';
  out += tag;
  out += '$';
}

// The prefix and quotes come from the kind alone, since the payload is just the inner text.
void fmt_text_kind(std::string& out, TokenKind kind, const std::string& text) {
  switch (kind) {
    case TokenKind::SingleQuotedString: return fmt_delimited(out, "'", text, "'");
    case TokenKind::DoubleQuotedString: return fmt_delimited(out, "\"", text, "\"");
    case TokenKind::TripleSingleQuotedString: return fmt_delimited(out, "'''", text, "'''");
    case TokenKind::TripleDoubleQuotedString: return fmt_delimited(out, "\"\"\"", text, "\"\"\"");
    case TokenKind::SingleQuotedByteStringLiteral: return fmt_delimited(out, "B'", text, "'");
    case TokenKind::DoubleQuotedByteStringLiteral: return fmt_delimited(out, "B\"", text, "\"");
    case TokenKind::TripleSingleQuotedByteStringLiteral:
      return fmt_delimited(out, "B'''", text, "'''");
    case TokenKind::TripleDoubleQuotedByteStringLiteral:
      return fmt_delimited(out, "B\"\"\"", text, "\"\"\"");
    case TokenKind::SingleQuotedRawStringLiteral: return fmt_delimited(out, "R'", text, "'");
    case TokenKind::DoubleQuotedRawStringLiteral: return fmt_delimited(out, "R\"", text, "\"");
    case TokenKind::TripleSingleQuotedRawStringLiteral:
      return fmt_delimited(out, "R'''", text, "'''");
    case TokenKind::TripleDoubleQuotedRawStringLiteral:
      return fmt_delimited(out, "R\"\"\"", text, "\"\"\"");
    case TokenKind::NationalStringLiteral: return fmt_delimited(out, "N'", text, "'");
    case TokenKind::EscapedStringLiteral: return fmt_delimited(out, "E'", text, "'");
    case TokenKind::UnicodeStringLiteral: return fmt_delimited(out, "U&'", text, "'");
    case TokenKind::HexStringLiteral: return fmt_delimited(out, "X'", text, "'");
    // A string kind without a case above also lands here and prints with no delimiters.
    default: out += text;  // Placeholder, CustomBinaryOperator
  }
}

}  // namespace

// The kind is not range-checked. The view points at a string literal, so it never dangles.
std::string_view token_kind_name(TokenKind kind) {
  return kKindNames[static_cast<std::size_t>(kind)];
}

void Word::fmt(std::string& out) const {
  if (!quote_style) {
    out += value;
    return;
  }
  char quote = *quote_style;
  // Keep this set in step with matching_end_quote, which aborts on a style it does not know.
  if (quote != '"' && quote != '`' && quote != '[') invariant_violated("Unexpected quote_style!");
  out += quote;
  out += value;
  out += matching_end_quote(quote);
}

char Word::matching_end_quote(char quote) {
  switch (quote) {
    case '"': return '"';
    case '`': return '`';
    case '[': return ']';
    default: invariant_violated("unexpected quoting style!");
  }
}

void Whitespace::fmt(std::string& out) const {
  struct Writer {
    std::string& out;
    void operator()(const Space&) const { out += ' '; }
    void operator()(const Newline&) const { out += '\n'; }
    void operator()(const Tab&) const { out += '\t'; }
    // No line end is added, so the following text joins the comment unless a newline comes from
    // the comment or the next token.
    void operator()(const SingleLineComment& c) const {
      out += c.prefix;
      out += c.comment;
    }
    void operator()(const MultiLineComment& c) const { fmt_delimited(out, "/*", c.text, "*/"); }
  };
  std::visit(Writer{out}, kind);
}

Token Token::make_keyword(std::string_view text) {
  return Token{TokenKind::Word, Word{std::string(text), std::nullopt, lookup_keyword(text)}};
}

Token Token::make_word(std::string value, std::optional<char> quote_style) {
  // The lookup must come before the move below, which gives up the contents of value.
  Keyword keyword = lookup_keyword(value, quote_style);
  return Token{TokenKind::Word, Word{std::move(value), quote_style, keyword}};
}

void Token::fmt(std::string& out) const {
  struct Writer {
    std::string& out;
    TokenKind kind;
    void operator()(std::monostate) const { out += kFixedTexts[static_cast<std::size_t>(kind)]; }
    void operator()(const std::string& text) const { fmt_text_kind(out, kind, text); }
    void operator()(char32_t c) const { append_utf8(out, c); }
    void operator()(const Word& w) const { w.fmt(out); }
    void operator()(const NumberToken& n) const {
      out += n.value;
      // The suffix is kept apart from the digits: "10" with long_ set gives 10L.
      if (n.long_) out += 'L';
    }
    void operator()(const Whitespace& ws) const { ws.fmt(out); }
    void operator()(const DollarQuotedString& s) const { fmt_dollar_quoted(out, s); }
    void operator()(const QuoteDelimitedString& s) const {
      // Written before the shared Q'...' form, giving NQ'[abc]'.
      if (kind == TokenKind::NationalQuoteDelimitedStringLiteral) out += 'N';
      fmt_quote_delimited(out, s);
    }
  };
  std::visit(Writer{out, kind}, payload);
}

void TokenizerError::fmt(std::string& out) const {
  // Nothing is put between message and location, so a separator has to come from one of them.
  out += message;
  location.fmt(out);
}

namespace {
template <class T>
std::string render(const T& value) {
  std::string out;
  value.fmt(out);
  return out;
}
}  // namespace

std::string to_string(const Word& word) { return render(word); }
std::string to_string(const Whitespace& whitespace) { return render(whitespace); }
std::string to_string(const Token& token) { return render(token); }
std::string to_string(const TokenWithSpan& token) { return render(token); }
std::string to_string(const TokenizerError& error) { return render(error); }

}  // namespace qsql
