/*
 * Turns a single token into the value of the same kind, choosing by the token's kind alone and
 * copying its text into the value. It neither reads nor moves a parser, so it can be called on any
 * token. parse_value uses it as the last step, after it has dealt with words, with names behind a
 * colon or at sign, and with strings that may be joined to their neighbours.
 */
#include "parser/common/literal_value.h"

#include "ast/value.h"
#include "lexer/token.h"

namespace qsql {

std::optional<Value> literal_value(const Token& token) {
  // Read once for the many cases that need nothing but the text. A token without one gives an
  // empty view here instead of a failed access; numbers, dollar-quoted and quote-delimited
  // literals use their own accessors below.
  const std::string_view text = token.text().value_or(std::string_view());
  switch (token.kind) {
    case TokenKind::Number:
      // The digits stay text, so no precision or range is lost, and the long marker travels beside
      // them.
      return Value{Value::Number{std::string(token.number()->value), token.number()->long_}};
    case TokenKind::SingleQuotedString:
      return Value{Value::SingleQuotedString{std::string(text)}};
    case TokenKind::DoubleQuotedString:
      return Value{Value::DoubleQuotedString{std::string(text)}};
    case TokenKind::DollarQuotedString:
      return Value{Box<DollarQuotedString>(*token.dollar_quoted())};
    case TokenKind::TripleSingleQuotedString:
      return Value{Value::TripleSingleQuotedString{std::string(text)}};
    case TokenKind::TripleDoubleQuotedString:
      return Value{Value::TripleDoubleQuotedString{std::string(text)}};
    case TokenKind::EscapedStringLiteral:
      return Value{Value::EscapedStringLiteral{std::string(text)}};
    case TokenKind::UnicodeStringLiteral:
      return Value{Value::UnicodeStringLiteral{std::string(text)}};
    case TokenKind::SingleQuotedByteStringLiteral:
      return Value{Value::SingleQuotedByteStringLiteral{std::string(text)}};
    case TokenKind::DoubleQuotedByteStringLiteral:
      return Value{Value::DoubleQuotedByteStringLiteral{std::string(text)}};
    case TokenKind::TripleSingleQuotedByteStringLiteral:
      return Value{Value::TripleSingleQuotedByteStringLiteral{std::string(text)}};
    case TokenKind::TripleDoubleQuotedByteStringLiteral:
      return Value{Value::TripleDoubleQuotedByteStringLiteral{std::string(text)}};
    case TokenKind::SingleQuotedRawStringLiteral:
      return Value{Value::SingleQuotedRawStringLiteral{std::string(text)}};
    case TokenKind::DoubleQuotedRawStringLiteral:
      return Value{Value::DoubleQuotedRawStringLiteral{std::string(text)}};
    case TokenKind::TripleSingleQuotedRawStringLiteral:
      return Value{Value::TripleSingleQuotedRawStringLiteral{std::string(text)}};
    case TokenKind::TripleDoubleQuotedRawStringLiteral:
      return Value{Value::TripleDoubleQuotedRawStringLiteral{std::string(text)}};
    case TokenKind::NationalStringLiteral:
      return Value{Value::NationalStringLiteral{std::string(text)}};
    case TokenKind::QuoteDelimitedStringLiteral:
      // Carries the token's whole quote-delimited record rather than the bare text; the national
      // form below does the same under its own type.
      return Value{Box<Value::QuoteDelimitedStringLiteral>(
          Value::QuoteDelimitedStringLiteral{*token.quote_delimited()})};
    case TokenKind::NationalQuoteDelimitedStringLiteral:
      return Value{Box<Value::NationalQuoteDelimitedStringLiteral>(
          Value::NationalQuoteDelimitedStringLiteral{*token.quote_delimited()})};
    case TokenKind::HexStringLiteral:
      return Value{Value::HexStringLiteral{std::string(text)}};
    case TokenKind::Placeholder:
      return Value{Value::Placeholder{std::string(text)}};
    // Words land here as well, so TRUE and NULL give no value; parse_value handles them before it
    // calls this. A new literal kind needs its own case, or parse_value will reject it with "a
    // value" expected.
    default:
      return std::nullopt;
  }
}

}  // namespace qsql
