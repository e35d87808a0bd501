// SET in all its forms, RESET and USE.

#include "ast/ast_statements.h"
#include "dialect/string_backslashes.h"
#include "parser/common/common.h"
#include "parser/common/keyword_phrases.h"
#include "parser/common/name_building.h"
#include "parser/dml/dml.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"
#include "parser/utility/utility.h"

namespace qsql {

namespace {

// Each scope is a single keyword. parse_set depends on that when it steps back over the scope by
// exactly one token.
constexpr std::array kScopeWords{
    phrase(ContextModifier::Global, Keyword::GLOBAL),
    phrase(ContextModifier::Local, Keyword::LOCAL),
    phrase(ContextModifier::Session, Keyword::SESSION),
};

std::optional<ContextModifier> parse_scope_word(Parser& p) {
  return parse_keyword_phrase(p, kScopeWords);
}

// Wraps one of the forms of SET in a Set node, so that the parsers below build only their own
// form.
template <class Form>
Statement set_statement(Form form) {
  Set set;
  set.kind = std::move(form);
  return Statement{Box<Set>(std::move(set))};
}

Statement single_assignment(std::optional<ContextModifier> scope, bool hivevar, ObjectName variable,
                            std::vector<Expr> values) {
  Set::SingleAssignment assignment;
  assignment.scope = scope;
  assignment.hivevar = hivevar;
  assignment.variable = std::move(variable);
  assignment.values = std::move(values);
  return set_statement(std::move(assignment));
}

bool parse_assignment_operator(Parser& p) {
  return p.consume_token(TokenKind::Eq) || p.parse_keyword(Keyword::TO);
}

// One assignment is the single form; more are the MySQL list form.
Statement set_assignments(std::vector<SetAssignment> assignments, bool hivevar) {
  // The count decides the form: SET a = 1 becomes a SingleAssignment with one value, and SET a =
  // 1, b = 2 becomes MultipleAssignments.
  if (assignments.size() > 1) {
    return set_statement(Set::MultipleAssignments{std::move(assignments)});
  }
  // The list must hold at least one assignment, because front() on an empty vector is undefined.
  SetAssignment& only = assignments.front();
  std::vector<Expr> values;
  values.push_back(std::move(only.value));
  // The scope comes from the assignment itself, since parse_set steps back and lets the list
  // reader take the scope word.
  return single_assignment(only.scope, hivevar, std::move(only.name), std::move(values));
}

}  // namespace

// Where SET takes a list of assignments, a comma after a value starts the next
// assignment: a second value, rendered after that comma, would read back as one
// (SET a = 0, a == b), so the variable takes a single value there.
Result<std::vector<Expr>> parse_set_values(Parser& p, bool parenthesized) {
  if (parenthesized) TRY(p.expect_token(TokenKind::LParen));
  // With this set, the loop ends after one value and leaves the comma unread. Otherwise SET a = 1,
  // 2 collects two values for a.
  const bool single_value = p.dialect().supports_comma_separated_set_assignments();
  std::vector<Expr> values;
  do {
    TRY_ASSIGN(std::optional<Expr> subquery, try_parse_subquery_expr(p));
    if (subquery) {
      values.push_back(std::move(*subquery));
      // In a do-while loop, continue jumps to the condition, so the comma after a subquery is
      // still checked.
      continue;
    }
    Result<Expr> value = parse_expr(p);
    if (!value.ok()) {
      // An error that ends the parse is passed on unchanged. Any other is replaced by a plain
      // "variable value" message placed one token back, with index 0 kept at 0.
      if (value.error().ends_the_parse()) return std::move(value).error();
      return p.expected_at("variable value", p.index() == 0 ? 0 : p.index() - 1);
    }
    values.push_back(std::move(value).value());
  } while (!single_value && p.consume_token(TokenKind::Comma));
  if (parenthesized) TRY(p.expect_token(TokenKind::RParen));
  return values;
}

Result<std::optional<std::vector<SetAssignment>>> parse_set_assignments(Parser& p) {
  // A failed attempt gives an empty optional instead of an error, which lets parse_set go on to
  // the single form.
  return p.maybe_parse([](Parser& p) -> Result<std::vector<SetAssignment>> {
    return p.parse_comma_separated(
        [](Parser& q) -> Result<SetAssignment> {
          SetAssignment assignment;
          // The scope is read for each assignment, so SET GLOBAL a = 1, SESSION b = 2 keeps a
          // different one on each.
          assignment.scope = parse_scope_word(q);
          assignment.name = TRY(parse_object_name(q, false, false));
          if (!parse_assignment_operator(q)) {
            return q.expected("assignment operator", q.peek_token_ref());
          }
          assignment.value = TRY(parse_expr(q));
          return assignment;
        },
        p.options().trailing_commas);
  });
}

Result<Statement> parse_set(Parser& p) {
  bool hivevar = false;
  std::optional<ContextModifier> scope;
  // HIVEVAR: and a scope word exclude each other: when the prefix is read, the scope stays empty.
  if (p.parse_keyword(Keyword::HIVEVAR)) {
    TRY(p.expect_token(TokenKind::Colon));
    hivevar = true;
  } else {
    scope = parse_scope_word(p);
  }
  // CONSTRAINTS is special only without a scope. After a word such as LOCAL it is left to the
  // branches below.
  if (!scope && p.parse_keyword(Keyword::CONSTRAINTS)) return parse_set_constraints(p);
  // This is an attempt because role can also be a variable: in SET role = x no identifier follows
  // ROLE, so the attempt gives nothing and the words are read again as an assignment.
  TRY_ASSIGN(std::optional<Statement> role, p.maybe_parse([scope](Parser& p) -> Result<Statement> {
               TRY(p.expect_keyword_is(Keyword::ROLE));
               Set::SetRole set_role;
               set_role.context_modifier = scope;
               // SET ROLE NONE is kept as a missing role name.
               if (!p.parse_keyword(Keyword::NONE)) set_role.role_name = TRY(parse_identifier(p));
               return set_statement(std::move(set_role));
             }));
  if (role) return std::move(*role);
  if (p.parse_keywords({Keyword::TIME, Keyword::ZONE}) || p.parse_keyword(Keyword::TIMEZONE)) {
    return parse_set_time_zone(p, scope, hivevar);
  }
  if (p.dialect().supports_set_names() && p.parse_keyword(Keyword::NAMES)) return parse_set_names(p);
  if (p.parse_keyword(Keyword::CHARACTERISTICS)) return parse_set_session_characteristics(p, scope);
  if (p.parse_keyword(Keyword::TRANSACTION)) return parse_set_transaction(p);
  if (p.parse_keyword(Keyword::AUTHORIZATION)) return parse_set_session_authorization(p, scope);
  if (p.dialect().supports_comma_separated_set_assignments()) {
    // The scope word is given back because parse_set_assignments reads it as part of the first
    // assignment.
    if (scope) p.prev_token();
    TRY_ASSIGN(std::optional<std::vector<SetAssignment>> assignments, parse_set_assignments(p));
    if (assignments) return set_assignments(std::move(*assignments), hivevar);
    // The list could not be read, so the scope word is skipped again. Without this step it would
    // be taken as the variable name below.
    if (scope) p.next_token();
  }
  // This last form serves dialects without assignment lists, and those with them when the list
  // attempt gave nothing.
  TRY_ASSIGN(ObjectName variable, parse_object_name(p, false, false));
  if (!parse_assignment_operator(p)) {
    return p.expected("equals sign or TO", p.peek_token_ref());
  }
  TRY_ASSIGN(std::vector<Expr> values, parse_set_values(p, false));
  return single_assignment(scope, hivevar, std::move(variable), std::move(values));
}

Result<Statement> parse_set_constraints(Parser& p) {
  Set::SetConstraints constraints;
  // ALL leaves the list empty, so an empty list stands for every constraint.
  if (!p.parse_keyword(Keyword::ALL)) {
    constraints.constraints = TRY(p.parse_comma_separated(
        [](Parser& p) { return parse_object_name(p, false, false); }, p.options().trailing_commas));
  }
  if (p.parse_keyword(Keyword::DEFERRED)) {
    constraints.deferred = true;
  } else if (!p.parse_keyword(Keyword::IMMEDIATE)) {
    return p.expected("DEFERRED or IMMEDIATE", p.peek_token_ref());
  }
  return set_statement(std::move(constraints));
}

// The variable of SET TIME ZONE = value is spelled TIMEZONE whatever was written.
Result<Statement> parse_set_time_zone(Parser& p, std::optional<ContextModifier> scope, bool hivevar) {
  // The operator tells the two forms apart: SET TIME ZONE = 'UTC' is an ordinary assignment, while
  // SET TIME ZONE 'UTC' gets a node of its own.
  if (parse_assignment_operator(p)) {
    TRY_ASSIGN(std::vector<Expr> values, parse_set_values(p, false));
    ObjectName variable;
    variable.parts.push_back(ObjectNamePart{Ident{"TIMEZONE", std::nullopt, Span{}}});
    return single_assignment(scope, hivevar, std::move(variable), std::move(values));
  }
  Set::SetTimeZone time_zone;
  // A missing scope compares unequal to Local, so the flag is then false.
  time_zone.local = scope == ContextModifier::Local;
  time_zone.value = TRY(parse_expr(p));
  return set_statement(std::move(time_zone));
}

Result<Statement> parse_set_names(Parser& p) {
  if (p.parse_keyword(Keyword::DEFAULT)) return set_statement(Set::SetNamesDefault{});
  Set::SetNames names;
  names.charset_name = TRY(parse_identifier(p));
  if (p.parse_one_of_keywords({Keyword::COLLATE})) {
    // Kept as written, so that a quoted collation is written back quoted.
    const Token& collation = p.peek_token_ref().token;
    // This call checks that a string literal stands here and moves past it. Its result is dropped,
    // because the name is taken from the token referenced above.
    TRY(parse_literal_string(p));
    names.collation_name = token_as_read(collation, string_backslashes_of(p.dialect()));
  }
  return set_statement(std::move(names));
}

Result<Statement> parse_set_session_characteristics(Parser& p, std::optional<ContextModifier> scope) {
  // SESSION is the one scope accepted, so a missing scope and SET LOCAL CHARACTERISTICS are both
  // refused.
  if (scope != ContextModifier::Session) {
    return p.expected("SESSION before CHARACTERISTICS", p.peek_token_ref());
  }
  TRY(p.expect_keyword_is(Keyword::AS));
  TRY(p.expect_keyword_is(Keyword::TRANSACTION));
  Set::SetTransaction transaction;
  transaction.modes = TRY(parse_transaction_modes(p));
  // At least one mode must follow, since the phrase says nothing without it.
  if (transaction.modes.empty()) return p.expected("a transaction mode", p.peek_token_ref());
  // This flag marks the session form, as parse_set_transaction builds the same node without
  // setting it.
  transaction.session = true;
  return set_statement(std::move(transaction));
}

Result<Statement> parse_set_transaction(Parser& p) {
  Set::SetTransaction transaction;
  // SNAPSHOT takes a single value in place of the modes, so the two are never filled together.
  if (p.parse_keyword(Keyword::SNAPSHOT)) {
    transaction.snapshot = TRY(parse_value(p));
  } else {
    transaction.modes = TRY(parse_transaction_modes(p));
  }
  return set_statement(std::move(transaction));
}

Result<Statement> parse_set_session_authorization(Parser& p, std::optional<ContextModifier> scope) {
  if (!scope) {
    // Stepping back makes the error point at AUTHORIZATION instead of the token after it.
    p.prev_token();
    return p.expected("SESSION, LOCAL, or other scope modifier before AUTHORIZATION",
                    p.peek_token_ref());
  }
  SetSessionAuthorizationParam param;
  param.scope = *scope;
  // DEFAULT leaves the kind without an identifier, which sets it apart from a named user.
  if (!p.parse_keyword(Keyword::DEFAULT)) param.kind.kind = TRY(parse_identifier(p));
  return set_statement(std::move(param));
}

Result<ResetStatement> parse_reset(Parser& p) {
  // ALL is tested before a name is read, or it could be taken for a parameter called ALL.
  if (p.parse_keyword(Keyword::ALL)) return ResetStatement{Reset{Reset::ALL{}}};
  TRY_ASSIGN(ObjectName name, parse_object_name(p, false, false));
  return ResetStatement{Reset{Reset::ConfigurationParameter{std::move(name)}}};
}

Result<Statement> parse_use(Parser& p) {
  TRY_ASSIGN(ObjectName name, parse_object_name(p, false, false));
  return Statement{Box<Use>(Use{Use::Object{std::move(name)}})};
}

}  // namespace qsql
