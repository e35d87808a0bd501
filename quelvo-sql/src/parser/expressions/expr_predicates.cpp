// The keyword forms after an operand: AT TIME ZONE, [NOT] IN, BETWEEN, the
// LIKE family, the IS tests and MEMBER OF.

#include "ast/ast.h"
#include "parser/common/common.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"
#include "parser/queries/queries.h"

namespace qsql {

// Wraps an operand that has already been read, passed in as left, in the node of the predicate
// that follows it. AT, IS and MEMBER are consumed before their functions run, while
// parse_negatable_predicate reads its own optional NOT and predicate word and passes the negation
// on to parse_in, parse_between or parse_like_pattern. Right operands outside parentheses are
// mostly read with a minimum precedence, so that a looser operator behind them stays for the
// caller's loop. parse_is tries its fixed tests first and leaves the NORMALIZED test to
// parse_is_normalized.
Result<Expr> parse_at_time_zone(Parser& p, Expr left, std::uint8_t precedence) {
  TRY(p.expect_keyword_is(Keyword::TIME));
  TRY(p.expect_keyword_is(Keyword::ZONE));
  TRY_ASSIGN(Expr zone, parse_subexpr_with_stack_check(p, precedence));
  return Expr{Expr::AtTimeZone{std::move(left), std::move(zone)}};
}

// NOT is consumed once, before the predicate is known, and each branch carries it as a flag. No
// branch puts the index back on failure, so a caller that wants another reading has to restore it.
Result<Expr> parse_negatable_predicate(Parser& p, Expr left) {
  const bool negated = p.parse_keyword(Keyword::NOT);
  // REGEXP and RLIKE share the RLike node; its last field records which word was written.
  const bool regexp = p.parse_keyword(Keyword::REGEXP);
  const bool rlike = p.parse_keyword(Keyword::RLIKE);
  if (regexp || rlike) {
    TRY_ASSIGN(Expr pattern,
               parse_subexpr_with_stack_check(p, p.dialect().precedence_value(Precedence::Like)));
    return Expr{Expr::RLike{negated, std::move(left), std::move(pattern), regexp}};
  }
  // In a column definition NOT NULL behind an expression, such as a default value, is a constraint
  // of the column, so NULL is left unread in that mode. Elsewhere x NOT NULL gives the same node
  // as x IS NOT NULL.
  const bool null = p.mode() != ParserMode::ColumnDefinition && p.parse_keyword(Keyword::NULL_);
  if (negated && null) return Expr{Expr::IsNotNull{std::move(left)}};
  if (p.parse_keyword(Keyword::IN)) return parse_in(p, std::move(left), negated);
  if (p.parse_keyword(Keyword::BETWEEN)) return parse_between(p, std::move(left), negated);
  if (p.parse_keyword(Keyword::LIKE)) return parse_like_pattern(p, std::move(left), negated, Keyword::LIKE);
  if (p.parse_keyword(Keyword::ILIKE)) {
    return parse_like_pattern(p, std::move(left), negated, Keyword::ILIKE);
  }
  if (p.parse_keywords({Keyword::SIMILAR, Keyword::TO})) {
    return parse_like_pattern(p, std::move(left), negated, Keyword::SIMILAR);
  }
  return p.expected("IN or BETWEEN after NOT", p.peek_token_ref());
}

// The keyword has already been consumed and only selects the node: LIKE, ILIKE, and SimilarTo for
// what remains.
Result<Expr> parse_like_pattern(Parser& p, Expr left, bool negated, Keyword keyword) {
  // SimilarTo has no field for ANY, so after SIMILAR TO the word is left to the pattern's own
  // reading.
  const bool any = keyword != Keyword::SIMILAR && p.parse_keyword(Keyword::ANY);
  // Like precedence ends the pattern before looser operators: in a LIKE b AND c the pattern is b,
  // and AND goes back to the outer loop.
  TRY_ASSIGN(Expr pattern,
             parse_subexpr_with_stack_check(p, p.dialect().precedence_value(Precedence::Like)));
  TRY_ASSIGN(std::optional<ValueWithSpan> escape, parse_escape_char(p));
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

Result<Expr> parse_in(Parser& p, Expr left, bool negated) {
  // UNNEST stands before the parenthesis, so it has to be tested before "(" is required.
  if (p.parse_keyword(Keyword::UNNEST)) {
    TRY(p.expect_token(TokenKind::LParen));
    TRY_ASSIGN(Expr array, parse_expr(p));
    TRY(p.expect_token(TokenKind::RParen));
    return Expr{Expr::InUnnest{std::move(left), std::move(array), negated}};
  }
  TRY(p.expect_token(TokenKind::LParen));
  Expr result;
  // A subquery is tried first. For IN (1, 2) the attempt yields no query, and the list is then
  // read from just after the "(", so the attempt must leave the index there. left is moved only
  // once the form is settled.
  TRY_ASSIGN(std::optional<Box<Query>> query, p.maybe_parse(parse_query_with_stack_check));
  if (query) {
    result = Expr{Expr::InSubquery{std::move(left), std::move(*query), negated}};
  } else {
    std::vector<Expr> list;
    // In these dialects the list may close at once, so x IN () gives an InList without elements.
    if (p.dialect().supports_in_empty_list()) {
      list = TRY(parse_comma_separated_until(p, TokenKind::RParen));
    } else {
      list = TRY(p.parse_comma_separated(parse_expr, p.options().trailing_commas));
    }
    result = Expr{Expr::InList{std::move(left), std::move(list), negated}};
  }
  TRY(p.expect_token(TokenKind::RParen));
  return result;
}

Result<Expr> parse_between(Parser& p, Expr left, bool negated) {
  // Both bounds stop before AND, which ranks below BETWEEN. In a BETWEEN 1 AND 5 AND b the low
  // bound is 1, the first AND separates, the high bound is 5, and the second AND is left to join
  // b.
  const std::uint8_t bound = p.dialect().precedence_value(Precedence::Between);
  TRY_ASSIGN(Expr low, parse_subexpr_with_stack_check(p, bound));
  TRY(p.expect_keyword_is(Keyword::AND));
  TRY_ASSIGN(Expr high, parse_subexpr_with_stack_check(p, bound));
  return Expr{Expr::Between{std::move(left), negated, std::move(low), std::move(high)}};
}

// A missing ESCAPE is no error but an empty optional; once the word is consumed, a value must
// follow.
Result<std::optional<ValueWithSpan>> parse_escape_char(Parser& p) {
  if (!p.parse_keyword(Keyword::ESCAPE)) return std::optional<ValueWithSpan>();
  return std::optional<ValueWithSpan>(TRY(parse_value(p)));
}

// Several tests begin with NOT, so each multiword test must leave the index alone when it does not
// match in full, or the later ones would miss their NOT.
Result<Expr> parse_is(Parser& p, Expr left) {
  if (p.parse_keyword(Keyword::NULL_)) return Expr{Expr::IsNull{std::move(left)}};
  if (p.parse_keywords({Keyword::NOT, Keyword::NULL_})) return Expr{Expr::IsNotNull{std::move(left)}};
  if (p.parse_keyword(Keyword::TRUE)) return Expr{Expr::IsTrue{std::move(left)}};
  if (p.parse_keywords({Keyword::NOT, Keyword::TRUE})) return Expr{Expr::IsNotTrue{std::move(left)}};
  if (p.parse_keyword(Keyword::FALSE)) return Expr{Expr::IsFalse{std::move(left)}};
  if (p.parse_keywords({Keyword::NOT, Keyword::FALSE})) {
    return Expr{Expr::IsNotFalse{std::move(left)}};
  }
  if (p.parse_keyword(Keyword::UNKNOWN)) return Expr{Expr::IsUnknown{std::move(left)}};
  if (p.parse_keywords({Keyword::NOT, Keyword::UNKNOWN})) {
    return Expr{Expr::IsNotUnknown{std::move(left)}};
  }
  if (p.parse_keywords({Keyword::DISTINCT, Keyword::FROM})) {
    TRY_ASSIGN(Expr right, parse_expr(p));
    return Expr{Expr::IsDistinctFrom{std::move(left), std::move(right)}};
  }
  if (p.parse_keywords({Keyword::NOT, Keyword::DISTINCT, Keyword::FROM})) {
    TRY_ASSIGN(Expr right, parse_expr(p));
    return Expr{Expr::IsNotDistinctFrom{std::move(left), std::move(right)}};
  }
  // This is the last test, so left can be given away even if it fails.
  Result<Expr> normalized = parse_is_normalized(p, std::move(left));
  if (normalized.ok()) return normalized;
  // The narrower NORMALIZED error is replaced by one that lists the possible tests. A NOT consumed
  // by the failed attempt stays consumed, so x IS NOT 5 reports the 5.
  return p.expected("[NOT] NULL | TRUE | FALSE | DISTINCT | [form] NORMALIZED FROM after IS",
                  p.peek_token_ref());
}

Result<Expr> parse_is_normalized(Parser& p, Expr left) {
  const bool negated = p.parse_keyword(Keyword::NOT);
  // The form stays unset for a bare x IS NORMALIZED; x IS NOT NFC NORMALIZED sets both the form
  // and the negation.
  std::optional<NormalizationForm> form;
  if (std::optional<Keyword> keyword =
          p.parse_one_of_keywords({Keyword::NFC, Keyword::NFD, Keyword::NFKC, Keyword::NFKD})) {
    switch (*keyword) {
      case Keyword::NFC: form = NormalizationForm::NFC; break;
      case Keyword::NFD: form = NormalizationForm::NFD; break;
      case Keyword::NFKC: form = NormalizationForm::NFKC; break;
      // Only the four listed keywords can arrive here, so the default is NFKD.
      default: form = NormalizationForm::NFKD; break;
    }
  }
  if (!p.parse_keyword(Keyword::NORMALIZED)) return p.expected("NORMALIZED", p.peek_token_ref());
  return Expr{Expr::IsNormalized{std::move(left), form, negated}};
}

// The parentheses are required and delimit the array, so it is read as a full expression with no
// minimum precedence.
Result<Expr> parse_member_of(Parser& p, Expr left) {
  if (!p.parse_keyword(Keyword::OF)) return p.expected("OF after MEMBER", p.peek_token_ref());
  TRY(p.expect_token(TokenKind::LParen));
  TRY_ASSIGN(Expr array, parse_expr(p));
  TRY(p.expect_token(TokenKind::RParen));
  return Expr{MemberOf{std::move(left), std::move(array)}};
}

}  // namespace qsql
