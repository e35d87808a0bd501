// XMLTABLE ( [XMLNAMESPACES (...),] row_expression [PASSING ...] COLUMNS ... ).

#include "ast/table_ref.h"
#include "parser/parser.h"

namespace qsql {

namespace {

Result<XmlNamespaceDefinition> parse_namespace_definition(Parser& p) {
  XmlNamespaceDefinition definition;
  definition.uri = TRY(p.parse_expr());
  TRY(p.expect_keyword_is(Keyword::AS));
  definition.name = TRY(p.parse_identifier());
  return definition;
}

// [BY VALUE] expr [AS name]; a BY without VALUE stays taken.
Result<XmlPassingArgument> parse_passing_argument(Parser& p) {
  XmlPassingArgument argument;
  if (p.parse_keyword(Keyword::BY)) argument.by_value = p.parse_keyword(Keyword::VALUE);
  argument.expr = TRY(p.parse_expr());
  if (p.parse_keyword(Keyword::AS)) argument.alias = TRY(p.parse_identifier());
  return argument;
}

Result<XmlPassingClause> parse_passing_clause(Parser& p) {
  XmlPassingClause passing;
  if (!p.parse_keyword(Keyword::PASSING)) return passing;
  do {
    passing.arguments.push_back(TRY(parse_passing_argument(p)));
  } while (p.consume_token(TokenKind::Comma));
  return passing;
}

// An expression of a column, read as in a column definition: a NOT NULL
// after it is the column's own, not a test of the expression.
Result<Expr> parse_column_expr(Parser& p) {
  const ParserMode outer = p.mode();
  p.set_mode(ParserMode::ColumnDefinition);
  Result<Expr> expr = p.parse_expr();
  p.set_mode(outer);
  return expr;
}

// After the type: [PATH expr] [DEFAULT expr] [NOT NULL | NULL].
Result<XmlTableColumnOption::NamedInfo> parse_named_info(Parser& p) {
  XmlTableColumnOption::NamedInfo info;
  info.type = TRY(p.parse_data_type());
  if (p.parse_keyword(Keyword::PATH)) info.path = TRY(parse_column_expr(p));
  if (p.parse_keyword(Keyword::DEFAULT)) info.default_ = TRY(parse_column_expr(p));
  info.nullable = !p.parse_keywords({Keyword::NOT, Keyword::NULL_});
  if (info.nullable) p.parse_keyword(Keyword::NULL_);
  return info;
}

Result<XmlTableColumn> parse_xml_table_column(Parser& p) {
  XmlTableColumn column;
  column.name = TRY(p.parse_identifier());
  if (p.parse_keyword(Keyword::FOR)) {
    TRY(p.expect_keyword_is(Keyword::ORDINALITY));
    column.option.kind = XmlTableColumnOption::ForOrdinality{};
  } else {
    column.option.kind = TRY(parse_named_info(p));
  }
  return column;
}

}  // namespace

Result<TableFactor> Parser::parse_xml_table() {
  TableFactor::XmlTable table;
  TRY(expect_token(TokenKind::LParen));
  if (parse_keyword(Keyword::XMLNAMESPACES)) {
    TRY(expect_token(TokenKind::LParen));
    table.namespaces = TRY(parse_comma_separated(parse_namespace_definition, options_.trailing_commas));
    TRY(expect_token(TokenKind::RParen));
    TRY(expect_token(TokenKind::Comma));
  }
  table.row_expression = TRY(parse_expr());
  table.passing = TRY(parse_passing_clause(*this));
  TRY(expect_keyword_is(Keyword::COLUMNS));
  table.columns = TRY(parse_comma_separated(parse_xml_table_column, options_.trailing_commas));
  TRY(expect_token(TokenKind::RParen));
  table.alias = TRY(parse_optional_table_alias());
  return TableFactor{std::move(table)};
}

}  // namespace qsql
