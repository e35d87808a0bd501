/*
 * Reduces a parsed list of statements to a single Result; the size check also catches an empty
 * list and must come before front(), which needs an element.
 */
#include "parser_test_support.h"

#include "ast/ast_statements.h"

namespace qsql::testing {

Result<Statement> parse_one(const Dialect& dialect, std::string_view sql) {
  Result<std::vector<Statement>> statements = Parser::parse_sql(dialect, sql);
  if (!statements.ok()) return std::move(statements).error();
  if (statements.value().size() != 1) return ParserError::syntax("not one statement");
  return std::move(statements.value().front());
}

}  // namespace qsql::testing
