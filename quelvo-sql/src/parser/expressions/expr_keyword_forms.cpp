// Expression forms with a grammar of their own behind a reserved word:
// [NOT] EXISTS, NOT, CEIL and FLOOR, POSITION, OVERLAY, MATCH ... AGAINST,
// the date and time functions without parentheses, and geometric literals.

#include "parser/common/common.h"
#include "parser/expressions/expr_failure_memo.h"
#include "parser/common/name_building.h"
#include "ast/ast.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"
#include "parser/queries/queries.h"

namespace qsql {

// Builds one tree node for each form whose leading word has already been consumed.
// parse_prefix_by_reserved_word picks the function, which reads on from the token after the word.
// On an error the index stays where reading stopped, and parse_prefix_word moves it back before it
// tries the word as a name; only parse_position steps back by itself. parse_not hands NOT EXISTS
// to parse_exists, so the negation becomes a flag of the Exists node.
Result<Expr> parse_exists(Parser& p, bool negated) {
  TRY(p.expect_token(TokenKind::LParen));
  TRY_ASSIGN(Box<Query> query, parse_query_with_stack_check(p));
  TRY(p.expect_token(TokenKind::RParen));
  return Expr{Expr::Exists{std::move(query), negated}};
}

Result<Expr> parse_not(Parser& p) {
  // This test comes before the operand is read, since EXISTS read as an operand would give a
  // UnaryOp over Exists instead of a negated Exists.
  if (p.parse_keyword(Keyword::EXISTS)) return parse_exists(p, true);
  // Operators that bind tighter than NOT join its operand; the first one at or below UnaryNot ends
  // it and is left to the caller's loop.
  TRY_ASSIGN(Expr operand,
             parse_subexpr_with_stack_check(p, p.dialect().precedence_value(Precedence::UnaryNot)));
  return Expr{Expr::UnaryOp{UnaryOperator::Not, std::move(operand)}};
}

Result<Expr> parse_ceil_floor(Parser& p, bool is_ceil) {
  TRY(p.expect_token(TokenKind::LParen));
  TRY_ASSIGN(Expr operand, parse_expr(p));
  // NoDateTime marks the plain CEIL(x), with neither a TO field nor a scale.
  CeilFloorKind field{DateTimeField{DateTimeField::NoDateTime{}}};
  if (p.parse_keyword(Keyword::TO)) {
    field.kind = TRY(parse_date_time_field(p));
  } else if (p.consume_token(TokenKind::Comma)) {
    TRY_ASSIGN(ValueWithSpan scale, parse_value(p));
    // parse_value accepts strings and other literals too, so CEIL(x, 2) passes here and CEIL(x,
    // 'a') is refused.
    if (!holds_alternative<Value::Number>(scale.value.kind)) {
      return ParserError::syntax("Scale field can only be of number type");
    }
    field.kind = CeilFloorKind::Scale{std::move(scale)};
  }
  TRY(p.expect_token(TokenKind::RParen));
  if (is_ceil) return Expr{Box<Expr::Ceil>(Expr::Ceil{std::move(operand), std::move(field)})};
  return Expr{Box<Expr::Floor>(Expr::Floor{std::move(operand), std::move(field)})};
}

Result<Expr> parse_position(Parser& p, Ident name) {
  // The caller has checked that "(" is next, so both readings start from it.
  const std::size_t start = p.index();
  Result<Expr> special = p.remembering_failure(
      p.failure_key(Parser::ExprAttempt::PositionForm), [&]() -> Result<Expr> {
        TRY(p.expect_token(TokenKind::LParen));
        // The needle stops before operators that rank no higher than BETWEEN, which leaves IN as
        // the separator. Read as a full expression, a IN (b) would become a membership test.
        TRY_ASSIGN(Expr needle, parse_subexpr_with_stack_check(p, 
                                    p.dialect().precedence_value(Precedence::Between)));
        TRY(p.expect_keyword_is(Keyword::IN));
        TRY_ASSIGN(Expr haystack, parse_expr(p));
        TRY(p.expect_token(TokenKind::RParen));
        return Expr{Expr::Position{std::move(needle), std::move(haystack)}};
      });
  if (special.ok() || special.error().ends_the_parse()) return special;
  // POSITION(a, b) fails at the comma, where IN is expected, and is read again from "(" as an
  // ordinary call with two arguments.
  p.set_index(start);
  TRY_ASSIGN(Function function, parse_function_call(p, object_name_from_idents({std::move(name)})));
  return Expr{Box<Function>(std::move(function))};
}

Result<Expr> parse_overlay(Parser& p) {
  TRY(p.expect_token(TokenKind::LParen));
  Expr::Overlay overlay;
  overlay.expr = TRY(parse_expr(p));
  TRY(p.expect_keyword_is(Keyword::PLACING));
  overlay.overlay_what = TRY(parse_expr(p));
  TRY(p.expect_keyword_is(Keyword::FROM));
  overlay.overlay_from = TRY(parse_expr(p));
  // Without FOR the length stays unset, as in OVERLAY(a PLACING b FROM 3).
  if (p.parse_keyword(Keyword::FOR)) overlay.overlay_for = Box<Expr>(TRY(parse_expr(p)));
  TRY(p.expect_token(TokenKind::RParen));
  return Expr{std::move(overlay)};
}

Result<Expr> parse_match_against(Parser& p) {
  auto match = Box<Expr::MatchAgainst>(Expr::MatchAgainst{});
  match->columns = TRY(parse_parenthesized_qualified_column_list(p, true, false));
  TRY(p.expect_keyword_is(Keyword::AGAINST));
  TRY(p.expect_token(TokenKind::LParen));
  // A single value is read, not an expression, which could take the IN of IN BOOLEAN MODE as a
  // predicate.
  match->match_value = TRY(parse_value(p));
  // Two branches begin with IN, so the chain relies on parse_keywords consuming nothing unless the
  // whole sequence matches. With no match the modifier stays unset.
  if (p.parse_keywords({Keyword::IN, Keyword::NATURAL, Keyword::LANGUAGE, Keyword::MODE})) {
    match->opt_search_modifier =
        p.parse_keywords({Keyword::WITH, Keyword::QUERY, Keyword::EXPANSION})
            ? SearchModifier::InNaturalLanguageModeWithQueryExpansion
            : SearchModifier::InNaturalLanguageMode;
  } else if (p.parse_keywords({Keyword::IN, Keyword::BOOLEAN, Keyword::MODE})) {
    match->opt_search_modifier = SearchModifier::InBooleanMode;
  } else if (p.parse_keywords({Keyword::WITH, Keyword::QUERY, Keyword::EXPANSION})) {
    match->opt_search_modifier = SearchModifier::WithQueryExpansion;
  }
  TRY(p.expect_token(TokenKind::RParen));
  return Expr{std::move(match)};
}

Result<Expr> parse_time_function(Parser& p, ObjectName name) {
  Function function;
  function.name = std::move(name);
  // Without "(" the arguments keep their default state. With it, parse_function_argument_list has
  // to consume the closing parenthesis, as nothing here does.
  if (p.consume_token(TokenKind::LParen)) function.args.kind = TRY(parse_function_argument_list(p));
  return Expr{Box<Function>(std::move(function))};
}

Result<Expr> parse_geometric_literal(Parser& p, GeometricTypeKind kind) {
  // A value must follow the type word. In POINT(1, 2) this fails at "(", and parse_prefix_word can
  // then read the word as a function name unless the dialect reserves it.
  TRY_ASSIGN(ValueWithSpan value, parse_value(p));
  return Expr{Box<TypedString>(
      TypedString{DataType{DataType::GeometricType{kind}}, std::move(value), false})};
}

}  // namespace qsql
