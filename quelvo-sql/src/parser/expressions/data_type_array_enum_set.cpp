// The data types that wrap or enumerate other values: "[" [size] "]" array
// suffixes, ARRAY "<" element ">" and MAP "<" key "," value ">" with the ">>"
// that closes two brackets at once, and the member lists of ENUM and SET.

#include "ast/ast.h"
#include "parser/parser.h"
#include "util/stack_guard.h"

namespace qsql {

Result<DataType> Parser::parse_array_suffixes(DataType type) {
  if (!dialect_.supports_array_typedef_with_brackets()) return type;
  while (consume_token(TokenKind::LBracket)) {
    const std::size_t after_bracket = index_;
    std::optional<std::uint64_t> size;
    const TokenWithSpan& token = next_token();
    if (const std::optional<NumberToken> number = token.token.number()) {
      Result<std::uint64_t> parsed = parse_u64_text(number->value, token.span.start);
      if (parsed.ok()) size = parsed.value();
    }
    if (!size) index_ = after_bracket;
    TRY(expect_token(TokenKind::RBracket));
    type = DataType{DataType::Array{ArrayTypeBrackets{
        ArrayTypeBrackets::SquareBracket{std::move(type), size}}}};
  }
  return type;
}

// Each nested element type takes a unit of the recursion budget, so that
// ARRAY<ARRAY<...>> nested without end fails instead of exhausting the stack.
Result<DataType> Parser::parse_array_data_type(bool& trailing_angle) {
  if (dialect_.supports_bare_array_type()) {
    return DataType{DataType::Array{ArrayTypeBrackets{ArrayTypeBrackets::None{}}}};
  }
  TRY(expect_token(TokenKind::Lt));
  TRY_ASSIGN(DepthGuard guard, take_depth_unit());
  TRY_ASSIGN(auto element, stack_guarded([&] { return parse_data_type_body(); }));
  trailing_angle = TRY(expect_type_angle_close(element.second));
  return DataType{DataType::Array{
      ArrayTypeBrackets{ArrayTypeBrackets::AngleBracket{std::move(element.first)}}}};
}

// A ">>" that ends the key would close the map before its value: the key
// is read as a whole type, which refuses the ">" it would owe.
Result<DataType> Parser::parse_map_data_type(bool& trailing_angle) {
  TRY(expect_token(TokenKind::Lt));
  TRY_ASSIGN(DepthGuard guard, take_depth_unit());
  TRY_ASSIGN(DataType key, stack_guarded([&] { return parse_data_type(); }));
  TRY(expect_token(TokenKind::Comma));
  TRY_ASSIGN(auto value, stack_guarded([&] { return parse_data_type_body(); }));
  trailing_angle = TRY(expect_type_angle_close(value.second));
  return DataType{DataType::Map{std::move(key), std::move(value.first)}};
}

Result<bool> Parser::expect_type_angle_close(bool trailing_angle) {
  if (trailing_angle) return false;
  const TokenWithSpan& token = next_token();
  if (token.token.kind == TokenKind::Gt) return false;
  if (token.token.kind == TokenKind::ShiftRight) return true;
  return expected(">", token);
}

Result<std::vector<EnumMember>> Parser::parse_enum_members() {
  TRY(expect_token(TokenKind::LParen));
  std::vector<EnumMember> members;
  do {
    TRY_ASSIGN(std::string name, parse_literal_string());
    if (consume_token(TokenKind::Eq)) {
      TRY_ASSIGN(Expr value, parse_number());
      members.push_back(EnumMember{EnumMember::NamedValue{std::move(name), std::move(value)}});
    } else {
      members.push_back(EnumMember{EnumMember::Name{std::move(name)}});
    }
  } while (!is_comma_separated_end(options_.trailing_commas));
  TRY(expect_token(TokenKind::RParen));
  return members;
}

Result<std::vector<std::string>> Parser::parse_set_members() {
  TRY(expect_token(TokenKind::LParen));
  std::vector<std::string> members;
  while (true) {
    const TokenWithSpan& member = next_token();
    if (member.token.kind != TokenKind::SingleQuotedString) return expected("a string", member);
    members.emplace_back(*member.token.text());
    const TokenWithSpan& separator = next_token();
    if (separator.token.kind == TokenKind::RParen) return members;
    if (separator.token.kind != TokenKind::Comma) return expected("',' or ')'", separator);
  }
}

}  // namespace qsql
