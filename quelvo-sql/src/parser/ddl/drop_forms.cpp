// The DROP forms whose kinds build statements of their own: routines,
// policies, connectors, domains, secrets, triggers, extensions and operators.

#include "ast/ast_statements.h"
#include "ast/extension.h"
#include "ast/function_def.h"
#include "ast/operator_def.h"
#include "ast/policy.h"
#include "ast/trigger.h"
#include "parser/common/common.h"
#include "parser/ddl/ddl.h"
#include "parser/ddl/drop_forms.h"
#include "parser/expressions/expressions.h"

namespace qsql {

namespace {

// Parses what follows the kind word in the DROP forms that have their own nodes. Each form reads
// an optional IF EXISTS, then its name or names, then the clauses particular to it, and stops at
// the first token it has no use for. Missing mandatory parts return an error through TRY, while
// optional ones leave their field unset. Routine drops share one reader and copy its result into
// three node types, and operator families and classes share a template.
bool parse_if_exists(Parser& p) { return p.parse_keywords({Keyword::IF, Keyword::EXISTS}); }

// [IF EXISTS] routine [, routine ...] [RESTRICT | CASCADE] of FUNCTION,
// ROUTINE and PROCEDURE.
struct RoutineDrop {
  // True only if both words were written.
  bool if_exists = false;
  std::vector<FunctionDesc> routines;
  // Empty when neither word was written, which keeps an unwritten behaviour distinct from an
  // explicit RESTRICT.
  std::optional<DropBehavior> behavior;
};

// Reads the part that the three routine kinds have in common, so a change here affects all of
// them. For IF EXISTS f, g CASCADE it yields if_exists true, two routines and the Cascade
// behaviour.
Result<RoutineDrop> parse_routine_drop(Parser& p) {
  RoutineDrop drop;
  drop.if_exists = parse_if_exists(p);
  drop.routines =
      TRY(p.parse_comma_separated(parse_function_desc, p.options().trailing_commas));
  drop.behavior = parse_drop_behavior(p);
  return drop;
}

// The last false refuses wildcards in the names. Whether a comma may end the list depends on the
// parser's trailing_commas option.
Result<std::vector<ObjectName>> parse_object_names(Parser& p) {
  return p.parse_comma_separated([](Parser& q) { return parse_object_name(q, false, false); },
                                 p.options().trailing_commas);
}

// RESTRICT or CASCADE as the trigger and extension forms keep it.
std::optional<ReferentialAction> parse_referential_drop_behavior(Parser& p) {
  const std::optional<DropBehavior> behavior = parse_drop_behavior(p);
  if (!behavior) return std::nullopt;
  // Anything other than Restrict becomes Cascade, so a further DropBehavior value would need its
  // own branch here.
  return *behavior == DropBehavior::Restrict ? ReferentialAction::Restrict
                                             : ReferentialAction::Cascade;
}

// name [, name ...] USING method [RESTRICT | CASCADE] of the operator family
// and class forms.
template <class Drop>
Result<Drop> parse_drop_operator_group(Parser& p) {
  // Works for a node type that has if_exists, names, using_ and drop_behavior. For a, b USING m
  // CASCADE, names holds a and b, using_ holds m, and the behaviour applies to the whole list.
  Drop drop;
  drop.if_exists = parse_if_exists(p);
  drop.names = TRY(parse_object_names(p));
  // USING is mandatory and comes once, after the last name, so a list without it is an error.
  TRY(p.expect_keyword(Keyword::USING));
  drop.using_ = TRY(parse_identifier(p));
  drop.drop_behavior = parse_drop_behavior(p);
  return drop;
}

}  // namespace

Result<DropFunction> parse_drop_function(Parser& p) {
  TRY_ASSIGN(RoutineDrop drop, parse_routine_drop(p));
  // The fields are filled by position, so their order in the node must stay flag, routines,
  // behaviour. The same holds for the routine and procedure nodes below.
  return DropFunction{drop.if_exists, std::move(drop.routines), drop.behavior};
}

Result<Statement> parse_drop_routine(Parser& p) {
  TRY_ASSIGN(RoutineDrop drop, parse_routine_drop(p));
  return Statement{Box<DropRoutine>(
      DropRoutine{drop.if_exists, std::move(drop.routines), drop.behavior})};
}

Result<Statement> parse_drop_procedure(Parser& p) {
  TRY_ASSIGN(RoutineDrop drop, parse_routine_drop(p));
  return Statement{Box<DropProcedure>(
      DropProcedure{drop.if_exists, std::move(drop.routines), drop.behavior})};
}

Result<DropPolicy> parse_drop_policy(Parser& p) {
  DropPolicy drop;
  drop.if_exists = parse_if_exists(p);
  drop.name = TRY(parse_identifier(p));
  // Required here, unlike in the trigger form: a policy drop without its table fails.
  TRY(p.expect_keyword_is(Keyword::ON));
  drop.table_name = TRY(parse_object_name(p, false, false));
  drop.drop_behavior = parse_drop_behavior(p);
  return drop;
}

// Takes a single plain identifier and no behaviour word, so a CASCADE after the name stays unread
// for the caller.
Result<Statement> parse_drop_connector(Parser& p) {
  DropConnector drop;
  drop.if_exists = parse_if_exists(p);
  drop.name = TRY(parse_identifier(p));
  return Statement{Box<DropConnector>(std::move(drop))};
}

Result<DropDomain> parse_drop_domain(Parser& p) {
  DropDomain drop;
  drop.if_exists = parse_if_exists(p);
  drop.name = TRY(parse_object_name(p, false, false));
  drop.drop_behavior = parse_drop_behavior(p);
  return drop;
}

Result<Statement> parse_drop_secret(Parser& p, bool temporary) {
  DropSecret drop;
  drop.if_exists = parse_if_exists(p);
  // Assigned only when the word was read; otherwise the field keeps its default.
  if (temporary) drop.temporary = true;
  drop.name = TRY(parse_identifier(p));
  // A FROM without its storage name is refused: dropped, the word would
  // vanish from the rewritten statement.
  if (p.parse_keyword(Keyword::FROM)) drop.storage_specifier = TRY(parse_identifier(p));
  return Statement{Box<DropSecret>(std::move(drop))};
}

Result<DropTrigger> parse_drop_trigger(Parser& p) {
  DropTrigger drop;
  drop.if_exists = parse_if_exists(p);
  drop.trigger_name = TRY(parse_object_name(p, false, false));
  // The table is optional, but a name must follow once ON has been read. The behaviour word is
  // looked for after it, as in tr ON t CASCADE.
  if (p.parse_keyword(Keyword::ON)) drop.table_name = TRY(parse_object_name(p, false, false));
  drop.option = parse_referential_drop_behavior(p);
  return drop;
}

Result<DropExtension> parse_drop_extension(Parser& p) {
  DropExtension drop;
  drop.if_exists = parse_if_exists(p);
  // Extension names are single identifiers, not dotted object names, so this list does not go
  // through parse_object_names.
  drop.names = TRY(p.parse_comma_separated(parse_identifier, p.options().trailing_commas));
  drop.cascade_or_restrict = parse_referential_drop_behavior(p);
  return drop;
}

Result<DropOperator> parse_drop_operator(Parser& p) {
  DropOperator drop;
  drop.if_exists = parse_if_exists(p);
  // Each entry carries its own pair of operand types, and one behaviour word may follow the whole
  // list.
  drop.operators = TRY(p.parse_comma_separated(parse_operator_signature, p.options().trailing_commas));
  drop.drop_behavior = parse_drop_behavior(p);
  return drop;
}

Result<DropOperatorFamily> parse_drop_operator_family(Parser& p) {
  return parse_drop_operator_group<DropOperatorFamily>(p);
}

Result<DropOperatorClass> parse_drop_operator_class(Parser& p) {
  return parse_drop_operator_group<DropOperatorClass>(p);
}

// For -(NONE, int) left_type stays unset and right_type is int, while for -(int, int) both are
// set. The parentheses and the comma are required even for a prefix operator.
Result<DropOperatorSignature> parse_operator_signature(Parser& p) {
  DropOperatorSignature signature;
  signature.name = parse_operator_name(p);
  TRY(p.expect_token(TokenKind::LParen));
  // NONE is recognised on the left only; the right operand is handed straight to the data type
  // parser.
  if (!p.parse_keyword(Keyword::NONE)) signature.left_type = TRY(parse_data_type(p));
  TRY(p.expect_token(TokenKind::Comma));
  signature.right_type = TRY(parse_data_type(p));
  TRY(p.expect_token(TokenKind::RParen));
  return signature;
}

}  // namespace qsql
