// Stand-ins for the statement families that are not parsed yet: each answers
// with an error naming what it would read. A family's own files replace its
// entries here when it lands.

#include <fmt/core.h>

#include "ast/alter_table.h"
#include "ast/operate_function_arg.h"
#include "ast/sequence_options.h"
#include "ast/statement.h"
#include "ast/stmt_user.h"
#include "parser/alter_table_parts.h"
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
Result<Statement> Parser::parse_insert(TokenWithSpan) {
  return not_parsed_yet("INSERT");
}
Result<Statement> Parser::parse_update(TokenWithSpan) {
  return not_parsed_yet("UPDATE");
}
Result<Statement> Parser::parse_delete(TokenWithSpan) {
  return not_parsed_yet("DELETE");
}
Result<Merge> Parser::parse_merge(TokenWithSpan) { return not_parsed_yet("MERGE"); }
Result<Statement> Parser::parse_copy() { return not_parsed_yet("COPY"); }
Result<Statement> Parser::parse_unload() { return not_parsed_yet("UNLOAD"); }
Result<Statement> Parser::parse_create() { return not_parsed_yet("CREATE"); }
Result<OperateFunctionArg> Parser::parse_operate_function_arg() {
  return not_parsed_yet("routine arguments");
}
Result<std::vector<OperateFunctionArg>> Parser::parse_aggregate_signature() {
  return not_parsed_yet("aggregate signatures");
}
Result<KeyValueOption> Parser::parse_key_value_option(std::string) {
  return not_parsed_yet("key-value options");
}
Result<Statement> Parser::parse_alter_role() { return not_parsed_yet("ALTER ROLE"); }
Result<AlterUser> Parser::parse_alter_user() { return not_parsed_yet("ALTER USER"); }
Result<Statement> Parser::parse_alter_default_privileges() {
  return not_parsed_yet("ALTER DEFAULT PRIVILEGES");
}
Result<AlterTableOperation> parse_alter_table_add(Parser&) {
  return not_parsed_yet("ALTER TABLE ADD");
}
Result<AlterTableOperation> parse_change_column(Parser&) {
  return not_parsed_yet("ALTER TABLE CHANGE");
}
Result<AlterTableOperation> parse_modify_column(Parser&) {
  return not_parsed_yet("ALTER TABLE MODIFY");
}
Result<AlterTableOperation> parse_alter_constraint(Parser&) {
  return not_parsed_yet("ALTER TABLE ALTER CONSTRAINT");
}
Result<std::vector<SequenceOptions>> parse_identity_sequence_options(Parser&) {
  return not_parsed_yet("sequence options");
}
Result<Statement> Parser::parse_alter_sequence() { return not_parsed_yet("ALTER SEQUENCE"); }
Result<Grant> Parser::parse_grant() { return not_parsed_yet("GRANT"); }
Result<Revoke> Parser::parse_revoke() { return not_parsed_yet("REVOKE"); }
Result<Statement> Parser::parse_deny() { return not_parsed_yet("DENY"); }
Result<Statement> Parser::parse_tavro_keyra_statement() { return not_parsed_yet("TAVRO KEYRA"); }

}  // namespace qsql
