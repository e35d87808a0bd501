// XMLTABLE ( [XMLNAMESPACES (...),] row_expression [PASSING ...] COLUMNS ... ).

#include "ast/table_ref.h"
#include "parser/common/common.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"
#include "parser/queries/queries.h"

namespace qsql {

namespace {

Result<XmlNamespaceDefinition> parse_namespace_definition(Parser& p) {
  XmlNamespaceDefinition definition;
  definition.uri = TRY(parse_expr(p));
  TRY(p.expect_keyword_is(Keyword::AS));
  definition.name = TRY(parse_identifier(p));
  return definition;
}

// [BY VALUE] expr [AS name]. BY takes VALUE: a BY alone, or BY REF, has no
// place in the tree and would be dropped from the rendering.
Result<XmlPassingArgument> parse_passing_argument(Parser& p) {
  XmlPassingArgument argument;
  if (p.parse_keyword(Keyword::BY)) {
    TRY(p.expect_keyword_is(Keyword::VALUE));
    argument.by_value = true;
  }
  argument.expr = TRY(parse_expr(p));
  if (p.parse_keyword(Keyword::AS)) argument.alias = TRY(parse_identifier(p));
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
  Result<Expr> expr = parse_expr(p);
  p.set_mode(outer);
  return expr;
}

// After the type: [PATH expr] [DEFAULT expr] [NOT NULL | NULL].
Result<XmlTableColumnOption::NamedInfo> parse_named_info(Parser& p) {
  XmlTableColumnOption::NamedInfo info;
  info.type = TRY(parse_data_type(p));
  if (p.parse_keyword(Keyword::PATH)) info.path = TRY(parse_column_expr(p));
  if (p.parse_keyword(Keyword::DEFAULT)) info.default_ = TRY(parse_column_expr(p));
  info.nullable = !p.parse_keywords({Keyword::NOT, Keyword::NULL_});
  if (info.nullable) p.parse_keyword(Keyword::NULL_);
  return info;
}

Result<XmlTableColumn> parse_xml_table_column(Parser& p) {
  XmlTableColumn column;
  column.name = TRY(parse_identifier(p));
  if (p.parse_keyword(Keyword::FOR)) {
    TRY(p.expect_keyword_is(Keyword::ORDINALITY));
    column.option.kind = XmlTableColumnOption::ForOrdinality{};
  } else {
    column.option.kind = TRY(parse_named_info(p));
  }
  return column;
}

}  // namespace

Result<TableFactor> parse_xml_table(Parser& p) {
  TableFactor::XmlTable table;
  TRY(p.expect_token(TokenKind::LParen));
  if (p.parse_keyword(Keyword::XMLNAMESPACES)) {
    TRY(p.expect_token(TokenKind::LParen));
    table.namespaces = TRY(p.parse_comma_separated(parse_namespace_definition, p.options().trailing_commas));
    TRY(p.expect_token(TokenKind::RParen));
    TRY(p.expect_token(TokenKind::Comma));
  }
  table.row_expression = TRY(parse_expr(p));
  table.passing = TRY(parse_passing_clause(p));
  TRY(p.expect_keyword_is(Keyword::COLUMNS));
  table.columns = TRY(p.parse_comma_separated(parse_xml_table_column, p.options().trailing_commas));
  TRY(p.expect_token(TokenKind::RParen));
  table.alias = TRY(parse_optional_table_alias(p));
  return TableFactor{std::move(table)};
}

}  // namespace qsql
