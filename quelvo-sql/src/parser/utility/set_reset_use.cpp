// SET in all its forms, RESET and USE.

#include "ast/statement.h"
#include "dialect/string_backslashes.h"
#include "parser/common/keyword_phrases.h"
#include "parser/common/name_building.h"
#include "parser/parser.h"

namespace qsql {

namespace {

constexpr std::array kScopeWords{
    phrase(ContextModifier::Global, Keyword::GLOBAL),
    phrase(ContextModifier::Local, Keyword::LOCAL),
    phrase(ContextModifier::Session, Keyword::SESSION),
};

std::optional<ContextModifier> parse_scope_word(Parser& p) {
  return parse_keyword_phrase(p, kScopeWords);
}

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
  if (assignments.size() > 1) {
    return set_statement(Set::MultipleAssignments{std::move(assignments)});
  }
  SetAssignment& only = assignments.front();
  std::vector<Expr> values;
  values.push_back(std::move(only.value));
  return single_assignment(only.scope, hivevar, std::move(only.name), std::move(values));
}

}  // namespace

// Where SET takes a list of assignments, a comma after a value starts the next
// assignment: a second value, rendered after that comma, would read back as one
// (SET a = 0, a == b), so the variable takes a single value there.
Result<std::vector<Expr>> Parser::parse_set_values(bool parenthesized) {
  if (parenthesized) TRY(expect_token(TokenKind::LParen));
  const bool single_value = dialect_.supports_comma_separated_set_assignments();
  std::vector<Expr> values;
  do {
    TRY_ASSIGN(std::optional<Expr> subquery, try_parse_subquery_expr());
    if (subquery) {
      values.push_back(std::move(*subquery));
      continue;
    }
    Result<Expr> value = parse_expr();
    if (!value.ok()) {
      if (value.error().is_recursion_limit_exceeded()) return std::move(value).error();
      return expected_at("variable value", index_ == 0 ? 0 : index_ - 1);
    }
    values.push_back(std::move(value).value());
  } while (!single_value && consume_token(TokenKind::Comma));
  if (parenthesized) TRY(expect_token(TokenKind::RParen));
  return values;
}

Result<std::optional<std::vector<SetAssignment>>> Parser::parse_set_assignments() {
  return maybe_parse([](Parser& p) -> Result<std::vector<SetAssignment>> {
    return p.parse_comma_separated(
        [](Parser& q) -> Result<SetAssignment> {
          SetAssignment assignment;
          assignment.scope = parse_scope_word(q);
          assignment.name = TRY(q.parse_object_name(false, false));
          if (!parse_assignment_operator(q)) {
            return q.expected("assignment operator", q.peek_token_ref());
          }
          assignment.value = TRY(q.parse_expr());
          return assignment;
        },
        p.options().trailing_commas);
  });
}

Result<Statement> Parser::parse_set() {
  bool hivevar = false;
  std::optional<ContextModifier> scope;
  if (parse_keyword(Keyword::HIVEVAR)) {
    TRY(expect_token(TokenKind::Colon));
    hivevar = true;
  } else {
    scope = parse_scope_word(*this);
  }
  if (!scope && parse_keyword(Keyword::CONSTRAINTS)) return parse_set_constraints();
  TRY_ASSIGN(std::optional<Statement> role, maybe_parse([scope](Parser& p) -> Result<Statement> {
               TRY(p.expect_keyword_is(Keyword::ROLE));
               Set::SetRole set_role;
               set_role.context_modifier = scope;
               if (!p.parse_keyword(Keyword::NONE)) set_role.role_name = TRY(p.parse_identifier());
               return set_statement(std::move(set_role));
             }));
  if (role) return std::move(*role);
  if (parse_keywords({Keyword::TIME, Keyword::ZONE}) || parse_keyword(Keyword::TIMEZONE)) {
    return parse_set_time_zone(scope, hivevar);
  }
  if (dialect_.supports_set_names() && parse_keyword(Keyword::NAMES)) return parse_set_names();
  if (parse_keyword(Keyword::CHARACTERISTICS)) return parse_set_session_characteristics(scope);
  if (parse_keyword(Keyword::TRANSACTION)) return parse_set_transaction();
  if (parse_keyword(Keyword::AUTHORIZATION)) return parse_set_session_authorization(scope);
  if (dialect_.supports_comma_separated_set_assignments()) {
    if (scope) prev_token();
    TRY_ASSIGN(std::optional<std::vector<SetAssignment>> assignments, parse_set_assignments());
    if (assignments) return set_assignments(std::move(*assignments), hivevar);
    if (scope) next_token();
  }
  TRY_ASSIGN(ObjectName variable, parse_object_name(false, false));
  if (!parse_assignment_operator(*this)) {
    return expected("equals sign or TO", peek_token_ref());
  }
  TRY_ASSIGN(std::vector<Expr> values, parse_set_values(false));
  return single_assignment(scope, hivevar, std::move(variable), std::move(values));
}

