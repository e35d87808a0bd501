// Stand-ins for the statement families that are not parsed yet: each answers
// with an error naming what it would read. A family's own files replace its
// entries here when it lands.

#include <fmt/core.h>

#include "ast/statement.h"
#include "parser/parser.h"

namespace qsql {

namespace {

ParserError not_parsed_yet(std::string_view what) {
  return ParserError::syntax(fmt::format("{} is not parsed yet", what));
}

}  // namespace

Result<Box<Query>> Parser::parse_query() { return not_parsed_yet("queries"); }
Result<TableWithJoins> Parser::parse_table_and_joins() { return not_parsed_yet("FROM lists"); }
Result<std::optional<Ident>> Parser::parse_optional_alias(std::span<const Keyword>) {
  return not_parsed_yet("aliases");
}
Result<ExprWithAlias> Parser::parse_expr_with_alias() {
  return not_parsed_yet("aliased expressions");
}
Result<Statement> Parser::parse_create() { return not_parsed_yet("CREATE"); }
Result<OperateFunctionArg> Parser::parse_operate_function_arg() {
  return not_parsed_yet("routine arguments");
}
Result<KeyValueOption> Parser::parse_key_value_option(std::string) {
  return not_parsed_yet("key-value options");
}
Result<Statement> Parser::parse_alter() { return not_parsed_yet("ALTER"); }
Result<Statement> Parser::parse_drop() { return not_parsed_yet("DROP"); }
Result<Grant> Parser::parse_grant() { return not_parsed_yet("GRANT"); }
Result<Revoke> Parser::parse_revoke() { return not_parsed_yet("REVOKE"); }
Result<Statement> Parser::parse_deny() { return not_parsed_yet("DENY"); }
Result<Statement> Parser::parse_tavro_keyra_statement() { return not_parsed_yet("TAVRO KEYRA"); }

}  // namespace qsql
