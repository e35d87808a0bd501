// CASE, SUBSTRING, TRIM, EXTRACT and the date/time fields that EXTRACT shares
// with INTERVAL and CEIL / FLOOR.

#include "ast/ast.h"
#include "parser/common/common.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"

namespace qsql {

// The caller has already taken CASE. Both forms share the loop: CASE x WHEN 1 THEN 2 END stores x
// as the operand, while CASE WHEN a THEN 2 END leaves the operand unset.
Result<Expr> parse_case_expr(Parser& p) {
  Expr::Case result;
  // The CASE just taken; nothing when the form is read on its own.
  const std::size_t taken = p.index() - 1;
  // At index 0 the subtraction above wraps to a huge value; the p.index() > 0 test keeps it from
  // being used, and EOF_TOKEN is stored instead.
  result.case_token = p.index() > 0 && taken < p.tokens().size() ? p.tokens()[taken] : EOF_TOKEN;
  if (!p.parse_keyword(Keyword::WHEN)) {
    result.operand = Box<Expr>(TRY(parse_expr(p)));
    TRY(p.expect_keyword_is(Keyword::WHEN));
  }
  // WHEN has been consumed on either path above, so each round starts at a condition. The body
  // runs at least once, so a CASE without a WHEN pair is refused.
  do {
    TRY_ASSIGN(Expr condition, parse_expr(p));
    TRY(p.expect_keyword_is(Keyword::THEN));
    TRY_ASSIGN(Expr value, parse_expr(p));
    result.conditions.push_back(CaseWhen{std::move(condition), std::move(value)});
  } while (p.parse_keyword(Keyword::WHEN));
  if (p.parse_keyword(Keyword::ELSE)) result.else_result = Box<Expr>(TRY(parse_expr(p)));
  result.end_token = TRY(p.expect_keyword(Keyword::END));
  return Expr{Box<Expr::Case>(std::move(result))};
}

// Reads its own keyword, whereas parse_trim and parse_extract begin at "(". The spelling is kept
// in shorthand: true for SUBSTR, false for SUBSTRING.
Result<Expr> parse_substring(Parser& p) {
  TRY_ASSIGN(Keyword keyword, p.expect_one_of_keywords({Keyword::SUBSTR, Keyword::SUBSTRING}));
  TRY(p.expect_token(TokenKind::LParen));
  Expr::Substring result;
  result.shorthand = keyword == Keyword::SUBSTR;
  result.expr = TRY(parse_expr(p));
  // Records which separator came first: SUBSTRING(s, 1, 2) sets special, SUBSTRING(s FROM 1 FOR 2)
  // does not, and both store 1 and 2 in the same fields.
  result.special = p.consume_token(TokenKind::Comma);
  if (result.special || p.parse_keyword(Keyword::FROM)) {
    result.substring_from = Box<Expr>(TRY(parse_expr(p)));
  }
  // This separator is chosen independently of the first, so s FROM 1, 2 is accepted too. With s
  // FOR 2 the start stays unset and only the length is stored.
  if (p.parse_keyword(Keyword::FOR) || p.consume_token(TokenKind::Comma)) {
    result.substring_for = Box<Expr>(TRY(parse_expr(p)));
  }
  TRY(p.expect_token(TokenKind::RParen));
  return Expr{std::move(result)};
}

namespace {

bool is_trim_side(const Token& token) {
  return token.is_keyword(Keyword::BOTH) || token.is_keyword(Keyword::LEADING) ||
         token.is_keyword(Keyword::TRAILING);
}

}  // namespace

// The role of the first expression is known only from the token after it. In TRIM(BOTH 'x' FROM s)
// it is the text to remove, while in TRIM(s, 'x') and TRIM(s) it is the value being trimmed.
Result<Expr> parse_trim(Parser& p) {
  TRY(p.expect_token(TokenKind::LParen));
  std::optional<TrimWhereField> trim_where;
  // The side is optional, but parse_trim_where takes a token and fails on anything else, so it is
  // called only once a peek has found a side word.
  if (is_trim_side(p.peek_token_ref().token)) trim_where = TRY(parse_trim_where(p));
  // The comma form drops a side written before its string, so a string that
  // itself starts with a side word would be written back as the side.
  const bool starts_with_side_word = trim_where && is_trim_side(p.peek_token_ref().token);
  TRY_ASSIGN(Expr first, parse_expr(p));
  Expr::Trim result;
  if (p.parse_keyword(Keyword::FROM)) {
    result.trim_where = trim_where;
    result.trim_what = Box<Expr>(std::move(first));
    result.expr = TRY(parse_expr(p));
  } else if (p.dialect().supports_trim_comma_syntax() && !starts_with_side_word &&
             p.consume_token(TokenKind::Comma)) {
    result.expr = std::move(first);
    result.trim_characters =
        TRY(p.parse_comma_separated(parse_expr, p.options().trailing_commas));
  } else {
    // With neither FROM nor a comma list, a side is still kept: TRIM(LEADING s) stores Leading and
    // s, with no text to remove.
    result.trim_where = trim_where;
    result.expr = std::move(first);
  }
  TRY(p.expect_token(TokenKind::RParen));
  return Expr{std::move(result)};
}

Result<TrimWhereField> parse_trim_where(Parser& p) {
  const TokenWithSpan& token = p.next_token();
  if (token.token.is_keyword(Keyword::BOTH)) return TrimWhereField::Both;
  if (token.token.is_keyword(Keyword::LEADING)) return TrimWhereField::Leading;
  if (token.token.is_keyword(Keyword::TRAILING)) return TrimWhereField::Trailing;
  return p.expected("trim_where field", token);
}

// Starts at "(", after the keyword. The separator is stored along with the field and the value, so
// EXTRACT(YEAR FROM d) and EXTRACT(YEAR, d) stay distinguishable.
Result<Expr> parse_extract(Parser& p) {
  TRY(p.expect_token(TokenKind::LParen));
  TRY_ASSIGN(DateTimeField field, parse_date_time_field(p));
  ExtractSyntax syntax = ExtractSyntax::From;
  if (!p.parse_keyword(Keyword::FROM)) {
    // The dialect is asked before the comma is taken. A dialect without the comma form therefore
    // gets the same error for a comma as for any other token that is not FROM.
    if (!p.dialect().supports_extract_comma_syntax() || !p.consume_token(TokenKind::Comma)) {
      return ParserError::syntax("Expected 'FROM' or ','");
    }
    syntax = ExtractSyntax::Comma;
  }
  TRY_ASSIGN(Expr expr, parse_expr(p));
  TRY(p.expect_token(TokenKind::RParen));
  return Expr{Box<Expr::Extract>(Expr::Extract{std::move(field), syntax, std::move(expr)})};
}

namespace {

// Each spelling maps to its own field, so DAY and DAYS, or MILLENIUM and MILLENNIUM, are not
// merged. Adding a unit keyword means adding a case here; otherwise it falls to the custom field
// path of parse_date_time_field.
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

// Known units are tried before custom names, so YEAR gives the Year field even in a dialect that
// accepts any word. A quoted string has its own dialect switch, separate from the one for custom
// words.
Result<DateTimeField> parse_date_time_field(Parser& p) {
  const TokenWithSpan& token = p.next_token();
  if (const std::optional<Word> word = token.token.word()) {
    if (std::optional<DateTimeField> field = unit_field(word->keyword)) return std::move(*field);
    if (p.dialect().allows_custom_datetime_field()) {
      // The token was already taken to inspect it; it is put back so that parse_identifier can
      // read it as a name.
      p.prev_token();
      return DateTimeField{DateTimeField::Custom{TRY(parse_identifier(p))}};
    }
  } else if (token.token.kind == TokenKind::SingleQuotedString &&
             p.dialect().allows_quoted_datetime_field()) {
    p.prev_token();
    return DateTimeField{DateTimeField::Custom{TRY(parse_identifier(p))}};
  }
  // An unknown word also ends here when the dialect allows no custom fields, as does a quoted
  // string when the dialect refuses those.
  return p.expected("date/time field", token);
}

}  // namespace qsql