Result<Statement> Parser::parse_set_constraints() {
  Set::SetConstraints constraints;
  if (!parse_keyword(Keyword::ALL)) {
    constraints.constraints = TRY(parse_comma_separated(
        [](Parser& p) { return p.parse_object_name(false, false); }, options_.trailing_commas));
  }
  if (parse_keyword(Keyword::DEFERRED)) {
    constraints.deferred = true;
  } else if (!parse_keyword(Keyword::IMMEDIATE)) {
    return expected("DEFERRED or IMMEDIATE", peek_token_ref());
  }
  return set_statement(std::move(constraints));
}

// The variable of SET TIME ZONE = value is spelled TIMEZONE whatever was written.
Result<Statement> Parser::parse_set_time_zone(std::optional<ContextModifier> scope, bool hivevar) {
  if (parse_assignment_operator(*this)) {
    TRY_ASSIGN(std::vector<Expr> values, parse_set_values(false));
    ObjectName variable;
    variable.parts.push_back(ObjectNamePart{Ident{"TIMEZONE", std::nullopt, Span{}}});
    return single_assignment(scope, hivevar, std::move(variable), std::move(values));
  }
  Set::SetTimeZone time_zone;
  time_zone.local = scope == ContextModifier::Local;
  time_zone.value = TRY(parse_expr());
  return set_statement(std::move(time_zone));
}

Result<Statement> Parser::parse_set_names() {
  if (parse_keyword(Keyword::DEFAULT)) return set_statement(Set::SetNamesDefault{});
  Set::SetNames names;
  names.charset_name = TRY(parse_identifier());
  if (parse_one_of_keywords({Keyword::COLLATE})) {
    // Kept as written, so that a quoted collation is written back quoted.
    const Token& collation = peek_token_ref().token;
    TRY(parse_literal_string());
    names.collation_name = token_as_read(collation, string_backslashes_of(dialect_));
  }
  return set_statement(std::move(names));
}

Result<Statement> Parser::parse_set_session_characteristics(std::optional<ContextModifier> scope) {
  if (scope != ContextModifier::Session) {
    return expected("SESSION before CHARACTERISTICS", peek_token_ref());
  }
  TRY(expect_keyword_is(Keyword::AS));
  TRY(expect_keyword_is(Keyword::TRANSACTION));
  Set::SetTransaction transaction;
  transaction.modes = TRY(parse_transaction_modes());
  if (transaction.modes.empty()) return expected("a transaction mode", peek_token_ref());
  transaction.session = true;
  return set_statement(std::move(transaction));
}

Result<Statement> Parser::parse_set_transaction() {
  Set::SetTransaction transaction;
  if (parse_keyword(Keyword::SNAPSHOT)) {
    transaction.snapshot = TRY(parse_value());
  } else {
    transaction.modes = TRY(parse_transaction_modes());
  }
  return set_statement(std::move(transaction));
}

Result<Statement> Parser::parse_set_session_authorization(std::optional<ContextModifier> scope) {
  if (!scope) {
    prev_token();
    return expected("SESSION, LOCAL, or other scope modifier before AUTHORIZATION",
                    peek_token_ref());
  }
  SetSessionAuthorizationParam param;
  param.scope = *scope;
  if (!parse_keyword(Keyword::DEFAULT)) param.kind.kind = TRY(parse_identifier());
  return set_statement(std::move(param));
}

Result<ResetStatement> Parser::parse_reset() {
  if (parse_keyword(Keyword::ALL)) return ResetStatement{Reset{Reset::ALL{}}};
  TRY_ASSIGN(ObjectName name, parse_object_name(false, false));
  return ResetStatement{Reset{Reset::ConfigurationParameter{std::move(name)}}};
}

Result<Statement> Parser::parse_use() {
  TRY_ASSIGN(ObjectName name, parse_object_name(false, false));
  return Statement{Box<Use>(Use{Use::Object{std::move(name)}})};
}

}  // namespace qsql
