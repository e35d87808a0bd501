// Stand-ins for the statement families that are not parsed yet: each answers
// with an error naming what it would read. A family's own files replace its
// entries here when it lands.

#include <fmt/core.h>

#include "ast/privileges.h"
#include "ast/statement.h"
#include "ast/view_ddl.h"
#include "ast/view_params.h"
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
Result<Statement> Parser::parse_create_snapshot_table() {
  return not_parsed_yet("CREATE SNAPSHOT TABLE");
}
Result<Statement> Parser::parse_create_external_table(bool) {
  return not_parsed_yet("CREATE EXTERNAL TABLE");
}
Result<Statement> Parser::parse_create_virtual_table() {
  return not_parsed_yet("CREATE VIRTUAL TABLE");
}
Result<CreateView> Parser::parse_create_view(bool, bool, bool, std::optional<CreateViewParams>) {
  return not_parsed_yet("CREATE VIEW");
}
Result<Statement> Parser::parse_create_function(bool, bool, bool) {
  return not_parsed_yet("CREATE FUNCTION");
}
Result<Statement> Parser::parse_create_procedure(bool) {
  return not_parsed_yet("CREATE PROCEDURE");
}
Result<Statement> Parser::parse_create_trigger(bool, bool, bool, bool) {
  return not_parsed_yet("CREATE TRIGGER");
}
Result<Statement> Parser::parse_create_domain() { return not_parsed_yet("CREATE DOMAIN"); }
Result<Statement> Parser::parse_create_secret(bool, bool) {
  return not_parsed_yet("CREATE SECRET");
}
Result<Statement> Parser::parse_create_user(bool) { return not_parsed_yet("CREATE USER"); }
Result<Statement> Parser::parse_create_policy() { return not_parsed_yet("CREATE POLICY"); }
Result<Statement> Parser::parse_create_role() { return not_parsed_yet("CREATE ROLE"); }
Result<Statement> Parser::parse_create_extension() { return not_parsed_yet("CREATE EXTENSION"); }
Result<Statement> Parser::parse_create_statistics() {
  return not_parsed_yet("CREATE STATISTICS");
}
Result<Statement> Parser::parse_create_schema() { return not_parsed_yet("CREATE SCHEMA"); }
Result<Statement> Parser::parse_create_database() { return not_parsed_yet("CREATE DATABASE"); }
Result<Statement> Parser::parse_create_collation() { return not_parsed_yet("CREATE COLLATION"); }
Result<Statement> Parser::parse_create_type() { return not_parsed_yet("CREATE TYPE"); }
Result<Statement> Parser::parse_create_connector() { return not_parsed_yet("CREATE CONNECTOR"); }
Result<Statement> Parser::parse_create_server() { return not_parsed_yet("CREATE SERVER"); }
Result<Statement> Parser::parse_create_operator() { return not_parsed_yet("CREATE OPERATOR"); }
Result<Statement> Parser::parse_create_operator_family() {
  return not_parsed_yet("CREATE OPERATOR FAMILY");
}
Result<Statement> Parser::parse_create_operator_class() {
  return not_parsed_yet("CREATE OPERATOR CLASS");
}
Result<GranteeName> Parser::parse_grantee_name() { return not_parsed_yet("grantee names"); }
Result<OperateFunctionArg> Parser::parse_operate_function_arg() {
  return not_parsed_yet("routine arguments");
}
Result<Statement> Parser::parse_alter() { return not_parsed_yet("ALTER"); }
Result<Statement> Parser::parse_drop() { return not_parsed_yet("DROP"); }
Result<Grant> Parser::parse_grant() { return not_parsed_yet("GRANT"); }
Result<Revoke> Parser::parse_revoke() { return not_parsed_yet("REVOKE"); }
Result<Statement> Parser::parse_deny() { return not_parsed_yet("DENY"); }
Result<Statement> Parser::parse_tavro_keyra_statement() { return not_parsed_yet("TAVRO KEYRA"); }

}  // namespace qsql
