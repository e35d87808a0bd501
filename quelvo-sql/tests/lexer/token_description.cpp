/*
 * Turns tokens and whole scans into one-line text that test tables can compare. The scan functions
 * run a tokenizer for the chosen dialect and pass its tokens on to be described, or return the
 * error text when the scan fails. Lists are built token by token with a space between entries, and
 * control characters in payload text are escaped so that an entry stays on one line.
 */
#include "token_description.h"

#include <cstdio>

namespace qsql::testing {
namespace {

std::string visible(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\0': out += "\\0"; break;
      default:
        // Where char is signed, bytes from 0x80 up are negative and would pass this test; the cast
        // leaves multi-byte characters as they are. Byte 0x1B becomes \x1B, four characters and a
        // terminator.
        if (static_cast<unsigned char>(c) < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\x%02X", static_cast<unsigned char>(c));
          out += buf;
        } else {
          out += c;
        }
    }
  }
  return out;
}

std::string with_payload(TokenKind kind, std::string_view payload) {
  return std::string(token_kind_name(kind)) + "(" + visible(payload) + ")";
}

std::string describe_whitespace(const Whitespace& ws) {
  switch (ws.kind) {
    case Whitespace::Kind::Space: return "Space";
    case Whitespace::Kind::Newline: return "Newline";
    case Whitespace::Kind::Tab: return "Tab";
    case Whitespace::Kind::SingleLineComment:
      return "SingleLineComment(" + std::string(ws.prefix) + "|" + visible(ws.text) + ")";
    case Whitespace::Kind::MultiLineComment: return "MultiLineComment(" + visible(ws.text) + ")";
    case Whitespace::Kind::CopyData: return "CopyData(" + visible(ws.text) + ")";
  }
  // Reached only by a value outside the cases above, so that each path returns a string.
  return "?";
}

}  // namespace

// Function-local statics are built once and live until the program ends, so a tokenizer may keep
// the reference.
const Dialect& dialect_of(Sql sql) {
  static const PostgreSqlDialect postgres;
  static const MySqlDialect mysql;
  if (sql == Sql::Postgres) return postgres;
  return mysql;
}

std::string describe(const Token& token) {
  // The word is rendered with its quotes, which tells a quoted word from a bare one.
  if (const std::optional<Word> word = token.word()) return "Word(" + visible(to_string(*word)) + ")";
  if (const std::optional<NumberToken> number = token.number()) {
    return with_payload(token.kind, std::string(number->value) + (number->long_ ? "L" : ""));
  }
  if (const std::optional<Whitespace> ws = token.whitespace()) return describe_whitespace(*ws);
  // An empty tag still adds its colon: value "b" gives "t:b" for tag "t", ":b" for an empty tag
  // and "b" for none.
  if (const std::optional<DollarQuotedString> dollar = token.dollar_quoted()) {
    return with_payload(token.kind, (dollar->tag ? *dollar->tag + ":" : std::string()) + dollar->value);
  }
  if (token.kind == TokenKind::Char || token.quote_delimited()) {
    return with_payload(token.kind, to_string(token));
  }
  if (const std::optional<std::string_view> text = token.text()) return with_payload(token.kind, *text);
  return std::string(token_kind_name(token.kind));
}

std::string describe(const std::vector<Token>& tokens) {
  std::string out;
  for (const Token& token : tokens) {
    if (!out.empty()) out += ' ';
    out += describe(token);
  }
  return out;
}

std::string describe_with_spans(const TokenList& tokens) {
  std::string out;
  for (const TokenWithSpan& t : tokens) {
    if (!out.empty()) out += ' ';
    out += describe(t.token) + "@" + std::to_string(t.span.start.line) + ":" +
           std::to_string(t.span.start.column) + "-" + std::to_string(t.span.end.line) + ":" +
           std::to_string(t.span.end.column);
  }
  return out;
}

std::string scan(Sql sql, std::string_view input, bool unescape) {
  TokenizerResult<std::vector<Token>> tokens = Tokenizer(dialect_of(sql), input, unescape).tokenize();
  if (!tokens.ok()) return "error: " + to_string(tokens.error());
  return describe(tokens.value());
}

// Always unescapes: 'it''s' alone reads SingleQuotedString(it's)@1:1-1:8, the span still covering
// the seven characters written.
std::string scan_with_spans(Sql sql, std::string_view input) {
  auto tokens = Tokenizer(dialect_of(sql), input, true).tokenize_with_location();
  if (!tokens.ok()) return "error: " + to_string(tokens.error());
  return describe_with_spans(tokens.value());
}

}  // namespace qsql::testing
