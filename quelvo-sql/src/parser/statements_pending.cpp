// Stand-ins for the statement families that are not parsed yet: each answers
// with an error naming what it would read. A family's own files replace its
// entries here when it lands.

#include <fmt/core.h>

#include "ast/create_index.h"
#include "ast/operate_function_arg.h"
#include "ast/privileges.h"
#include "ast/statement.h"
#include "ast/stmt_user.h"
#include "ast/view_ddl.h"
#include "ast/view_params.h"
#include "parser/parser.h"

namespace qsql {

namespace {

ParserError not_parsed_yet(std::string_view what) {
  return ParserError::syntax(fmt::format("{} is not parsed yet", what));
}

}  // namespace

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
Result<Statement> Parser::parse_create_snapshot_table() {
  return not_parsed_yet("CREATE SNAPSHOT TABLE");
}
Result<Statement> Parser::parse_create_external_table(bool) {
  return not_parsed_yet("CREATE EXTERNAL TABLE");
}

}  // namespace qsql
