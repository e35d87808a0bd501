// The keyword forms after an operand: AT TIME ZONE, [NOT] IN, BETWEEN, the
// LIKE family, the IS tests and MEMBER OF.

#include "ast/ast.h"
#include "parser/parser.h"

namespace qsql {

Result<Expr> Parser::parse_at_time_zone(Expr left, std::uint8_t precedence) {
  TRY(expect_keyword_is(Keyword::TIME));
  TRY(expect_keyword_is(Keyword::ZONE));
  TRY_ASSIGN(Expr zone, parse_subexpr_with_stack_check(precedence));
  return Expr{Expr::AtTimeZone{std::move(left), std::move(zone)}};
}

Result<Expr> Parser::parse_negatable_predicate(Expr left) {
  const bool negated = parse_keyword(Keyword::NOT);
  const bool regexp = parse_keyword(Keyword::REGEXP);
  const bool rlike = parse_keyword(Keyword::RLIKE);
  if (regexp || rlike) {
    TRY_ASSIGN(Expr pattern,
               parse_subexpr_with_stack_check(dialect_.precedence_value(Precedence::Like)));
    return Expr{Expr::RLike{negated, std::move(left), std::move(pattern), regexp}};
  }
  const bool null = mode_ != ParserMode::ColumnDefinition && parse_keyword(Keyword::NULL_);
  if (negated && null) return Expr{Expr::IsNotNull{std::move(left)}};
  if (parse_keyword(Keyword::IN)) return parse_in(std::move(left), negated);
  if (parse_keyword(Keyword::BETWEEN)) return parse_between(std::move(left), negated);
  if (parse_keyword(Keyword::LIKE)) return parse_like_pattern(std::move(left), negated, Keyword::LIKE);
  if (parse_keyword(Keyword::ILIKE)) {
    return parse_like_pattern(std::move(left), negated, Keyword::ILIKE);
  }
  if (parse_keywords({Keyword::SIMILAR, Keyword::TO})) {
    return parse_like_pattern(std::move(left), negated, Keyword::SIMILAR);
  }
  return expected("IN or BETWEEN after NOT", peek_token_ref());
}

Result<Expr> Parser::parse_like_pattern(Expr left, bool negated, Keyword keyword) {
  const bool any = keyword != Keyword::SIMILAR && parse_keyword(Keyword::ANY);
  TRY_ASSIGN(Expr pattern,
             parse_subexpr_with_stack_check(dialect_.precedence_value(Precedence::Like)));
  TRY_ASSIGN(std::optional<ValueWithSpan> escape, parse_escape_char());
  if (keyword == Keyword::LIKE) {
    return Expr{Box<Expr::Like>(
        Expr::Like{negated, any, std::move(left), std::move(pattern), std::move(escape)})};
  }
  if (keyword == Keyword::ILIKE) {
    return Expr{Box<Expr::ILike>(
        Expr::ILike{negated, any, std::move(left), std::move(pattern), std::move(escape)})};
  }
  return Expr{Box<Expr::SimilarTo>(
      Expr::SimilarTo{negated, std::move(left), std::move(pattern), std::move(escape)})};
}

Result<Expr> Parser::parse_in(Expr left, bool negated) {
  if (parse_keyword(Keyword::UNNEST)) {
    TRY(expect_token(TokenKind::LParen));
    TRY_ASSIGN(Expr array, parse_expr());
    TRY(expect_token(TokenKind::RParen));
    return Expr{Expr::InUnnest{std::move(left), std::move(array), negated}};
  }
  TRY(expect_token(TokenKind::LParen));
  Expr result;
  TRY_ASSIGN(std::optional<Box<Query>> query, maybe_parse(&Parser::parse_query_with_stack_check));
  if (query) {
    result = Expr{Expr::InSubquery{std::move(left), std::move(*query), negated}};
  } else {
    std::vector<Expr> list;
    if (dialect_.supports_in_empty_list()) {
      list = TRY(parse_comma_separated_until(TokenKind::RParen));
    } else {
      list = TRY(parse_comma_separated(&Parser::parse_expr, options_.trailing_commas));
    }
    result = Expr{Expr::InList{std::move(left), std::move(list), negated}};
  }
  TRY(expect_token(TokenKind::RParen));
  return result;
}

Result<Expr> Parser::parse_between(Expr left, bool negated) {
  const std::uint8_t bound = dialect_.precedence_value(Precedence::Between);
  TRY_ASSIGN(Expr low, parse_subexpr_with_stack_check(bound));
  TRY(expect_keyword_is(Keyword::AND));
  TRY_ASSIGN(Expr high, parse_subexpr_with_stack_check(bound));
  return Expr{Expr::Between{std::move(left), negated, std::move(low), std::move(high)}};
}

Result<std::optional<ValueWithSpan>> Parser::parse_escape_char() {
  if (!parse_keyword(Keyword::ESCAPE)) return std::optional<ValueWithSpan>();
  return std::optional<ValueWithSpan>(TRY(parse_value()));
}

Result<Expr> Parser::parse_is(Expr left) {
  if (parse_keyword(Keyword::NULL_)) return Expr{Expr::IsNull{std::move(left)}};
  if (parse_keywords({Keyword::NOT, Keyword::NULL_})) return Expr{Expr::IsNotNull{std::move(left)}};
  if (parse_keyword(Keyword::TRUE)) return Expr{Expr::IsTrue{std::move(left)}};
  if (parse_keywords({Keyword::NOT, Keyword::TRUE})) return Expr{Expr::IsNotTrue{std::move(left)}};
  if (parse_keyword(Keyword::FALSE)) return Expr{Expr::IsFalse{std::move(left)}};
  if (parse_keywords({Keyword::NOT, Keyword::FALSE})) {
    return Expr{Expr::IsNotFalse{std::move(left)}};
  }
  if (parse_keyword(Keyword::UNKNOWN)) return Expr{Expr::IsUnknown{std::move(left)}};
  if (parse_keywords({Keyword::NOT, Keyword::UNKNOWN})) {
    return Expr{Expr::IsNotUnknown{std::move(left)}};
  }
  if (parse_keywords({Keyword::DISTINCT, Keyword::FROM})) {
    TRY_ASSIGN(Expr right, parse_expr());
    return Expr{Expr::IsDistinctFrom{std::move(left), std::move(right)}};
  }
  if (parse_keywords({Keyword::NOT, Keyword::DISTINCT, Keyword::FROM})) {
    TRY_ASSIGN(Expr right, parse_expr());
    return Expr{Expr::IsNotDistinctFrom{std::move(left), std::move(right)}};
  }
  Result<Expr> normalized = parse_is_normalized(std::move(left));
  if (normalized.ok()) return normalized;
  return expected("[NOT] NULL | TRUE | FALSE | DISTINCT | [form] NORMALIZED FROM after IS",
                  peek_token_ref());
}

Result<Expr> Parser::parse_is_normalized(Expr left) {
  const bool negated = parse_keyword(Keyword::NOT);
  std::optional<NormalizationForm> form;
  if (std::optional<Keyword> keyword =
          parse_one_of_keywords({Keyword::NFC, Keyword::NFD, Keyword::NFKC, Keyword::NFKD})) {
    switch (*keyword) {
      case Keyword::NFC: form = NormalizationForm::NFC; break;
      case Keyword::NFD: form = NormalizationForm::NFD; break;
      case Keyword::NFKC: form = NormalizationForm::NFKC; break;
      default: form = NormalizationForm::NFKD; break;
    }
  }
  if (!parse_keyword(Keyword::NORMALIZED)) return expected("NORMALIZED", peek_token_ref());
  return Expr{Expr::IsNormalized{std::move(left), form, negated}};
}

Result<Expr> Parser::parse_member_of(Expr left) {
  if (!parse_keyword(Keyword::OF)) return expected("OF after MEMBER", peek_token_ref());
  TRY(expect_token(TokenKind::LParen));
  TRY_ASSIGN(Expr array, parse_expr());
  TRY(expect_token(TokenKind::RParen));
  return Expr{MemberOf{std::move(left), std::move(array)}};
}

}  // namespace qsql
