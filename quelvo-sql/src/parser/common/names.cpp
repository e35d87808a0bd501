// Reading names: identifiers, dotted object names, stage and operator names and
// routine signatures. Failures leave what they read consumed; callers that try
// a name speculatively use maybe_parse.

#include "ast/ast_statements.h"
#include "dialect/string_backslashes.h"
#include "parser/common/common.h"
#include "parser/common/name_building.h"
#include "parser/ddl/ddl.h"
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

Result<Ident> parse_identifier(Parser& p) {
  TokenWithSpan token = p.next_token();
  if (std::optional<Ident> ident = ident_from_token(token)) return std::move(*ident);
  return p.expected("identifier", token);
}

Result<ObjectName> parse_object_name(Parser& p, bool /*in_table_clause*/, bool allow_wildcards) {
  ObjectName name;
  // Most names have one part or two (a schema and a name): sized from the
  // first period, the parts grow only for longer names.
  name.parts.reserve(p.peek_nth_token_ref(1).token.kind == TokenKind::Period ? 2 : 1);
  do {
    if (allow_wildcards && p.peek_token_ref().token.kind == TokenKind::Mul) {
      TokenWithSpan star = p.next_token();
      name.parts.push_back(ObjectNamePart{Ident{"*", std::nullopt, star.span}});
      continue;
    }
    name.parts.push_back(ObjectNamePart{TRY(parse_identifier(p))});
  } while (p.consume_token(TokenKind::Period));
  return name;
}

std::vector<Ident> parse_identifiers(Parser& p) {
  std::vector<Ident> idents;
  while (true) {
    const TokenWithSpan& token = p.peek_token_ref();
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
    p.skip_next_token();
  }
}

Result<ObjectName> parse_stage_name(Parser& p) {
  p.skip_next_token();
  p.prev_token();
  std::vector<Ident> parts;
  do {
    parts.push_back(new_ident(TRY(parse_stage_name_part(p))));
  } while (p.consume_token(TokenKind::Period));
  return object_name_from_idents(std::move(parts));
}

// A stage name part runs over adjacent tokens, whitespace ending it.
Result<std::string> parse_stage_name_part(Parser& p) {
  std::string text;
  while (p.index() < p.tokens().size()) {
    const TokenWithSpan& token = p.tokens()[p.index()];
    p.set_index(p.index() + 1);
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
        text += token_as_read(token.token, string_backslashes_of(p.dialect()));
        break;
      case TokenKind::Whitespace:
      case TokenKind::SemiColon:
        return text;
      case TokenKind::LParen:
      case TokenKind::RParen:
      case TokenKind::Period:
        p.set_index(p.index() - 1);
        return text;
      default:
        return p.expected("stage name identifier", token);
    }
  }
  return text;
}

ObjectName parse_operator_name(Parser& p) {
  std::vector<Ident> parts;
  do {
    parts.push_back(
        new_ident(token_as_read(p.next_token().token, string_backslashes_of(p.dialect()))));
  } while (p.consume_token(TokenKind::Period));
  return object_name_from_idents(std::move(parts));
}

Result<FunctionDesc> parse_function_desc(Parser& p) {
  FunctionDesc desc;
  desc.name = TRY(parse_object_name(p, false, false));
  if (!p.consume_token(TokenKind::LParen)) return desc;
  std::vector<OperateFunctionArg> args;
  if (!p.consume_token(TokenKind::RParen)) {
    args = TRY(p.parse_comma_separated(parse_operate_function_arg, p.options().trailing_commas));
    TRY(p.expect_token(TokenKind::RParen));
  }
  desc.args = std::move(args);
  return desc;
}

}  // namespace qsql
