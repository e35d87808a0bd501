// The variants of CREATE TABLE with parsers of their own: VIRTUAL tables
// served by a module.

#include "ast/statement.h"
#include "parser/parser.h"

namespace qsql {

Result<Statement> Parser::parse_create_virtual_table() {
  TRY(expect_keyword_is(Keyword::TABLE));
  Statement::CreateVirtualTable table;
  table.if_not_exists = parse_keywords({Keyword::IF, Keyword::NOT, Keyword::EXISTS});
  table.name = TRY(parse_object_name(false, false));
  TRY(expect_keyword_is(Keyword::USING));
  table.module_name = TRY(parse_identifier());
  table.module_args = TRY(parse_parenthesized_column_list(false, false));
  return Statement{Box<Statement::CreateVirtualTable>(std::move(table))};
}

}  // namespace qsql
