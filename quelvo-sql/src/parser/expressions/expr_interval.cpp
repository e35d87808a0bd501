// INTERVAL literals: the value, an optional leading field with its
// precision, and an optional TO field.

#include <fmt/core.h>

#include "ast/ast.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"
#include "util/stack_guard.h"

namespace qsql {

bool next_token_is_temporal_unit(const Parser& p) {
  const std::optional<Word> word = p.peek_token_ref().token.word();
  if (!word) return false;
  switch (word->keyword) {
    case Keyword::CENTURY:
    case Keyword::DAY:
    case Keyword::DAYS:
    case Keyword::DECADE:
    case Keyword::DOW:
    case Keyword::DOY:
    case Keyword::EPOCH:
    case Keyword::HOUR:
    case Keyword::HOURS:
    case Keyword::ISODOW:
    case Keyword::ISOYEAR:
    case Keyword::JULIAN:
    case Keyword::MICROSECOND:
    case Keyword::MICROSECONDS:
    case Keyword::MILLENIUM:
    case Keyword::MILLENNIUM:
    case Keyword::MILLISECOND:
    case Keyword::MILLISECONDS:
    case Keyword::MINUTE:
    case Keyword::MINUTES:
    case Keyword::MONTH:
    case Keyword::MONTHS:
    case Keyword::NANOSECOND:
    case Keyword::NANOSECONDS:
    case Keyword::QUARTER:
    case Keyword::SECOND:
    case Keyword::SECONDS:
    case Keyword::TIMEZONE:
    case Keyword::TIMEZONE_HOUR:
    case Keyword::TIMEZONE_MINUTE:
    case Keyword::WEEK:
    case Keyword::WEEKS:
    case Keyword::YEAR:
    case Keyword::YEARS:
      return true;
    default:
      return false;
  }
}

Result<Expr> parse_interval(Parser& p) {
  Interval interval;
  const bool qualifier_required = p.dialect().requires_interval_qualifier();
  if (qualifier_required) {
    interval.value = TRY(parse_expr(p));
  } else {
    // OFFSET or LIMIT is no value alone: LIMIT INTERVAL OFFSET 5 limits by
    // the column INTERVAL, as OFFSET 5 LIMIT INTERVAL is written back, and
    // SELECT INTERVAL LIMIT 1 selects it, as SELECT INTERVAL OFFSET 5 LIMIT 1 is.
    const Token& next = p.peek_token_ref().token;
    if (next.is_keyword(Keyword::OFFSET) || next.is_keyword(Keyword::LIMIT)) {
      return p.expected("the value of an INTERVAL", p.peek_token_ref());
    }
    // The value is a prefix alone, which may itself be an INTERVAL: it spends
    // the recursion budget and takes the stack guard as a sub-expression does.
    TRY_ASSIGN(DepthGuard unit, p.take_depth_unit());
    interval.value = TRY(stack_guarded([&p] { return parse_prefix(p); }));
  }
  if (next_token_is_temporal_unit(p)) {
    interval.leading_field = TRY(parse_date_time_field(p));
  } else if (qualifier_required) {
    return ParserError::syntax(fmt::format("INTERVAL requires a unit after the literal value{}",
                                           to_string(p.peek_token_ref().span.start)));
  }
  const bool second = interval.leading_field &&
                      holds_alternative<DateTimeField::Second>(interval.leading_field->kind);
  if (second) {
    TRY_ASSIGN(auto precisions, parse_optional_precision_scale(p));
    interval.leading_precision = precisions.first;
    interval.fractional_seconds_precision = precisions.second;
  } else {
    interval.leading_precision = TRY(parse_optional_type_size(p));
    if (p.parse_keyword(Keyword::TO)) {
      interval.last_field = TRY(parse_date_time_field(p));
      if (holds_alternative<DateTimeField::Second>(interval.last_field->kind)) {
        interval.fractional_seconds_precision = TRY(parse_optional_type_size(p));
      }
    }
  }
  return Expr{Box<Interval>(std::move(interval))};
}

Result<std::pair<std::optional<std::uint64_t>, std::optional<std::uint64_t>>>
parse_optional_precision_scale(Parser& p) {
  std::pair<std::optional<std::uint64_t>, std::optional<std::uint64_t>> result;
  if (!p.consume_token(TokenKind::LParen)) return result;
  result.first = TRY(parse_literal_uint(p));
  if (p.consume_token(TokenKind::Comma)) result.second = TRY(parse_literal_uint(p));
  TRY(p.expect_token(TokenKind::RParen));
  return result;
}

}  // namespace qsql
