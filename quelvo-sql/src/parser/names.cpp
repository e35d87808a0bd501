// Reading names: identifiers, dotted object names, stage and operator names and
// routine signatures. Failures leave what they read consumed; callers that try
// a name speculatively use maybe_parse.

#include "ast/ast_statements.h"
#include "dialect/string_backslashes.h"
#include "parser/name_building.h"
#include "parser/parser.h"

namespace qsql {

namespace {

// Quoted strings stand in for names in a few places; they carry no position.
std::optional<Ident> ident_from_token(const TokenWithSpan& token) {
  switch (token.token.kind) {
    case TokenKind::Word: {
      const Word word = *token.token.word();
      return Ident{std::string(word.value), word.quote_style, token.span};
    }
    case TokenKind::SingleQuotedString:
      return Ident{std::string(*token.token.text()), '\'', Span{}};
    case TokenKind::DoubleQuotedString:
      return Ident{std::string(*token.token.text()), '"', Span{}};
    default:
      return std::nullopt;
  }
}

}  // namespace

Result<Ident> Parser::parse_identifier() {
  TokenWithSpan token = next_token();
  if (std::optional<Ident> ident = ident_from_token(token)) return std::move(*ident);
  return expected("identifier", token);
}

Result<ObjectName> Parser::parse_object_name(bool /*in_table_clause*/, bool allow_wildcards) {
  ObjectName name;
  // Most names have one part or two (a schema and a name): sized from the
  // first period, the parts grow only for longer names.
  name.parts.reserve(peek_nth_token_ref(1).token.kind == TokenKind::Period ? 2 : 1);
  do {
    if (allow_wildcards && peek_token_ref().token.kind == TokenKind::Mul) {
      TokenWithSpan star = next_token();
      name.parts.push_back(ObjectNamePart{Ident{"*", std::nullopt, star.span}});
      continue;
    }
    name.parts.push_back(ObjectNamePart{TRY(parse_identifier())});
  } while (consume_token(TokenKind::Period));
  return name;
}

std::vector<Ident> Parser::parse_identifiers() {
  std::vector<Ident> idents;
  while (true) {
    const TokenWithSpan& token = peek_token_ref();
    switch (token.token.kind) {
      case TokenKind::EOF_:
      case TokenKind::Eq:
      case TokenKind::SemiColon:
      case TokenKind::VerticalBarRightAngleBracket:
        return idents;
      case TokenKind::Word: {
        const Word word = *token.token.word();
        idents.push_back(Ident{std::string(word.value), word.quote_style, token.span});
        break;
      }
      default:
        break;
    }
    skip_next_token();
  }
}

Result<ObjectName> Parser::parse_stage_name() {
  skip_next_token();
  prev_token();
  std::vector<Ident> parts;
  do {
    parts.push_back(new_ident(TRY(parse_stage_name_part())));
  } while (consume_token(TokenKind::Period));
  return object_name_from_idents(std::move(parts));
}

// A stage name part runs over adjacent tokens, whitespace ending it.
Result<std::string> Parser::parse_stage_name_part() {
  std::string text;
  while (index_ < tokens_.size()) {
    const TokenWithSpan& token = tokens_[index_++];
    switch (token.token.kind) {
      // A number keeps its long suffix, as every token keeps its text.
      case TokenKind::Word:
      case TokenKind::Number:
      case TokenKind::Eq:
      case TokenKind::Plus:
      case TokenKind::Minus:
      case TokenKind::Div:
      case TokenKind::Mod:
      case TokenKind::Colon:
      case TokenKind::Tilde:
      case TokenKind::AtSign:
        text += token_as_read(token.token, string_backslashes_of(dialect_));
        break;
      case TokenKind::Whitespace:
      case TokenKind::SemiColon:
        return text;
      case TokenKind::LParen:
      case TokenKind::RParen:
      case TokenKind::Period:
        --index_;
        return text;
      default:
        return expected("stage name identifier", token);
    }
  }
  return text;
}

ObjectName Parser::parse_operator_name() {
  std::vector<Ident> parts;
  do {
    parts.push_back(
        new_ident(token_as_read(next_token().token, string_backslashes_of(dialect_))));
  } while (consume_token(TokenKind::Period));
  return object_name_from_idents(std::move(parts));
}

Result<FunctionDesc> Parser::parse_function_desc() {
  FunctionDesc desc;
  desc.name = TRY(parse_object_name(false, false));
  if (!consume_token(TokenKind::LParen)) return desc;
  std::vector<OperateFunctionArg> args;
  if (!consume_token(TokenKind::RParen)) {
    args = TRY(parse_comma_separated(&Parser::parse_operate_function_arg, options_.trailing_commas));
    TRY(expect_token(TokenKind::RParen));
  }
  desc.args = std::move(args);
  return desc;
}

}  // namespace qsql
