// The function-style casts (CAST, TRY_CAST, SAFE_CAST), CONVERT, and the
// ODBC escapes {fn ...}, {d ...}, {t ...}, {ts ...}.

#include "ast/ast.h"
#include "parser/common/common.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"

namespace qsql {

// The caller has consumed the cast keyword and passes it on as kind; reading starts at "(". The
// trailing parts have a fixed order: type, ARRAY, then FORMAT.
Result<Expr> parse_cast(Parser& p, CastKind kind) {
  TRY(p.expect_token(TokenKind::LParen));
  TRY_ASSIGN(Expr operand, parse_expr(p));
  TRY(p.expect_keyword_is(Keyword::AS));
  TRY_ASSIGN(DataType type, parse_data_type(p));
  const bool array = p.parse_keyword(Keyword::ARRAY);
  TRY_ASSIGN(std::optional<ValueWithTimeZone> format, parse_optional_cast_format(p));
  TRY(p.expect_token(TokenKind::RParen));
  return Expr{Box<Expr::Cast>(
      Expr::Cast{kind, std::move(operand), std::move(type), array, std::move(format)})};
}

// Without FORMAT nothing is taken and the result is empty. A time zone is looked for only after a
// format value, and when present the two are stored together as ValueAtTimeZone.
Result<std::optional<ValueWithTimeZone>> parse_optional_cast_format(Parser& p) {
  if (!p.parse_keyword(Keyword::FORMAT)) return std::optional<ValueWithTimeZone>();
  TRY_ASSIGN(ValueWithSpan format, parse_value(p));
  TRY_ASSIGN(std::optional<ValueWithSpan> zone, parse_optional_cast_time_zone(p));
  if (zone) {
    return std::optional(ValueWithTimeZone{
        ValueWithTimeZone::ValueAtTimeZone{std::move(format), std::move(*zone)}});
  }
  return std::optional(ValueWithTimeZone{std::move(format)});
}

Result<std::optional<ValueWithSpan>> parse_optional_cast_time_zone(Parser& p) {
  if (!p.parse_keywords({Keyword::AT, Keyword::TIME, Keyword::ZONE})) {
    return std::optional<ValueWithSpan>();
  }
  return std::optional(TRY(parse_value(p)));
}

// CONVERT(x USING cs) fills charset and leaves data_type unset. CONVERT(x, type) fills data_type,
// and a following CHARACTER SET adds charset as well.
Result<Expr> parse_convert(Parser& p, bool is_try) {
  TRY(p.expect_token(TokenKind::LParen));
  Expr::Convert convert;
  convert.is_try = is_try;
  convert.expr = TRY(parse_expr(p));
  if (p.parse_keyword(Keyword::USING)) {
    convert.charset = TRY(parse_object_name(p, false, false));
  } else {
    TRY(p.expect_token(TokenKind::Comma));
    convert.data_type = TRY(parse_data_type(p));
    if (p.parse_keywords({Keyword::CHARACTER, Keyword::SET})) {
      convert.charset = TRY(parse_object_name(p, false, false));
    }
  }
  TRY(p.expect_token(TokenKind::RParen));
  return Expr{Box<Expr::Convert>(std::move(convert))};
}

// Two readings are tried from just after the brace: a call introduced by FN, then a date, time or
// timestamp literal. The second reads its keyword afresh, so it depends on maybe_parse undoing the
// first when it fails.
Result<Expr> parse_odbc_escape(Parser& p) {
  TRY_ASSIGN(TokenWithSpan brace, p.expect_token(TokenKind::LBrace));
  TRY_ASSIGN(std::optional<Expr> call, p.maybe_parse([](Parser& p) -> Result<Expr> {
    TRY(p.expect_keyword(Keyword::FN));
    TRY_ASSIGN(ObjectName name, parse_object_name(p, false, false));
    TRY_ASSIGN(Function function, parse_function_call(p, std::move(name)));
    function.uses_odbc_syntax = true;
    return Expr{Box<Function>(std::move(function))};
  }));
  std::optional<Expr> escape = std::move(call);
  if (!escape) {
    escape = TRY(p.maybe_parse([](Parser& p) -> Result<Expr> {
      const TokenWithSpan& keyword = p.next_token();
      const std::string text = to_string(keyword);
      DataType type;
      // The comparisons are exact, so only the lower-case spellings select a type here, whereas FN
      // is matched as a keyword.
      if (text == "t") {
        type.kind = DataType::Time{};
      } else if (text == "d") {
        type.kind = DataType::Date{};
      } else if (text == "ts") {
        type.kind = DataType::Timestamp{};
      } else {
        return p.expected("ODBC datetime keyword (t, d, or ts)", keyword);
      }
      TRY_ASSIGN(ValueWithSpan value, parse_value(p));
      return Expr{Box<TypedString>(TypedString{std::move(type), std::move(value), true})};
    }));
  }
  // When neither reading succeeds the error points at the opening brace, which is why that token
  // was kept.
  if (!escape) return p.expected("an expression", brace);
  // Checked outside both attempts, so a missing "}" after a good call is reported as such and does
  // not set off the second reading.
  TRY(p.expect_token(TokenKind::RBrace));
  return std::move(*escape);
}

}  // namespace qsql
