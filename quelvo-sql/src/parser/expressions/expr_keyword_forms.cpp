// Expression forms with a grammar of their own behind a reserved word:
// [NOT] EXISTS, NOT, CEIL and FLOOR, POSITION, OVERLAY, MATCH ... AGAINST,
// the date and time functions without parentheses, and geometric literals.

#include "parser/expressions/expr_failure_memo.h"
#include "parser/common/name_building.h"
#include "ast/ast.h"
#include "parser/parser.h"

namespace qsql {

Result<Expr> Parser::parse_exists(bool negated) {
  TRY(expect_token(TokenKind::LParen));
  TRY_ASSIGN(Box<Query> query, parse_query_with_stack_check());
  TRY(expect_token(TokenKind::RParen));
  return Expr{Expr::Exists{std::move(query), negated}};
}

Result<Expr> Parser::parse_not() {
  if (parse_keyword(Keyword::EXISTS)) return parse_exists(true);
  TRY_ASSIGN(Expr operand,
             parse_subexpr_with_stack_check(dialect_.precedence_value(Precedence::UnaryNot)));
  return Expr{Expr::UnaryOp{UnaryOperator::Not, std::move(operand)}};
}

Result<Expr> Parser::parse_ceil_floor(bool is_ceil) {
  TRY(expect_token(TokenKind::LParen));
  TRY_ASSIGN(Expr operand, parse_expr());
  CeilFloorKind field{DateTimeField{DateTimeField::NoDateTime{}}};
  if (parse_keyword(Keyword::TO)) {
    field.kind = TRY(parse_date_time_field());
  } else if (consume_token(TokenKind::Comma)) {
    TRY_ASSIGN(ValueWithSpan scale, parse_value());
    if (!holds_alternative<Value::Number>(scale.value.kind)) {
      return ParserError::syntax("Scale field can only be of number type");
    }
    field.kind = CeilFloorKind::Scale{std::move(scale)};
  }
  TRY(expect_token(TokenKind::RParen));
  if (is_ceil) return Expr{Box<Expr::Ceil>(Expr::Ceil{std::move(operand), std::move(field)})};
  return Expr{Box<Expr::Floor>(Expr::Floor{std::move(operand), std::move(field)})};
}

Result<Expr> Parser::parse_position(Ident name) {
  const std::size_t start = index_;
  Result<Expr> special = remembering_failure(
      failure_key(ExprAttempt::PositionForm), [&]() -> Result<Expr> {
        TRY(expect_token(TokenKind::LParen));
        TRY_ASSIGN(Expr needle, parse_subexpr_with_stack_check(
                                    dialect_.precedence_value(Precedence::Between)));
        TRY(expect_keyword_is(Keyword::IN));
        TRY_ASSIGN(Expr haystack, parse_expr());
        TRY(expect_token(TokenKind::RParen));
        return Expr{Expr::Position{std::move(needle), std::move(haystack)}};
      });
  if (special.ok() || special.error().is_recursion_limit_exceeded()) return special;
  index_ = start;
  TRY_ASSIGN(Function function, parse_function_call(object_name_from_idents({std::move(name)})));
  return Expr{Box<Function>(std::move(function))};
}

Result<Expr> Parser::parse_overlay() {
  TRY(expect_token(TokenKind::LParen));
  Expr::Overlay overlay;
  overlay.expr = TRY(parse_expr());
  TRY(expect_keyword_is(Keyword::PLACING));
  overlay.overlay_what = TRY(parse_expr());
  TRY(expect_keyword_is(Keyword::FROM));
  overlay.overlay_from = TRY(parse_expr());
  if (parse_keyword(Keyword::FOR)) overlay.overlay_for = Box<Expr>(TRY(parse_expr()));
  TRY(expect_token(TokenKind::RParen));
  return Expr{std::move(overlay)};
}

Result<Expr> Parser::parse_match_against() {
  auto match = Box<Expr::MatchAgainst>(Expr::MatchAgainst{});
  match->columns = TRY(parse_parenthesized_qualified_column_list(true, false));
  TRY(expect_keyword_is(Keyword::AGAINST));
  TRY(expect_token(TokenKind::LParen));
  match->match_value = TRY(parse_value());
  if (parse_keywords({Keyword::IN, Keyword::NATURAL, Keyword::LANGUAGE, Keyword::MODE})) {
    match->opt_search_modifier =
        parse_keywords({Keyword::WITH, Keyword::QUERY, Keyword::EXPANSION})
            ? SearchModifier::InNaturalLanguageModeWithQueryExpansion
            : SearchModifier::InNaturalLanguageMode;
  } else if (parse_keywords({Keyword::IN, Keyword::BOOLEAN, Keyword::MODE})) {
    match->opt_search_modifier = SearchModifier::InBooleanMode;
  } else if (parse_keywords({Keyword::WITH, Keyword::QUERY, Keyword::EXPANSION})) {
    match->opt_search_modifier = SearchModifier::WithQueryExpansion;
  }
  TRY(expect_token(TokenKind::RParen));
  return Expr{std::move(match)};
}

Result<Expr> Parser::parse_time_function(ObjectName name) {
  Function function;
  function.name = std::move(name);
  if (consume_token(TokenKind::LParen)) function.args.kind = TRY(parse_function_argument_list());
  return Expr{Box<Function>(std::move(function))};
}

Result<Expr> Parser::parse_geometric_literal(GeometricTypeKind kind) {
  TRY_ASSIGN(ValueWithSpan value, parse_value());
  return Expr{Box<TypedString>(
      TypedString{DataType{DataType::GeometricType{kind}}, std::move(value), false})};
}

}  // namespace qsql
