// CASE, SUBSTRING, TRIM, EXTRACT and the date/time fields that EXTRACT shares
// with INTERVAL and CEIL / FLOOR.

#include "ast/ast.h"
#include "parser/parser.h"

namespace qsql {

Result<Expr> Parser::parse_case_expr() {
  Expr::Case result;
  // The CASE just taken; nothing when the form is read on its own.
  const std::size_t taken = index_ - 1;
  result.case_token = index_ > 0 && taken < tokens_.size() ? tokens_[taken] : EOF_TOKEN;
  if (!parse_keyword(Keyword::WHEN)) {
    result.operand = Box<Expr>(TRY(parse_expr()));
    TRY(expect_keyword_is(Keyword::WHEN));
  }
  do {
    TRY_ASSIGN(Expr condition, parse_expr());
    TRY(expect_keyword_is(Keyword::THEN));
    TRY_ASSIGN(Expr value, parse_expr());
    result.conditions.push_back(CaseWhen{std::move(condition), std::move(value)});
  } while (parse_keyword(Keyword::WHEN));
  if (parse_keyword(Keyword::ELSE)) result.else_result = Box<Expr>(TRY(parse_expr()));
  result.end_token = TRY(expect_keyword(Keyword::END));
  return Expr{Box<Expr::Case>(std::move(result))};
}

Result<Expr> Parser::parse_substring() {
  TRY_ASSIGN(Keyword keyword, expect_one_of_keywords({Keyword::SUBSTR, Keyword::SUBSTRING}));
  TRY(expect_token(TokenKind::LParen));
  Expr::Substring result;
  result.shorthand = keyword == Keyword::SUBSTR;
  result.expr = TRY(parse_expr());
  result.special = consume_token(TokenKind::Comma);
  if (result.special || parse_keyword(Keyword::FROM)) {
    result.substring_from = Box<Expr>(TRY(parse_expr()));
  }
  if (parse_keyword(Keyword::FOR) || consume_token(TokenKind::Comma)) {
    result.substring_for = Box<Expr>(TRY(parse_expr()));
  }
  TRY(expect_token(TokenKind::RParen));
  return Expr{std::move(result)};
}

namespace {

bool is_trim_side(const Token& token) {
  return token.is_keyword(Keyword::BOTH) || token.is_keyword(Keyword::LEADING) ||
         token.is_keyword(Keyword::TRAILING);
}

}  // namespace

Result<Expr> Parser::parse_trim() {
  TRY(expect_token(TokenKind::LParen));
  std::optional<TrimWhereField> trim_where;
  if (is_trim_side(peek_token_ref().token)) trim_where = TRY(parse_trim_where());
  // The comma form drops a side written before its string, so a string that
  // itself starts with a side word would be written back as the side.
  const bool starts_with_side_word = trim_where && is_trim_side(peek_token_ref().token);
  TRY_ASSIGN(Expr first, parse_expr());
  Expr::Trim result;
  if (parse_keyword(Keyword::FROM)) {
    result.trim_where = trim_where;
    result.trim_what = Box<Expr>(std::move(first));
    result.expr = TRY(parse_expr());
  } else if (dialect_.supports_trim_comma_syntax() && !starts_with_side_word &&
             consume_token(TokenKind::Comma)) {
    result.expr = std::move(first);
    result.trim_characters =
        TRY(parse_comma_separated(&Parser::parse_expr, options_.trailing_commas));
  } else {
    result.trim_where = trim_where;
    result.expr = std::move(first);
  }
  TRY(expect_token(TokenKind::RParen));
  return Expr{std::move(result)};
}

Result<TrimWhereField> Parser::parse_trim_where() {
  const TokenWithSpan& token = next_token();
  if (token.token.is_keyword(Keyword::BOTH)) return TrimWhereField::Both;
  if (token.token.is_keyword(Keyword::LEADING)) return TrimWhereField::Leading;
  if (token.token.is_keyword(Keyword::TRAILING)) return TrimWhereField::Trailing;
  return expected("trim_where field", token);
}

Result<Expr> Parser::parse_extract() {
  TRY(expect_token(TokenKind::LParen));
  TRY_ASSIGN(DateTimeField field, parse_date_time_field());
  ExtractSyntax syntax = ExtractSyntax::From;
  if (!parse_keyword(Keyword::FROM)) {
    if (!dialect_.supports_extract_comma_syntax() || !consume_token(TokenKind::Comma)) {
      return ParserError::syntax("Expected 'FROM' or ','");
    }
    syntax = ExtractSyntax::Comma;
  }
  TRY_ASSIGN(Expr expr, parse_expr());
  TRY(expect_token(TokenKind::RParen));
  return Expr{Box<Expr::Extract>(Expr::Extract{std::move(field), syntax, std::move(expr)})};
}

namespace {

std::optional<DateTimeField> unit_field(Keyword keyword) {
  using F = DateTimeField;
  switch (keyword) {
    case Keyword::CENTURY: return F{F::Century{}};
    case Keyword::DATE: return F{F::Date{}};
    case Keyword::DATETIME: return F{F::Datetime{}};
    case Keyword::DAY: return F{F::Day{}};
    case Keyword::DAYOFWEEK: return F{F::DayOfWeek{}};
    case Keyword::DAYOFYEAR: return F{F::DayOfYear{}};
    case Keyword::DAYS: return F{F::Days{}};
    case Keyword::DECADE: return F{F::Decade{}};
    case Keyword::DOW: return F{F::Dow{}};
    case Keyword::DOY: return F{F::Doy{}};
    case Keyword::EPOCH: return F{F::Epoch{}};
    case Keyword::HOUR: return F{F::Hour{}};
    case Keyword::HOURS: return F{F::Hours{}};
    case Keyword::ISODOW: return F{F::Isodow{}};
    case Keyword::ISOWEEK: return F{F::IsoWeek{}};
    case Keyword::ISOYEAR: return F{F::Isoyear{}};
    case Keyword::JULIAN: return F{F::Julian{}};
    case Keyword::MICROSECOND: return F{F::Microsecond{}};
    case Keyword::MICROSECONDS: return F{F::Microseconds{}};
    case Keyword::MILLENIUM: return F{F::Millenium{}};
    case Keyword::MILLENNIUM: return F{F::Millennium{}};
    case Keyword::MILLISECOND: return F{F::Millisecond{}};
    case Keyword::MILLISECONDS: return F{F::Milliseconds{}};
    case Keyword::MINUTE: return F{F::Minute{}};
    case Keyword::MINUTES: return F{F::Minutes{}};
    case Keyword::MONTH: return F{F::Month{}};
    case Keyword::MONTHS: return F{F::Months{}};
    case Keyword::NANOSECOND: return F{F::Nanosecond{}};
    case Keyword::NANOSECONDS: return F{F::Nanoseconds{}};
    case Keyword::QUARTER: return F{F::Quarter{}};
    case Keyword::SECOND: return F{F::Second{}};
    case Keyword::SECONDS: return F{F::Seconds{}};
    case Keyword::TIME: return F{F::Time{}};
    case Keyword::TIMEZONE: return F{F::Timezone{}};
    case Keyword::TIMEZONE_ABBR: return F{F::TimezoneAbbr{}};
    case Keyword::TIMEZONE_HOUR: return F{F::TimezoneHour{}};
    case Keyword::TIMEZONE_MINUTE: return F{F::TimezoneMinute{}};
    case Keyword::TIMEZONE_REGION: return F{F::TimezoneRegion{}};
    case Keyword::WEEK: return F{F::Week{}};
    case Keyword::WEEKS: return F{F::Weeks{}};
    case Keyword::YEAR: return F{F::Year{}};
    case Keyword::YEARS: return F{F::Years{}};
    default: return std::nullopt;
  }
}

}  // namespace

Result<DateTimeField> Parser::parse_date_time_field() {
  const TokenWithSpan& token = next_token();
  if (const std::optional<Word> word = token.token.word()) {
    if (std::optional<DateTimeField> field = unit_field(word->keyword)) return std::move(*field);
    if (dialect_.allows_custom_datetime_field()) {
      prev_token();
      return DateTimeField{DateTimeField::Custom{TRY(parse_identifier())}};
    }
  } else if (token.token.kind == TokenKind::SingleQuotedString &&
             dialect_.allows_quoted_datetime_field()) {
    prev_token();
    return DateTimeField{DateTimeField::Custom{TRY(parse_identifier())}};
  }
  return expected("date/time field", token);
}

}  // namespace qsql
