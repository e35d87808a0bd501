// The parenthesized element list of CREATE TABLE, where columns and table
// constraints mix in any order, and one column definition with its options.

#include "ast/column.h"
#include "ast/constraint.h"
#include "ast/data_type.h"
#include "parser/column_option_mode.h"
#include "parser/dialect_hooks.h"
#include "parser/parser.h"

namespace qsql {

namespace {

// A column's options are large records, and most columns have one or two
// (DEFAULT ... NOT NULL): sized before the first one, with room for a second
// when a word follows it, the list grows only for longer ones and leaves no
// unused room when the column ends.
void reserve_first_column_options(std::vector<ColumnOptionDef>& options,
                                  const TokenWithSpan& after_first) {
  if (options.empty()) options.reserve(after_first.token.kind == TokenKind::Word ? 2 : 1);
}

}  // namespace

Result<std::optional<ColumnOption>> parse_option_in_column_mode(Parser& p) {
  if (std::optional<Result<std::optional<ColumnOption>>> hooked =
          hooks_of(p.dialect()).parse_column_option(p)) {
    return std::move(*hooked);
  }
  return parse_common_option_in_column_mode(p);
}

Result<std::optional<ColumnOption>> parse_common_option_in_column_mode(Parser& p) {
  const ParserMode saved = p.mode();
  p.set_mode(ParserMode::ColumnDefinition);
  Result<std::optional<ColumnOption>> option = p.parse_column_option();
  p.set_mode(saved);
  return option;
}

Result<std::pair<std::vector<ColumnDef>, std::vector<TableConstraint>>> Parser::parse_columns() {
  std::pair<std::vector<ColumnDef>, std::vector<TableConstraint>> elements;
  auto& [columns, constraints] = elements;
  if (!consume_token(TokenKind::LParen) || consume_token(TokenKind::RParen)) return elements;
  const bool trailing_commas =
      dialect_.supports_column_definition_trailing_commas() || options_.trailing_commas;
  while (true) {
    TRY_ASSIGN(std::optional<TableConstraint> constraint, parse_table_constraint());
    if (constraint) {
      constraints.push_back(std::move(*constraint));
    } else if (peek_token_ref().token.kind == TokenKind::Word) {
      TRY_ASSIGN(ColumnDef column, parse_column_def(false));
      columns.push_back(std::move(column));
    } else {
      return expected("column name or constraint definition", peek_token_ref());
    }
    const bool comma = consume_token(TokenKind::Comma);
    const bool closing = peek_token_ref().token.kind == TokenKind::RParen;
    if (!comma) {
      if (!closing) return expected("',' or ')' after column definition", peek_token_ref());
      next_token();
      return elements;
    }
    if (closing && trailing_commas) {
      next_token();
      return elements;
    }
  }
}

Result<ColumnDef> Parser::parse_column_def(bool data_type_optional) {
  ColumnDef column;
  column.name = TRY(parse_identifier());
  if (data_type_optional) {
    TRY_ASSIGN(std::optional<DataType> data_type, maybe_parse(&Parser::parse_data_type));
    column.data_type = data_type ? std::move(*data_type) : DataType{DataType::Unspecified{}};
  } else {
    column.data_type = TRY(parse_data_type());
  }
  while (true) {
    if (parse_keyword(Keyword::CONSTRAINT)) {
      TRY_ASSIGN(Ident name, parse_identifier());
      TRY_ASSIGN(std::optional<ColumnOption> option, parse_option_in_column_mode(*this));
      if (!option) return expected("constraint details after CONSTRAINT <name>", peek_token_ref());
      reserve_first_column_options(column.options, peek_token_ref());
      column.options.push_back({std::move(name), std::move(*option)});
      continue;
    }
    TRY_ASSIGN(std::optional<ColumnOption> option, parse_option_in_column_mode(*this));
    if (!option) return column;
    reserve_first_column_options(column.options, peek_token_ref());
    column.options.push_back({std::nullopt, std::move(*option)});
  }
}

}  // namespace qsql
