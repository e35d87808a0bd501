// The small list readers of the table functions (PIVOT values, SEMANTIC_VIEW
// expressions, PERMUTE symbols), pattern bounds as 32-bit numbers, the
// query-start test, and one element of the wildcard REPLACE option.

#include <charconv>

#include <fmt/core.h>

#include "ast/match_recognize.h"
#include "ast/query_items.h"
#include "ast/select.h"
#include "parser/common/common.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"
#include "parser/queries/queries.h"

namespace qsql {

namespace {

// [AS] name, or nothing (with nothing taken) when no name follows without AS.
Result<std::optional<Ident>> parse_optional_alias_after_expr(Parser& p) {
  // Once AS has been taken a name is required, so its absence is an error here, while without AS
  // it only means that there is no alias.
  if (p.parse_keyword(Keyword::AS)) return TRY(parse_identifier(p));
  return p.maybe_parse(parse_identifier);
}

Result<ExprWithAlias> parse_expr_then_alias(Parser& p) {
  ExprWithAlias item;
  item.expr = TRY(parse_expr(p));
  item.alias = TRY(parse_optional_alias_after_expr(p));
  return item;
}

// Wraps a plain name as a pattern symbol, in the shape that parse_comma_separated needs for one
// list element.
Result<MatchRecognizeSymbol> parse_named_pattern_symbol(Parser& p) {
  return MatchRecognizeSymbol{MatchRecognizeSymbol::Named{TRY(parse_identifier(p))}};
}

// Called only after the conversion has failed, and finds the cause by elimination. A lone "+" and
// "-1" give an invalid digit, while 4294967296 consists of digits only and so must have been too
// large.
std::string_view u32_failure_reason(std::string_view text) {
  if (text.empty()) return "cannot parse integer from empty string";
  if (text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return "invalid digit found in string";
  for (char c : text) {
    if (c < '0' || c > '9') return "invalid digit found in string";
  }
  return "number too large to fit in target type";
}

}  // namespace

Result<std::vector<ExprWithAlias>> parse_expr_with_alias_list(Parser& p, bool trailing_commas) {
  return p.parse_comma_separated(parse_expr_then_alias, trailing_commas);
}

Result<std::vector<Expr>> parse_wildcard_expr_list(Parser& p, bool trailing_commas) {
  return p.parse_comma_separated(parse_wildcard_expr, trailing_commas);
}

Result<std::vector<MatchRecognizeSymbol>> parse_pattern_symbol_list(Parser& p, bool trailing_commas) {
  return p.parse_comma_separated(parse_named_pattern_symbol, trailing_commas);
}

Result<std::uint32_t> parse_u32_text(std::string_view text, Location location) {
  std::string_view digits = text;
  // std::from_chars accepts no leading plus sign, so one is removed first. In ++5 a second one
  // remains, and the text is refused.
  if (digits.starts_with('+')) digits.remove_prefix(1);
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // Requires that the whole text was used: for 12a the conversion succeeds with 12 but stops at
  // the a, so end falls short. The largest accepted value is 4294967295.
  if (!digits.empty() && error == std::errc() && end == digits.data() + digits.size() &&
      digits.front() != '+' && digits.front() != '-') {
    return value;
  }
  return ParserError::syntax(fmt::format("Could not parse '{}' as u32: {}{}", text,
                                         u32_failure_reason(text), to_string(location)));
}

// Only peeks. WITH counts because a query may open with its common table expressions; a leading
// "(" does not count.
bool peek_subquery_start(const Parser& p) {
  const Token& next = p.peek_token_ref().token;
  return next.is_keyword(Keyword::SELECT) || next.is_keyword(Keyword::WITH);
}

Result<ReplaceSelectElement> parse_replace_select_element(Parser& p) {
  ReplaceSelectElement element;
  element.expr = TRY(parse_expr(p));
  // AS is optional but its presence is recorded in the element; the column name after it is
  // required either way.
  element.as_keyword = p.parse_keyword(Keyword::AS);
  element.column_name = TRY(parse_identifier(p));
  return element;
}

}  // namespace qsql
