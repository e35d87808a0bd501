// The data types that wrap or enumerate other values: "[" [size] "]" array
// suffixes, ARRAY "<" element ">" and MAP "<" key "," value ">" with the ">>"
// that closes two brackets at once, and the member lists of ENUM and SET.

#include "ast/ast.h"
#include "parser/common/common.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"
#include "util/stack_guard.h"

namespace qsql {

Result<DataType> parse_array_suffixes(Parser& p, DataType type) {
  if (!p.dialect().supports_array_typedef_with_brackets()) return type;
  while (p.consume_token(TokenKind::LBracket)) {
    const std::size_t after_bracket = p.index();
    std::optional<std::uint64_t> size;
    const TokenWithSpan& token = p.next_token();
    if (const std::optional<NumberToken> number = token.token.number()) {
      Result<std::uint64_t> parsed = parse_u64_text(number->value, token.span.start);
      if (parsed.ok()) size = parsed.value();
    }
    if (!size) p.set_index(after_bracket);
    TRY(p.expect_token(TokenKind::RBracket));
    type = DataType{DataType::Array{ArrayTypeBrackets{
        ArrayTypeBrackets::SquareBracket{std::move(type), size}}}};
  }
  return type;
}

// Each nested element type takes a unit of the recursion budget, so that
// ARRAY<ARRAY<...>> nested without end fails instead of exhausting the stack.
Result<DataType> parse_array_data_type(Parser& p, bool& trailing_angle) {
  if (p.dialect().supports_bare_array_type()) {
    return DataType{DataType::Array{ArrayTypeBrackets{ArrayTypeBrackets::None{}}}};
  }
  TRY(p.expect_token(TokenKind::Lt));
  TRY_ASSIGN(DepthGuard guard, p.take_depth_unit());
  TRY_ASSIGN(auto element, stack_guarded([&] { return parse_data_type_body(p); }));
  trailing_angle = TRY(expect_type_angle_close(p, element.second));
  return DataType{DataType::Array{
      ArrayTypeBrackets{ArrayTypeBrackets::AngleBracket{std::move(element.first)}}}};
}

// A ">>" that ends the key would close the map before its value: the key
// is read as a whole type, which refuses the ">" it would owe.
Result<DataType> parse_map_data_type(Parser& p, bool& trailing_angle) {
  TRY(p.expect_token(TokenKind::Lt));
  TRY_ASSIGN(DepthGuard guard, p.take_depth_unit());
  TRY_ASSIGN(DataType key, stack_guarded([&] { return parse_data_type(p); }));
  TRY(p.expect_token(TokenKind::Comma));
  TRY_ASSIGN(auto value, stack_guarded([&] { return parse_data_type_body(p); }));
  trailing_angle = TRY(expect_type_angle_close(p, value.second));
  return DataType{DataType::Map{std::move(key), std::move(value.first)}};
}

Result<bool> expect_type_angle_close(Parser& p, bool trailing_angle) {
  if (trailing_angle) return false;
  const TokenWithSpan& token = p.next_token();
  if (token.token.kind == TokenKind::Gt) return false;
  if (token.token.kind == TokenKind::ShiftRight) return true;
  return p.expected(">", token);
}

Result<std::vector<EnumMember>> parse_enum_members(Parser& p) {
  TRY(p.expect_token(TokenKind::LParen));
  std::vector<EnumMember> members;
  do {
    TRY_ASSIGN(std::string name, parse_literal_string(p));
    if (p.consume_token(TokenKind::Eq)) {
      TRY_ASSIGN(Expr value, parse_number(p));
      members.push_back(EnumMember{EnumMember::NamedValue{std::move(name), std::move(value)}});
    } else {
      members.push_back(EnumMember{EnumMember::Name{std::move(name)}});
    }
  } while (!p.is_comma_separated_end(p.options().trailing_commas));
  TRY(p.expect_token(TokenKind::RParen));
  return members;
}

Result<std::vector<std::string>> parse_set_members(Parser& p) {
  TRY(p.expect_token(TokenKind::LParen));
  std::vector<std::string> members;
  while (true) {
    const TokenWithSpan& member = p.next_token();
    if (member.token.kind != TokenKind::SingleQuotedString) return p.expected("a string", member);
    members.emplace_back(*member.token.text());
    const TokenWithSpan& separator = p.next_token();
    if (separator.token.kind == TokenKind::RParen) return members;
    if (separator.token.kind != TokenKind::Comma) return p.expected("',' or ')'", separator);
  }
}

}  // namespace qsql
