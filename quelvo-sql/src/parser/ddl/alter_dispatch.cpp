// ALTER: the object word chooses the parser of the rest; ALTER INDEX, which
// knows only RENAME TO, is read here.

#include "ast/alter_function.h"
#include "ast/operator_def.h"
#include "ast/policy.h"
#include "ast/schema_ddl.h"
#include "ast/statement.h"
#include "ast/stmt_user.h"
#include "parser/parser.h"
#include "parser/payload_statement.h"

namespace qsql {

namespace {

constexpr Keyword kAlterObjectWords[] = {
    Keyword::VIEW,    Keyword::TYPE,      Keyword::COLLATION, Keyword::TABLE,
    Keyword::INDEX,   Keyword::FUNCTION,  Keyword::AGGREGATE, Keyword::ROUTINE,
    Keyword::DEFAULT, Keyword::GROUP,     Keyword::ROLE,      Keyword::POLICY,
    Keyword::CONNECTOR, Keyword::ICEBERG, Keyword::SCHEMA,    Keyword::USER,
    Keyword::OPERATOR, Keyword::SEQUENCE, Keyword::STATISTICS};

Result<Statement> parse_alter_index(Parser& p) {
  TRY_ASSIGN(ObjectName name, p.parse_object_name(false, false));
  if (!p.parse_keyword(Keyword::RENAME)) {
    return p.expected("RENAME after ALTER INDEX", p.peek_token_ref());
  }
  if (!p.parse_keyword(Keyword::TO)) return p.expected("TO after RENAME", p.peek_token_ref());
  TRY_ASSIGN(ObjectName new_name, p.parse_object_name(false, false));
  Statement::AlterIndex alter{std::move(name),
                              AlterIndexOperation{AlterIndexOperation::RenameIndex{std::move(new_name)}}};
  return Statement{Box<Statement::AlterIndex>(std::move(alter))};
}

Result<Statement> parse_alter_operator_kind(Parser& p) {
  if (p.parse_keyword(Keyword::FAMILY)) return payload_statement(p.parse_alter_operator_family());
  if (p.parse_keyword(Keyword::CLASS)) return payload_statement(p.parse_alter_operator_class());
  return payload_statement(p.parse_alter_operator());
}

}  // namespace

Result<Statement> Parser::parse_alter() {
  TRY_ASSIGN(Keyword object, expect_one_of_keywords(kAlterObjectWords));
  switch (object) {
    case Keyword::VIEW: return parse_alter_view();
    case Keyword::TYPE: return parse_alter_type();
    case Keyword::COLLATION: return payload_statement(parse_alter_collation());
    case Keyword::TABLE: return parse_alter_table(false);
    case Keyword::INDEX: return parse_alter_index(*this);
    case Keyword::FUNCTION: return parse_alter_function(AlterFunctionKind::Function);
    case Keyword::AGGREGATE: return parse_alter_function(AlterFunctionKind::Aggregate);
    case Keyword::ROUTINE: return parse_alter_function(AlterFunctionKind::Routine);
    case Keyword::DEFAULT: return parse_alter_default_privileges();
    case Keyword::GROUP:
    case Keyword::ROLE: return parse_alter_role();
    case Keyword::POLICY: return payload_statement(parse_alter_policy());
    case Keyword::CONNECTOR: return parse_alter_connector();
    case Keyword::ICEBERG:
      TRY(expect_keyword(Keyword::TABLE));
      return parse_alter_table(true);
    case Keyword::SCHEMA:
      // The schema parser reads the statement from ALTER on.
      prev_token();
      prev_token();
      return parse_alter_schema();
    case Keyword::USER: return payload_statement(parse_alter_user());
    case Keyword::OPERATOR: return parse_alter_operator_kind(*this);
    case Keyword::SEQUENCE: return parse_alter_sequence();
    default: return parse_alter_statistics();
  }
}

}  // namespace qsql
