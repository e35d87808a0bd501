// ALTER: the object word chooses the parser of the rest; ALTER INDEX, which
// knows only RENAME TO, is read here.

#include "ast/alter_function.h"
#include "ast/ast_statements.h"
#include "ast/operator_def.h"
#include "ast/policy.h"
#include "ast/schema_ddl.h"
#include "ast/stmt_user.h"
#include "parser/common/common.h"
#include "parser/ddl/ddl.h"
#include "parser/parser.h"
#include "parser/payload_statement.h"

namespace qsql {

namespace {

// The words accepted after ALTER. Each needs a case in the switch of parse_alter, except
// STATISTICS, which the default branch serves: a word added here without a case would be parsed as
// ALTER STATISTICS.
constexpr Keyword kAlterObjectWords[] = {
    Keyword::VIEW,    Keyword::TYPE,      Keyword::COLLATION, Keyword::TABLE,
    Keyword::INDEX,   Keyword::FUNCTION,  Keyword::AGGREGATE, Keyword::ROUTINE,
    Keyword::DEFAULT, Keyword::GROUP,     Keyword::ROLE,      Keyword::POLICY,
    Keyword::CONNECTOR, Keyword::ICEBERG, Keyword::SCHEMA,    Keyword::USER,
    Keyword::OPERATOR, Keyword::SEQUENCE, Keyword::STATISTICS};

// Both names are object names, so the new one may be dotted as well. RENAME and TO are tested one
// by one so that each gets its own message when missing.
Result<Statement> parse_alter_index(Parser& p) {
  TRY_ASSIGN(ObjectName name, parse_object_name(p, false, false));
  if (!p.parse_keyword(Keyword::RENAME)) {
    return p.expected("RENAME after ALTER INDEX", p.peek_token_ref());
  }
  if (!p.parse_keyword(Keyword::TO)) return p.expected("TO after RENAME", p.peek_token_ref());
  TRY_ASSIGN(ObjectName new_name, parse_object_name(p, false, false));
  AlterIndex alter{std::move(name),
                              AlterIndexOperation{AlterIndexOperation::RenameIndex{std::move(new_name)}}};
  return Statement{Box<AlterIndex>(std::move(alter))};
}

// FAMILY and CLASS are tested first because they choose another statement; with neither, nothing
// has been consumed and parse_alter_operator starts at the operator itself. The three parsers
// return their own types, which payload_statement turns into a Statement.
Result<Statement> parse_alter_operator_kind(Parser& p) {
  if (p.parse_keyword(Keyword::FAMILY)) return payload_statement(parse_alter_operator_family(p));
  if (p.parse_keyword(Keyword::CLASS)) return payload_statement(parse_alter_operator_class(p));
  return payload_statement(parse_alter_operator(p));
}

}  // namespace

// ALTER is already behind the parser here, and expect_one_of_keywords consumes the object word, so
// most of the parsers called below begin at what follows it.
Result<Statement> parse_alter(Parser& p) {
  TRY_ASSIGN(Keyword object, p.expect_one_of_keywords(kAlterObjectWords));
  switch (object) {
    case Keyword::VIEW: return parse_alter_view(p);
    case Keyword::TYPE: return parse_alter_type(p);
    case Keyword::COLLATION: return payload_statement(parse_alter_collation(p));
    case Keyword::TABLE: return parse_alter_table(p, false);
    case Keyword::INDEX: return parse_alter_index(p);
    case Keyword::FUNCTION: return parse_alter_function(p, AlterFunctionKind::Function);
    case Keyword::AGGREGATE: return parse_alter_function(p, AlterFunctionKind::Aggregate);
    case Keyword::ROUTINE: return parse_alter_function(p, AlterFunctionKind::Routine);
    // DEFAULT is only half of the wording; the called parser requires PRIVILEGES next.
    case Keyword::DEFAULT: return parse_alter_default_privileges(p);
    case Keyword::GROUP:
    // GROUP is handled just as ROLE, and the word used is not passed on.
    case Keyword::ROLE: return parse_alter_role(p);
    case Keyword::POLICY: return payload_statement(parse_alter_policy(p));
    case Keyword::CONNECTOR: return parse_alter_connector(p);
    case Keyword::ICEBERG:
      // ICEBERG only qualifies TABLE, which must follow; the flag then marks the table for the
      // shared parser.
      TRY(p.expect_keyword(Keyword::TABLE));
      return parse_alter_table(p, true);
    case Keyword::SCHEMA:
      // The schema parser reads the statement from ALTER on.
      p.prev_token();
      // The first step back undoes SCHEMA, this one ALTER; with only one the schema parser would
      // start in the wrong place.
      p.prev_token();
      return parse_alter_schema(p);
    case Keyword::USER: return payload_statement(parse_alter_user(p));
    case Keyword::OPERATOR: return parse_alter_operator_kind(p);
    case Keyword::SEQUENCE: return parse_alter_sequence(p);
    // Reached by STATISTICS alone, the one listed word without a case.
    default: return parse_alter_statistics(p);
  }
}

}  // namespace qsql
