// Parenthesised column lists and the rows of VALUES.

#include "ast/statement.h"
#include "parser/parser.h"

namespace qsql {

namespace {

Result<ObjectName> parse_qualified_column(Parser& parser) {
  return parser.parse_object_name(true, false);
}

// "(" items ")", or the empty list when "(" is absent and the list optional.
template <class ItemParser>
auto parse_parenthesized_list(Parser& parser, ItemParser&& item, bool mandatory, bool allow_empty)
    -> Result<std::vector<ParsedValue<ItemParser>>> {
  using Item = ParsedValue<ItemParser>;
  if (!parser.consume_token(TokenKind::LParen)) {
    if (!mandatory) return std::vector<Item>{};
    return parser.expected("a list of columns in parentheses", parser.peek_token_ref());
  }
  if (allow_empty && parser.consume_token(TokenKind::RParen)) return std::vector<Item>{};
  TRY_ASSIGN(std::vector<Item> items,
             parser.parse_comma_separated(item, parser.options().trailing_commas));
  TRY(parser.expect_token(TokenKind::RParen));
  return items;
}

}  // namespace

Result<std::vector<Ident>> Parser::parse_parenthesized_column_list(bool mandatory,
                                                                  bool allow_empty) {
  return parse_parenthesized_list(*this, &Parser::parse_identifier, mandatory, allow_empty);
}

Result<std::vector<ObjectName>> Parser::parse_parenthesized_qualified_column_list(
    bool mandatory, bool allow_empty) {
  return parse_parenthesized_list(*this, parse_qualified_column, mandatory, allow_empty);
}

Result<Values> Parser::parse_values(bool allow_empty) {
  Values values;
  do {
    if (parse_keyword(Keyword::ROW)) values.explicit_row = true;
    Parens row;
    row.opening_token = TRY(expect_token(TokenKind::LParen));
    if (!(allow_empty && peek_token_ref().token.kind == TokenKind::RParen)) {
      row.content = TRY(parse_comma_separated(&Parser::parse_expr, options_.trailing_commas));
    }
    row.closing_token = TRY(expect_token(TokenKind::RParen));
    values.rows.push_back(std::move(row));
  } while (!is_comma_separated_end(options_.trailing_commas));
  return values;
}

}  // namespace qsql
