// Literal tokens become values here, unconverted: a number keeps its text, and
// only parse_u64_text turns a text into an integer.

#include <fmt/core.h>

#include "ast/ast_statements.h"
#include "parser/common/common.h"
#include "parser/common/literal_value.h"
#include "parser/parser.h"
#include "util/quote_escape.h"

namespace qsql {

namespace {

// The test shared by parse_number_value and parse_pragma_value, both of which read any value first
// and then narrow it down.
bool is_number_or_placeholder(const Value& value) {
  return holds_alternative<Value::Number>(value.kind) ||
         holds_alternative<Value::Placeholder>(value.kind);
}

}  // namespace

// Takes one token and tries words first, then the kinds that may span several tokens, and leaves
// the remaining literals to literal_value. The token stays taken when it is rejected.
Result<ValueWithSpan> parse_value(Parser& p) {
  const TokenWithSpan& token = p.next_token();
  const Span span = token.span;
  if (const std::optional<Word> word = token.token.word()) {
    switch (word->keyword) {
      case Keyword::TRUE:
      case Keyword::FALSE:
        if (!p.dialect().supports_boolean_literals()) return p.expected("a concrete value", token);
        return ValueWithSpan{Value{Value::Boolean{word->keyword == Keyword::TRUE}}, span};
      case Keyword::NULL_:
        return ValueWithSpan{Value{Value::Null{}}, span};
      case Keyword::NoKeyword:
        // A quoted word can stand for a string: depending on its quote, "abc" becomes a
        // double-quoted or single-quoted value. Other quote styles are refused just below.
        if (word->quote_style == '"') return ValueWithSpan{Value{Value::DoubleQuotedString{std::string(word->value)}}, span};
        if (word->quote_style == '\'') return ValueWithSpan{Value{Value::SingleQuotedString{std::string(word->value)}}, span};
        if (word->quote_style.has_value()) return p.expected("A value?", token);
        return p.expected("a concrete value", token);
      default:
        return p.expected("a concrete value", token);
    }
  }
  switch (token.token.kind) {
    case TokenKind::Colon:
    case TokenKind::AtSign: {
      // The name must touch the sigil: no whitespace is skipped.
      const TokenWithSpan& name = p.index() < p.tokens().size() ? p.tokens()[p.index()] : EOF_TOKEN;
      // Steps over the name before it is examined, so the index has moved even when the name is
      // then refused.
      p.set_index(p.index() + 1);
      std::string placeholder = to_string(token);
      if (const std::optional<Word> word = name.token.word()) {
        // A quoted name keeps its quotes: without them :"b c" would be
        // written back as :b c, which reads as another value.
        placeholder += word->quote_style ? to_string(QuotedText{word->value, *word->quote_style})
                                         : std::string(word->value);
      } else if (const std::optional<NumberToken> number = name.token.number(); number && !number->long_) {
        // `:1` becomes the placeholder `:1`; a number with the long marker fails the condition
        // above and is an error.
        placeholder += number->value;
      } else {
        return p.expected("placeholder", name);
      }
      // The span runs from the start of the sigil to the end of the name, as two tokens make up
      // this value.
      return ValueWithSpan{Value{Value::Placeholder{std::move(placeholder)}},
                           Span{span.start, name.span.end}};
    }
    case TokenKind::SingleQuotedString:
      return ValueWithSpan{
          Value{Value::SingleQuotedString{concat_adjacent_string_literals(p, std::string(*token.token.text()))}},
          span};
    case TokenKind::DoubleQuotedString:
      return ValueWithSpan{
          Value{Value::DoubleQuotedString{concat_adjacent_string_literals(p, std::string(*token.token.text()))}},
          span};
    default:
      break;
  }
  if (std::optional<Value> value = literal_value(token.token)) {
    return ValueWithSpan{std::move(*value), span};
  }
  return p.expected("a value", token);
}

// Takes following string tokens for as long as they come, mixing both quote kinds: after `'a'`,
// the tokens `"b" 'c'` give `abc`. The first other token is left in place, and without dialect
// support nothing is taken.
std::string concat_adjacent_string_literals(Parser& p, std::string text) {
  if (!p.dialect().supports_string_literal_concatenation()) return text;
  while (true) {
    const Token& next = p.peek_token_ref().token;
    if (next.kind != TokenKind::SingleQuotedString && next.kind != TokenKind::DoubleQuotedString) {
      return text;
    }
    text += *next.text();
    p.skip_next_token();
  }
}

Result<ValueWithSpan> parse_number_value(Parser& p) {
  TRY_ASSIGN(ValueWithSpan value, parse_value(p));
  if (is_number_or_placeholder(value.value)) return value;
  // Steps back so that the error names the rejected token rather than the one after it.
  p.prev_token();
  return p.expected("literal number", p.peek_token_ref());
}

// A sign becomes a unary operator around the number, so `-5` is Minus applied to 5 and not a
// negative literal. One sign at most is taken: in `--5` as two minus tokens, the second is no
// number and fails.
Result<Expr> parse_number(Parser& p) {
  const TokenWithSpan& sign = p.next_token();
  if (sign.token.kind == TokenKind::Plus || sign.token.kind == TokenKind::Minus) {
    TRY_ASSIGN(ValueWithSpan number, parse_number_value(p));
    const UnaryOperator op =
        sign.token.kind == TokenKind::Plus ? UnaryOperator::Plus : UnaryOperator::Minus;
    return Expr{Expr::UnaryOp{op, Box<Expr>(Expr{std::move(number)})}};
  }
  // The token was no sign, so it is given back for parse_number_value to read as the number
  // itself.
  p.prev_token();
  return Expr{TRY(parse_number_value(p))};
}

// Accepts numbers, placeholders and the two plain string kinds; other values, such as NULL or a
// boolean, are read and then refused.
Result<ValueWithSpan> parse_pragma_value(Parser& p) {
  TRY_ASSIGN(ValueWithSpan value, parse_value(p));
  if (is_number_or_placeholder(value.value) ||
      holds_alternative<Value::SingleQuotedString>(value.value.kind) ||
      holds_alternative<Value::DoubleQuotedString>(value.value.kind)) {
    return value;
  }
  p.prev_token();
  return p.expected("number or string or ? placeholder", p.peek_token_ref());
}

// Accepts decimal digits with one optional leading `+`. Spaces, a minus sign or a decimal point
// fail, and so does a lone `+`, which leaves no digits.
Result<std::uint64_t> parse_u64_text(std::string_view text, Location location) {
  auto failure = [&](std::string_view reason) {
    return ParserError::syntax(
        fmt::format("Could not parse '{}' as u64: {}{}", text, reason, to_string(location)));
  };
  if (text.empty()) return failure("cannot parse integer from empty string");
  std::string_view digits = text;
  if (digits.front() == '+') digits.remove_prefix(1);
  if (digits.empty()) return failure("invalid digit found in string");
  std::uint64_t value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return failure("invalid digit found in string");
    const auto digit = static_cast<std::uint64_t>(c - '0');
    // Tested before multiplying, so `value` never wraps. With 1844674407370955161 read so far, a
    // digit 5 passes and gives exactly UINT64_MAX, while a 6 lowers the limit to
    // 1844674407370955160 and fails.
    if (value > (UINT64_MAX - digit) / 10) return failure("number too large to fit in target type");
    value = value * 10 + digit;
  }
  return value;
}

