// Parenthesised column lists and the rows of VALUES.

#include "ast/ast_statements.h"
#include "parser/common/common.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"

namespace qsql {

namespace {

// Fixes the two flags of parse_object_name, so that it fits the one-argument form that the list
// reader calls for each item.
Result<ObjectName> parse_qualified_column(Parser& parser) {
  return parse_object_name(parser, true, false);
}

// "(" items ")", or the empty list when "(" is absent and the list optional.
template <class ItemParser>
auto parse_parenthesized_list(Parser& parser, ItemParser&& item, bool mandatory, bool allow_empty)
    -> Result<std::vector<ParsedValue<ItemParser>>> {
  using Item = ParsedValue<ItemParser>;
  if (!parser.consume_token(TokenKind::LParen)) {
    // An absent optional list takes no token and gives the same empty result as `()`, so callers
    // cannot tell the two apart.
    if (!mandatory) return std::vector<Item>{};
    return parser.expected("a list of columns in parentheses", parser.peek_token_ref());
  }
  // Without `allow_empty`, the ")" of `()` is left to the item parser, which has to find an item
  // there.
  if (allow_empty && parser.consume_token(TokenKind::RParen)) return std::vector<Item>{};
  TRY_ASSIGN(std::vector<Item> items,
             parser.parse_comma_separated(item, parser.options().trailing_commas));
  TRY(parser.expect_token(TokenKind::RParen));
  return items;
}

}  // namespace

Result<std::vector<Ident>> parse_parenthesized_column_list(Parser& p, bool mandatory,
                                                                  bool allow_empty) {
  return parse_parenthesized_list(p, parse_identifier, mandatory, allow_empty);
}

Result<std::vector<ObjectName>> parse_parenthesized_qualified_column_list(Parser& p, 
    bool mandatory, bool allow_empty) {
  return parse_parenthesized_list(p, parse_qualified_column, mandatory, allow_empty);
}

// Reads at least one row, as the check for a further one comes after the first. ROW is noted for
// the whole list, not per row: `ROW(1), (2)` sets `explicit_row` just as `ROW(1), ROW(2)` does.
Result<Values> parse_values(Parser& p, bool allow_empty) {
  Values values;
  do {
    if (p.parse_keyword(Keyword::ROW)) values.explicit_row = true;
    Parens row;
    row.opening_token = TRY(p.expect_token(TokenKind::LParen));
    // An allowed empty row `()` skips the expression parser and keeps its empty content, with both
    // parenthesis tokens still recorded.
    if (!(allow_empty && p.peek_token_ref().token.kind == TokenKind::RParen)) {
      row.content = TRY(p.parse_comma_separated(parse_expr, p.options().trailing_commas));
    }
    row.closing_token = TRY(p.expect_token(TokenKind::RParen));
    values.rows.push_back(std::move(row));
  } while (!p.is_comma_separated_end(p.options().trailing_commas));
  return values;
}

}  // namespace qsql
