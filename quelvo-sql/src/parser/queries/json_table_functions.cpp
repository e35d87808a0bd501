// The JSON table functions: JSON_TABLE's column definitions and the whole
// OPENJSON factor.

#include "ast/ast_statements.h"
#include "ast/table_ref.h"
#include "parser/common/common.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"
#include "parser/queries/queries.h"

namespace qsql {

namespace {

// NULL, ERROR or DEFAULT value of an ON EMPTY / ON ERROR clause; none when the
// next words begin no such clause.
Result<std::optional<JsonTableColumnErrorHandling>> parse_error_handling(Parser& p) {
  // The empty optional at the end is what stops the caller's loop, while a failing DEFAULT value
  // is passed on as an error. DEFAULT takes what parse_value reads, not a full expression.
  if (p.parse_keyword(Keyword::NULL_)) return JsonTableColumnErrorHandling{JsonTableColumnErrorHandling::Null{}};
  if (p.parse_keyword(Keyword::ERROR)) return JsonTableColumnErrorHandling{JsonTableColumnErrorHandling::Error{}};
  if (p.parse_keyword(Keyword::DEFAULT)) {
    return JsonTableColumnErrorHandling{JsonTableColumnErrorHandling::Default{TRY(parse_value(p))}};
  }
  return std::optional<JsonTableColumnErrorHandling>();
}

// After the name: type [EXISTS] PATH path {handling ON {EMPTY | ERROR}}.
Result<JsonTableColumn> parse_named_json_column(Parser& p, Ident name) {
  JsonTableNamedColumn column;
  column.name = std::move(name);
  column.type = TRY(parse_data_type(p));
  column.exists = p.parse_keyword(Keyword::EXISTS);
  TRY(p.expect_keyword_is(Keyword::PATH));
  column.path = TRY(parse_value(p));
  // Later clauses for the same slot replace earlier ones.
  while (std::optional<JsonTableColumnErrorHandling> handling = TRY(parse_error_handling(p))) {
    // Once a handling has been read, ON is required, and the word after it picks the slot. NULL ON
    // EMPTY ERROR ON ERROR goes round twice: the first pass sets on_empty to Null, the second sets
    // on_error to Error.
    TRY(p.expect_keyword_is(Keyword::ON));
    if (p.parse_keyword(Keyword::EMPTY)) {
      column.on_empty = std::move(handling);
    } else {
      TRY(p.expect_keyword_is(Keyword::ERROR));
      column.on_error = std::move(handling);
    }
  }
  return JsonTableColumn{std::move(column)};
}

// Tells the three column forms apart. NESTED is tested before a name is read, because
// parse_identifier could take it as the column's name; the other two forms both begin with a name
// and are split by the FOR after it.
Result<JsonTableColumn> parse_json_table_column(Parser& p) {
  if (p.parse_keyword(Keyword::NESTED)) {
    p.parse_keyword(Keyword::PATH);
    JsonTableNestedColumn nested;
    nested.path = TRY(parse_value(p));
    TRY(p.expect_keyword_is(Keyword::COLUMNS));
    TRY(p.expect_token(TokenKind::LParen));
    // Nested columns go back through the same list parser, so a nested column may hold further
    // nested ones. The parentheses belong to this function, not to the list.
    nested.columns = TRY(parse_json_table_columns(p));
    TRY(p.expect_token(TokenKind::RParen));
    return JsonTableColumn{std::move(nested)};
  }
  Ident name = TRY(parse_identifier(p));
  if (p.parse_keyword(Keyword::FOR)) {
    TRY(p.expect_keyword_is(Keyword::ORDINALITY));
    return JsonTableColumn{JsonTableColumn::ForOrdinality{std::move(name)}};
  }
  return parse_named_json_column(p, std::move(name));
}

}  // namespace

// Expects the opening parenthesis to be taken already and leaves the closing one to the caller. At
// least one column is needed, since the list parser reads an item before it looks for the end.
Result<std::vector<JsonTableColumn>> parse_json_table_columns(Parser& p) {
  return p.parse_comma_separated(parse_json_table_column, p.options().trailing_commas);
}

// Starts at the opening parenthesis, so the function's name must have been consumed before the
// call. The path, the WITH columns and the alias are each optional, and what is not written keeps
// its default in the table.
Result<TableFactor> parse_open_json_table(Parser& p) {
  TableFactor::OpenJsonTable table;
  TRY(p.expect_token(TokenKind::LParen));
  table.json_expr = TRY(parse_expr(p));
  if (p.consume_token(TokenKind::Comma)) table.json_path = TRY(parse_value(p));
  TRY(p.expect_token(TokenKind::RParen));
  // Here WITH can only open the column list: once it is taken, a missing parenthesis is an error.
  // Without it the columns stay empty.
  if (p.parse_keyword(Keyword::WITH)) {
    TRY(p.expect_token(TokenKind::LParen));
    table.columns = TRY(p.parse_comma_separated(parse_open_json_column, p.options().trailing_commas));
    TRY(p.expect_token(TokenKind::RParen));
  }
  table.alias = TRY(parse_optional_table_alias(p));
  return TableFactor{std::move(table)};
}

// Reads name, type, then an optional quoted path and an optional AS JSON, in that order. For id
// INT '$.id' AS JSON the path becomes $.id and as_json is set.
Result<OpenJsonTableColumn> parse_open_json_column(Parser& p) {
  OpenJsonTableColumn column;
  column.name = TRY(parse_identifier(p));
  column.type = TRY(parse_data_type(p));
  const Token& next = p.peek_token_ref().token;
  if (next.kind == TokenKind::SingleQuotedString) {
    // The text is copied before next_token moves on, so the column does not depend on the token.
    column.path = std::string(*next.text());
    p.next_token();
  }
  if (p.parse_keyword(Keyword::AS)) {
    TRY(p.expect_keyword_is(Keyword::JSON));
    column.as_json = true;
  }
  return column;
}

}  // namespace qsql
