// ALTER FUNCTION, ALTER AGGREGATE and ALTER ROUTINE: the target, then a
// rename, owner or schema change, an extension dependency, or (FUNCTION only)
// a list of attribute changes.

#include "ast/alter_function.h"
#include "ast/ast_statements.h"
#include "ast/function_def.h"
#include "ast/roles.h"
#include "parser/common/common.h"
#include "parser/ddl/ddl.h"
#include "parser/ddl/function_set_param.h"
#include "parser/parser.h"

namespace qsql {

namespace {

using Action = AlterFunctionAction;
using FunctionOperation = AlterFunctionOperation;

// name ( * | [ argument, ... ] [ ORDER BY argument, ... ] ) of ALTER AGGREGATE.
Result<void> parse_aggregate_target(Parser& p, AlterFunction& alter) {
  // The parentheses are required for an aggregate, whereas parse_function_desc also accepts a bare
  // name.
  alter.function.name = TRY(parse_object_name(p, false, false));
  TRY(p.expect_token(TokenKind::LParen));
  std::vector<OperateFunctionArg> args;
  if (p.consume_token(TokenKind::Mul)) {
    TRY(p.expect_token(TokenKind::RParen));
    // "(*)" and "()" both leave an empty argument list, so this flag is what tells them apart.
    alter.aggregate_star = true;
    alter.function.args = std::move(args);
    return {};
  }
  const Token& next = p.peek_token_ref().token;
  // ORDER or ")" directly after the parenthesis means there are no direct arguments. For "(ORDER
  // BY integer)" the argument list stays empty and integer goes to the ordering list; for "(text
  // ORDER BY integer)" both are filled.
  if (!next.is_keyword(Keyword::ORDER) && next.kind != TokenKind::RParen) {
    args = TRY(parse_aggregate_signature(p));
  }
  if (p.parse_keywords({Keyword::ORDER, Keyword::BY})) {
    alter.aggregate_order_by = TRY(parse_aggregate_signature(p));
  }
  TRY(p.expect_token(TokenKind::RParen));
  // Set even when the list is empty, which records that parentheses were written.
  alter.function.args = std::move(args);
  return {};
}

// Tries the operations that functions, aggregates and routines share. An empty optional means that
// none follows and nothing was consumed, leaving the caller to go on or fail; an error means that
// an operation was recognised but its operand could not be read.
Result<std::optional<FunctionOperation>> parse_function_single_action(Parser& p) {
  using Found = std::optional<FunctionOperation>;
  if (p.parse_keywords({Keyword::RENAME, Keyword::TO})) {
    return Found(FunctionOperation{FunctionOperation::RenameTo{TRY(parse_identifier(p))}});
  }
  if (p.parse_keywords({Keyword::OWNER, Keyword::TO})) {
    return Found(FunctionOperation{FunctionOperation::OwnerTo{TRY(parse_owner(p))}});
  }
  // Has to be tried before the plain SET of parse_function_action, which takes whatever follows
  // SET as a parameter change.
  if (p.parse_keywords({Keyword::SET, Keyword::SCHEMA})) {
    return Found(FunctionOperation{FunctionOperation::SetSchema{TRY(parse_object_name(p, false, false))}});
  }
  return Found();
}

// DEPENDS, and NO if present, are consumed by parse_function_operation before the call; the flag
// carries the NO into the result.
Result<FunctionOperation> parse_depends_on_extension(Parser& p, bool no) {
  TRY(p.expect_keyword_is(Keyword::ON));
  TRY(p.expect_keyword_is(Keyword::EXTENSION));
  return FunctionOperation{FunctionOperation::DependsOnExtension{no, TRY(parse_object_name(p, false, false))}};
}

// Serves both SECURITY and EXTERNAL SECURITY. One of the two words must follow; no default is
// filled in.
Result<FunctionSecurity> parse_security(Parser& p) {
  if (p.parse_keyword(Keyword::DEFINER)) return FunctionSecurity::Definer;
  if (p.parse_keyword(Keyword::INVOKER)) return FunctionSecurity::Invoker;
  return p.expected("DEFINER or INVOKER", p.peek_token_ref());
}

Result<FunctionParallel> parse_parallel(Parser& p) {
  if (p.parse_keyword(Keyword::UNSAFE)) return FunctionParallel::Unsafe;
  if (p.parse_keyword(Keyword::RESTRICTED)) return FunctionParallel::Restricted;
  if (p.parse_keyword(Keyword::SAFE)) return FunctionParallel::Safe;
  return p.expected("one of UNSAFE | RESTRICTED | SAFE", p.peek_token_ref());
}

// The actions that are keywords alone.
std::optional<Action> parse_keyword_action(Parser& p) {
  if (p.parse_keywords({Keyword::CALLED, Keyword::ON, Keyword::NULL_, Keyword::INPUT})) {
    return Action{Action::CalledOnNull{FunctionCalledOnNull::CalledOnNullInput}};
  }
  if (p.parse_keywords(
          {Keyword::RETURNS, Keyword::NULL_, Keyword::ON, Keyword::NULL_, Keyword::INPUT})) {
    return Action{Action::CalledOnNull{FunctionCalledOnNull::ReturnsNullOnNullInput}};
  }
  // In PostgreSQL this means the same as RETURNS NULL ON NULL INPUT, but it has a value of its
  // own, so the two spellings stay distinct in the tree.
  if (p.parse_keyword(Keyword::STRICT)) return Action{Action::CalledOnNull{FunctionCalledOnNull::Strict}};
  if (p.parse_keyword(Keyword::IMMUTABLE)) return Action{Action::Behavior{FunctionBehavior::Immutable}};
  if (p.parse_keyword(Keyword::STABLE)) return Action{Action::Behavior{FunctionBehavior::Stable}};
  if (p.parse_keyword(Keyword::VOLATILE)) return Action{Action::Behavior{FunctionBehavior::Volatile}};
  return std::nullopt;
}

// One action, or none when the next words begin none.
Result<std::optional<Action>> parse_function_action(Parser& p) {
  using Found = std::optional<Action>;
  // Actions made of keywords alone are tried first. In the branches below, once the leading word
  // is consumed the action is settled: bad input after it is an error and not the end of the list.
  if (std::optional<Action> action = parse_keyword_action(p)) return action;
  // NOT begins no action other than NOT LEAKPROOF, so LEAKPROOF is demanded at once.
  if (p.parse_keyword(Keyword::NOT)) {
    TRY(p.expect_keyword_is(Keyword::LEAKPROOF));
    return Found(Action{Action::Leakproof{false}});
  }
  if (p.parse_keyword(Keyword::LEAKPROOF)) return Found(Action{Action::Leakproof{true}});
  if (p.parse_keyword(Keyword::EXTERNAL)) {
    TRY(p.expect_keyword_is(Keyword::SECURITY));
    // The flag keeps whether EXTERNAL was written; the plain SECURITY form passes false.
    return Found(Action{Action::Security{true, TRY(parse_security(p))}});
  }
  if (p.parse_keyword(Keyword::SECURITY)) return Found(Action{Action::Security{false, TRY(parse_security(p))}});
  if (p.parse_keyword(Keyword::PARALLEL)) return Found(Action{Action::Parallel{TRY(parse_parallel(p))}});
  if (p.parse_keyword(Keyword::COST)) return Found(Action{Action::Cost{TRY(parse_number(p))}});
  if (p.parse_keyword(Keyword::ROWS)) return Found(Action{Action::Rows{TRY(parse_number(p))}});
  if (p.parse_keyword(Keyword::SUPPORT)) {
    return Found(Action{Action::Support{TRY(parse_object_name(p, false, false))}});
  }
  if (p.parse_keyword(Keyword::SET)) return Found(Action{Action::Set{TRY(parse_function_set_param(p))}});
  if (p.parse_keyword(Keyword::RESET)) {
    // ALL is tested before the name, since parse_object_name accepts any word and would take it
    // for a parameter called ALL.
    if (p.parse_keyword(Keyword::ALL)) return Found(Action{Action::Reset{ResetConfig{ResetConfig::ALL{}}}});
    return Found(Action{Action::Reset{ResetConfig{TRY(parse_object_name(p, false, false))}}});
  }
  return Found();
}

// Collects actions with no separator until none begins. "IMMUTABLE STRICT COST 5" gives three
// entries in that order; repeated or conflicting actions are all kept, as nothing here compares
// them.
Result<FunctionOperation> parse_actions(Parser& p) {
  FunctionOperation::Actions actions;
  while (true) {
    TRY_ASSIGN(std::optional<Action> action, parse_function_action(p));
    if (!action) break;
    actions.actions.push_back(std::move(*action));
  }
  // An empty list is refused before RESTRICT is looked at, so RESTRICT alone is not a valid
  // operation.
  if (actions.actions.empty()) {
    return p.expected("at least one ALTER FUNCTION action", p.peek_token_ref());
  }
  // Read once, after the loop, so it can only close the list; an action written behind it is not
  // read here.
  actions.restrict = p.parse_keyword(Keyword::RESTRICT);
  return FunctionOperation{std::move(actions)};
}

// Called when no shared operation matched. NO and DEPENDS settle the extension form; anything else
// must be an attribute list, and parse_actions reports the failure when it is not.
Result<FunctionOperation> parse_function_operation(Parser& p) {
  if (p.parse_keyword(Keyword::NO)) {
    if (!p.parse_keyword(Keyword::DEPENDS)) return p.expected("DEPENDS after NO", p.peek_token_ref());
    return parse_depends_on_extension(p, true);
  }
  if (p.parse_keyword(Keyword::DEPENDS)) return parse_depends_on_extension(p, false);
  return parse_actions(p);
}

}  // namespace

Result<Statement> parse_alter_function(Parser& p, AlterFunctionKind kind) {
  AlterFunction alter;
  alter.kind = kind;
  // Aggregates have their own target syntax, with "*" and ORDER BY inside the parentheses; the
  // other two kinds share the ordinary function signature.
  if (kind == AlterFunctionKind::Aggregate) {
    TRY(parse_aggregate_target(p, alter));
  } else {
    alter.function = TRY(parse_function_desc(p));
  }
  TRY_ASSIGN(std::optional<FunctionOperation> single, parse_function_single_action(p));
  if (single) {
    alter.operation = std::move(*single);
  } else if (kind != AlterFunctionKind::Function) {
    // Aggregates and routines stop here; extension dependencies and attribute lists are looked for
    // only when the kind is Function.
    return p.expected("RENAME TO, OWNER TO, or SET SCHEMA", p.peek_token_ref());
  } else {
    alter.operation = TRY(parse_function_operation(p));
  }
  return Statement{Box<AlterFunction>(std::move(alter))};
}

}  // namespace qsql