// Also accepts a word that is no keyword, giving its value without quotes. Adjacent strings are
// not joined here, unlike in parse_value.
Result<std::string> parse_literal_string(Parser& p) {
  const TokenWithSpan& token = p.next_token();
  if (const std::optional<Word> word = token.token.word()) {
    if (word->keyword == Keyword::NoKeyword) return word->value;
    return p.expected("literal string", token);
  }
  switch (token.token.kind) {
    case TokenKind::SingleQuotedString:
    case TokenKind::DoubleQuotedString:
    case TokenKind::UnicodeStringLiteral:
      return std::string(*token.token.text());
    case TokenKind::EscapedStringLiteral:
      // Escaped literals count as strings only under PostgreSQL; elsewhere they fall through to
      // the error.
      if (p.is_dialect(DialectTypeId::PostgreSql)) return std::string(*token.token.text());
      break;
    default:
      break;
  }
  return p.expected("literal string", token);
}

// Narrower than parse_literal_string: words and double-quoted strings are refused. For a
// dollar-quoted text only its value is returned, without the delimiters.
Result<std::string> parse_comment_value(Parser& p) {
  const TokenWithSpan& token = p.next_token();
  if (token.token.kind == TokenKind::SingleQuotedString) return std::string(*token.token.text());
  if (token.token.kind == TokenKind::DollarQuotedString) return token.token.dollar_quoted()->value;
  return p.expected("string literal", token);
}

}  // namespace qsql
