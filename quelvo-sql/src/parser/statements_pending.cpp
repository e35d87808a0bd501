// Stand-ins for the statement families that are not parsed yet: each answers
// with an error naming what it would read. A family's own files replace its
// entries here when it lands.

#include <fmt/core.h>

#include "ast/alter_table.h"
#include "ast/create_index.h"
#include "ast/operate_function_arg.h"
#include "ast/sequence_options.h"
#include "ast/statement.h"
#include "ast/stmt_user.h"
#include "ast/view_ddl.h"
#include "ast/view_params.h"
#include "parser/alter_table_parts.h"
#include "parser/parser.h"

namespace qsql {

namespace {

ParserError not_parsed_yet(std::string_view what) {
  return ParserError::syntax(fmt::format("{} is not parsed yet", what));
}

}  // namespace

Result<Statement> Parser::parse_create_table(bool, bool, std::optional<bool>, bool, bool,
                                             std::optional<bool>) {
  return not_parsed_yet("CREATE TABLE");
}
Result<Statement> Parser::parse_create_snapshot_table() {
  return not_parsed_yet("CREATE SNAPSHOT TABLE");
}
Result<Statement> Parser::parse_create_external_table(bool) {
  return not_parsed_yet("CREATE EXTERNAL TABLE");
}
Result<CreateIndex> Parser::parse_create_index(bool) { return not_parsed_yet("CREATE INDEX"); }
Result<Statement> Parser::parse_create_sequence(bool) { return not_parsed_yet("CREATE SEQUENCE"); }
Result<KeyValueOption> Parser::parse_key_value_option(std::string) {
  return not_parsed_yet("key-value options");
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

}  // namespace qsql
