// The "= value" of one KEY = value option. A parenthesized value is a list of
// values, or else a nested option list, so option lists and options call each
// other; every nesting level takes a unit of the recursion budget and runs
// under the stack guard, so that deep nesting fails instead of crashing.

#include "ast/ident.h"
#include "ast/key_value_options.h"
#include "parser/common/common.h"
#include "parser/parser.h"
#include "util/stack_guard.h"
#include "util/writer.h"

namespace qsql {

namespace {

Result<std::vector<ValueWithSpan>> parse_value_list(Parser& p) {
  TRY(p.expect_token(TokenKind::LParen));
  std::vector<ValueWithSpan> values;
  const std::array<const Token*, 2> next = p.peek_tokens();
  const bool empty =
      next[0]->kind == TokenKind::RParen ||
      (p.options().trailing_commas && next[0]->kind == TokenKind::Comma &&
       next[1]->kind == TokenKind::RParen);
  if (empty) {
    p.consume_token(TokenKind::Comma);
  } else {
    values = TRY(p.parse_comma_separated(parse_value, p.options().trailing_commas));
  }
  TRY(p.expect_token(TokenKind::RParen));
  return values;
}

Result<KeyValueOptionKind> parse_nested_options(Parser& p) {
  return stack_guarded([&p]() -> Result<KeyValueOptionKind> {
    TRY_ASSIGN(DepthGuard guard, p.take_depth_unit());
    TRY_ASSIGN(KeyValueOptions nested, parse_key_value_options(p, true, {}));
    return KeyValueOptionKind{Box<KeyValueOptions>(std::move(nested))};
  });
}

Result<KeyValueOptionKind> parse_parenthesized_value(Parser& p) {
  const std::size_t start = p.index();
  Result<std::vector<ValueWithSpan>> values = parse_value_list(p);
  if (values.ok()) return KeyValueOptionKind{KeyValueOptionKind::Multi{std::move(values).value()}};
  if (values.error().ends_the_parse()) return std::move(values).error();
  p.set_index(start);
  return parse_nested_options(p);
}

Result<KeyValueOptionKind> parse_key_value_option_value(Parser& p) {
  const TokenWithSpan& next = p.peek_token_ref();
  switch (next.token.kind) {
    case TokenKind::Word: {
      if (next.token.is_keyword(Keyword::TRUE) || next.token.is_keyword(Keyword::FALSE)) break;
      p.next_token();
      // The word is kept as written: a quoted one keeps its quotes, without
      // which "x E" or "" would not read back as one value.
      const Word word = *next.token.word();
      std::string text = std::string(word.value);
      if (word.quote_style) text = to_string(Ident{std::move(text), word.quote_style, {}});
      return KeyValueOptionKind{KeyValueOptionKind::Single{
          ValueWithSpan{Value{Value::Placeholder{std::move(text)}}, next.span}}};
    }
    case TokenKind::Number:
    case TokenKind::SingleQuotedString:
      break;
    case TokenKind::LParen:
      return parse_parenthesized_value(p);
    default:
      return p.expected("expected option value", next);
  }
  TRY_ASSIGN(ValueWithSpan value, parse_value(p));
  return KeyValueOptionKind{KeyValueOptionKind::Single{std::move(value)}};
}

}  // namespace

Result<KeyValueOption> parse_key_value_option(Parser& p, std::string name) {
  TRY(p.expect_token(TokenKind::Eq));
  TRY_ASSIGN(KeyValueOptionKind value, parse_key_value_option_value(p));
  return KeyValueOption{std::move(name), std::move(value)};
}

}  // namespace qsql
