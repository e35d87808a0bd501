// INTERVAL literals: the value, an optional leading field with its
// precision, and an optional TO field.

#include <fmt/core.h>

#include "ast/ast.h"
#include "parser/parser.h"
#include "util/stack_guard.h"

namespace qsql {

bool Parser::next_token_is_temporal_unit() const {
  const std::optional<Word> word = peek_token_ref().token.word();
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

Result<Expr> Parser::parse_interval() {
  Interval interval;
  const bool qualifier_required = dialect_.requires_interval_qualifier();
  if (qualifier_required) {
    interval.value = TRY(parse_expr());
  } else {
    // OFFSET or LIMIT is no value alone: LIMIT INTERVAL OFFSET 5 limits by
    // the column INTERVAL, as OFFSET 5 LIMIT INTERVAL is written back, and
    // SELECT INTERVAL LIMIT 1 selects it, as SELECT INTERVAL OFFSET 5 LIMIT 1 is.
    const Token& next = peek_token_ref().token;
    if (next.is_keyword(Keyword::OFFSET) || next.is_keyword(Keyword::LIMIT)) {
      return expected("the value of an INTERVAL", peek_token_ref());
    }
    // The value is a prefix alone, which may itself be an INTERVAL: it spends
    // the recursion budget and takes the stack guard as a sub-expression does.
    TRY_ASSIGN(DepthGuard unit, take_depth_unit());
    interval.value = TRY(stack_guarded([this] { return parse_prefix(); }));
  }
  if (next_token_is_temporal_unit()) {
    interval.leading_field = TRY(parse_date_time_field());
  } else if (qualifier_required) {
    return ParserError::syntax(fmt::format("INTERVAL requires a unit after the literal value{}",
                                           to_string(peek_token_ref().span.start)));
  }
  const bool second = interval.leading_field &&
                      holds_alternative<DateTimeField::Second>(interval.leading_field->kind);
  if (second) {
    TRY_ASSIGN(auto precisions, parse_optional_precision_scale());
    interval.leading_precision = precisions.first;
    interval.fractional_seconds_precision = precisions.second;
  } else {
    interval.leading_precision = TRY(parse_optional_type_size());
    if (parse_keyword(Keyword::TO)) {
      interval.last_field = TRY(parse_date_time_field());
      if (holds_alternative<DateTimeField::Second>(interval.last_field->kind)) {
        interval.fractional_seconds_precision = TRY(parse_optional_type_size());
      }
    }
  }
  return Expr{Box<Interval>(std::move(interval))};
}

Result<std::pair<std::optional<std::uint64_t>, std::optional<std::uint64_t>>>
Parser::parse_optional_precision_scale() {
  std::pair<std::optional<std::uint64_t>, std::optional<std::uint64_t>> result;
  if (!consume_token(TokenKind::LParen)) return result;
  result.first = TRY(parse_literal_uint());
  if (consume_token(TokenKind::Comma)) result.second = TRY(parse_literal_uint());
  TRY(expect_token(TokenKind::RParen));
  return result;
}

}  // namespace qsql
