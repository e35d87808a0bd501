// DROP: the kind words choose the common form (kind, names, CASCADE /
// RESTRICT / PURGE, ON table) or a form of the kind's own.

#include <fmt/core.h>

#include "ast/ast_statements.h"
#include "ast/extension.h"
#include "ast/function_def.h"
#include "ast/operator_def.h"
#include "ast/policy.h"
#include "ast/trigger.h"
#include "parser/common/common.h"
#include "parser/common/keyword_phrases.h"
#include "parser/ddl/ddl.h"
#include "parser/ddl/drop_forms.h"
#include "parser/payload_statement.h"

namespace qsql {

namespace {

// Turns the text after DROP into one Statement. parse_drop first tries the kinds in this table,
// which share a single grammar and go to parse_common_drop. On a miss it reads one word from a
// second set and hands over to that kind's own parser, which starts right after the word. Forms
// that return a concrete node are wrapped by payload_statement, so both routes give the caller the
// same result type.
constexpr std::array kCommonKinds = {
    phrase(ObjectType::Table, Keyword::TABLE),
    phrase(ObjectType::Collation, Keyword::COLLATION),
    phrase(ObjectType::View, Keyword::VIEW),
    phrase(ObjectType::MaterializedView, Keyword::MATERIALIZED, Keyword::VIEW),
    phrase(ObjectType::Index, Keyword::INDEX),
    phrase(ObjectType::Role, Keyword::ROLE),
    phrase(ObjectType::Schema, Keyword::SCHEMA),
    phrase(ObjectType::Database, Keyword::DATABASE),
    phrase(ObjectType::Sequence, Keyword::SEQUENCE),
    phrase(ObjectType::Statistics, Keyword::STATISTICS),
    phrase(ObjectType::Stage, Keyword::STAGE),
    phrase(ObjectType::Type, Keyword::TYPE),
    phrase(ObjectType::User, Keyword::USER),
    phrase(ObjectType::Stream, Keyword::STREAM),
};

// Expects the kind words to be consumed already. The clauses are read in one fixed order, each at
// most once: DROP TABLE IF EXISTS a, b CASCADE PURGE sets if_exists, two names, cascade and purge,
// and leaves restrict false.
Result<Statement> parse_common_drop(Parser& p, ObjectType kind, bool temporary) {
  Drop drop;
  drop.object_type = kind;
  drop.temporary = temporary;
  drop.if_exists = p.parse_keywords({Keyword::IF, Keyword::EXISTS});
  drop.names = TRY(p.parse_comma_separated(
      [](Parser& q) { return parse_object_name(q, false, false); }, p.options().trailing_commas));
  // Taken before the behaviour words are read, so both errors below point at the first token after
  // the names and not past the words they complain about.
  const std::string after_names = to_string(p.peek_token_ref().span.start);
  drop.cascade = p.parse_keyword(Keyword::CASCADE);
  // Tried even after CASCADE was found, so that writing both is reported as a conflict and does
  // not leave RESTRICT behind as an unread token.
  drop.restrict = p.parse_keyword(Keyword::RESTRICT);
  drop.purge = p.parse_keyword(Keyword::PURGE);
  if (drop.cascade && drop.restrict) {
    return ParserError::syntax(
        fmt::format("Cannot specify both CASCADE and RESTRICT in DROP{}", after_names));
  }
  // Runs after the conflict check, so DROP ROLE r CASCADE RESTRICT gets the message about both
  // words, while DROP ROLE r PURGE gets this one.
  if (kind == ObjectType::Role && (drop.cascade || drop.restrict || drop.purge)) {
    return ParserError::syntax(
        fmt::format("Cannot specify CASCADE, RESTRICT, or PURGE in DROP ROLE{}", after_names));
  }
  // Optional for each common kind: DROP INDEX i ON t puts t in table. Once ON is read, a name must
  // follow or the whole parse fails.
  if (p.parse_keyword(Keyword::ON)) drop.table = TRY(parse_object_name(p, false, false));
  return Statement{Box<Drop>(std::move(drop))};
}

// OPERATOR is already consumed here. FAMILY and CLASS must be ruled out first, because the plain
// form expects an operator name next.
Result<Statement> parse_drop_operator_kind(Parser& p) {
  if (p.parse_keyword(Keyword::FAMILY)) return payload_statement(parse_drop_operator_family(p));
  if (p.parse_keyword(Keyword::CLASS)) return payload_statement(parse_drop_operator_class(p));
  return payload_statement(parse_drop_operator(p));
}

}  // namespace

Result<Statement> parse_drop(Parser& p) {
  const bool temporary = p.is_dialect(DialectTypeId::MySql) && p.parse_keyword(Keyword::TEMPORARY);
  if (std::optional<ObjectType> kind = parse_keyword_phrase(p, kCommonKinds)) {
    // MySQL's schema is its database.
    if (*kind == ObjectType::Schema && p.is_dialect(DialectTypeId::MySql)) kind = ObjectType::Database;
    return parse_common_drop(p, *kind, temporary);
  }
  // Reached only when no common kind matched, so the word after DROP must still be unread at this
  // point.
  const std::optional<Keyword> own = p.parse_one_of_keywords(
      {Keyword::FUNCTION, Keyword::ROUTINE, Keyword::POLICY, Keyword::CONNECTOR, Keyword::DOMAIN,
       Keyword::PROCEDURE, Keyword::SECRET, Keyword::TRIGGER, Keyword::EXTENSION,
       Keyword::OPERATOR});
  if (!own) {
    return p.expected(
        "COLLATION, CONNECTOR, DATABASE, EXTENSION, FUNCTION, INDEX, OPERATOR, POLICY, PROCEDURE, "
        "ROLE, SCHEMA, SECRET, SEQUENCE, STAGE, TABLE, TRIGGER, TYPE, VIEW, MATERIALIZED VIEW or "
        "USER after DROP",
        p.peek_token_ref());
  }
  switch (*own) {
    case Keyword::FUNCTION: return payload_statement(parse_drop_function(p));
    case Keyword::ROUTINE: return parse_drop_routine(p);
    case Keyword::POLICY: return payload_statement(parse_drop_policy(p));
    case Keyword::CONNECTOR: return parse_drop_connector(p);
    case Keyword::DOMAIN: return payload_statement(parse_drop_domain(p));
    case Keyword::PROCEDURE: return parse_drop_procedure(p);
    case Keyword::SECRET: return parse_drop_secret(p, temporary);
    case Keyword::TRIGGER: return payload_statement(parse_drop_trigger(p));
    case Keyword::EXTENSION: return payload_statement(parse_drop_extension(p));
    // Stands for OPERATOR, the one word of the list above without a case. A word added to that
    // list needs a case here, or it would be parsed as an operator drop.
    default: return parse_drop_operator_kind(p);
  }
}

}  // namespace qsql
