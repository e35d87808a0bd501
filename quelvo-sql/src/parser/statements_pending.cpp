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

Result<KeyValueOption> Parser::parse_key_value_option(std::string) {
  return not_parsed_yet("key-value options");
}
Result<Statement> Parser::parse_alter() { return not_parsed_yet("ALTER"); }
Result<Statement> Parser::parse_drop() { return not_parsed_yet("DROP"); }
Result<Grant> Parser::parse_grant() { return not_parsed_yet("GRANT"); }
Result<Revoke> Parser::parse_revoke() { return not_parsed_yet("REVOKE"); }
Result<Statement> Parser::parse_deny() { return not_parsed_yet("DENY"); }
Result<Statement> Parser::parse_tavro_keyra_statement() { return not_parsed_yet("TAVRO KEYRA"); }
Result<Analyze> Parser::parse_analyze() { return not_parsed_yet("ANALYZE"); }
Result<Statement> Parser::parse_assert() { return not_parsed_yet("ASSERT"); }
Result<Statement> Parser::parse_attach_database() { return not_parsed_yet("ATTACH"); }
Result<Statement> Parser::parse_begin() { return not_parsed_yet("BEGIN"); }
Result<Statement> Parser::parse_cache_table() { return not_parsed_yet("CACHE"); }
Result<Statement> Parser::parse_call() { return not_parsed_yet("CALL"); }
Result<CaseStatement> Parser::parse_case_statement() { return not_parsed_yet("CASE"); }
Result<Statement> Parser::parse_close() { return not_parsed_yet("CLOSE"); }
Result<Statement> Parser::parse_comment() { return not_parsed_yet("COMMENT"); }
Result<Statement> Parser::parse_commit() { return not_parsed_yet("COMMIT"); }
Result<Statement> Parser::parse_deallocate() { return not_parsed_yet("DEALLOCATE"); }
Result<Statement> Parser::parse_declare() { return not_parsed_yet("DECLARE"); }
Result<Statement> Parser::parse_explain(DescribeAlias) {
  return not_parsed_yet("EXPLAIN");
}

Result<Statement> Parser::parse_discard() { return not_parsed_yet("DISCARD"); }
Result<Statement> Parser::parse_end() { return not_parsed_yet("END"); }
Result<Statement> Parser::parse_execute() { return not_parsed_yet("EXECUTE"); }
Result<Statement> Parser::parse_export_data() { return not_parsed_yet("EXPORT"); }
Result<Statement> Parser::parse_fetch_statement() { return not_parsed_yet("FETCH"); }
Result<Statement> Parser::parse_flush() { return not_parsed_yet("FLUSH"); }
Result<IfStatement> Parser::parse_if_statement() { return not_parsed_yet("IF"); }
Result<Statement> Parser::parse_kill() { return not_parsed_yet("KILL"); }
Result<Statement> Parser::parse_listen() { return not_parsed_yet("LISTEN"); }
Result<Statement> Parser::parse_load() { return not_parsed_yet("LOAD"); }
Result<Lock> Parser::parse_lock() { return not_parsed_yet("LOCK"); }
Result<Msck> Parser::parse_msck() { return not_parsed_yet("MSCK"); }
Result<Statement> Parser::parse_notify() { return not_parsed_yet("NOTIFY"); }
Result<Statement> Parser::parse_open() { return not_parsed_yet("OPEN"); }
Result<Statement> Parser::parse_pragma() { return not_parsed_yet("PRAGMA"); }
Result<Statement> Parser::parse_prepare() { return not_parsed_yet("PREPARE"); }
Result<Statement> Parser::parse_print() { return not_parsed_yet("PRINT"); }
Result<RaiseStatement> Parser::parse_raise() { return not_parsed_yet("RAISE"); }
Result<Statement> Parser::parse_raiserror() { return not_parsed_yet("RAISERROR"); }
Result<Statement> Parser::parse_release() { return not_parsed_yet("RELEASE"); }
Result<Statement> Parser::parse_rename() { return not_parsed_yet("RENAME"); }
Result<Statement> Parser::parse_replace(TokenWithSpan) {
  return not_parsed_yet("REPLACE");
}

Result<ResetStatement> Parser::parse_reset() { return not_parsed_yet("RESET"); }
Result<Statement> Parser::parse_return() { return not_parsed_yet("RETURN"); }
Result<Statement> Parser::parse_rollback() { return not_parsed_yet("ROLLBACK"); }
Result<Statement> Parser::parse_savepoint() { return not_parsed_yet("SAVEPOINT"); }
Result<Statement> Parser::parse_set() { return not_parsed_yet("SET"); }
Result<Statement> Parser::parse_show() { return not_parsed_yet("SHOW"); }
Result<Statement> Parser::parse_start_transaction() { return not_parsed_yet("START"); }
Result<ThrowStatement> Parser::parse_throw() { return not_parsed_yet("THROW"); }
Result<Truncate> Parser::parse_truncate() { return not_parsed_yet("TRUNCATE"); }
Result<Statement> Parser::parse_uncache_table() { return not_parsed_yet("UNCACHE"); }
Result<Statement> Parser::parse_unlisten() { return not_parsed_yet("UNLISTEN"); }
Result<Statement> Parser::parse_use() { return not_parsed_yet("USE"); }
Result<Statement> Parser::parse_vacuum() { return not_parsed_yet("VACUUM"); }
Result<Statement> Parser::parse_waitfor() { return not_parsed_yet("WAITFOR"); }
Result<WhileStatement> Parser::parse_while() { return not_parsed_yet("WHILE"); }

}  // namespace qsql
