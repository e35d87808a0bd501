// The short procedural statements: RAISE, RAISERROR, THROW, PRINT, RETURN,
// WAITFOR and ASSERT.

#include "ast/ast_statements.h"
#include "ast/wait_for_type.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"
#include "parser/utility/utility.h"

namespace qsql {

namespace {

Result<std::optional<Expr>> maybe_expr(Parser& p) {
  // An empty optional means that no expression was read. The Result around it can still carry an
  // error, so callers unwrap it with TRY before they test the optional.
  return p.maybe_parse([](Parser& q) { return parse_expr(q); });
}

Result<RaisErrorOption> parse_raiserror_option(Parser& p) {
  TRY_ASSIGN(Keyword option,
             p.expect_one_of_keywords({Keyword::LOG, Keyword::NOWAIT, Keyword::SETERROR}));
  switch (option) {
    case Keyword::LOG: return RaisErrorOption::Log;
    case Keyword::NOWAIT: return RaisErrorOption::NoWait;
    // Only SETERROR can reach the default, since the call above accepts just three keywords.
    default: return RaisErrorOption::SetError;
  }
}

}  // namespace

Result<RaiseStatement> parse_raise(Parser& p) {
  TRY(p.expect_keyword_is(Keyword::RAISE));
  RaiseStatement raise;
  // Both words must be present for this form, RAISE USING MESSAGE = 'text'. Otherwise an optional
  // expression is tried, and a bare RAISE leaves the value unset.
  if (p.parse_keywords({Keyword::USING, Keyword::MESSAGE})) {
    TRY(p.expect_token(TokenKind::Eq));
    raise.value = RaiseStatementValue{RaiseStatementValue::UsingMessage{TRY(parse_expr(p))}};
  } else if (std::optional<Expr> value = TRY(maybe_expr(p))) {
    raise.value = RaiseStatementValue{std::move(*value)};
  }
  return raise;
}

Result<Statement> parse_raiserror(Parser& p) {
  // The RAISERROR keyword is not expected here, so the caller must have consumed it, unlike
  // parse_raise and parse_throw, which take their own keyword.
  TRY(p.expect_token(TokenKind::LParen));
  RaisError raiserror;
  raiserror.message = Box<Expr>(TRY(parse_expr(p)));
  TRY(p.expect_token(TokenKind::Comma));
  raiserror.severity = Box<Expr>(TRY(parse_expr(p)));
  TRY(p.expect_token(TokenKind::Comma));
  raiserror.state = Box<Expr>(TRY(parse_expr(p)));
  // Message, severity and state are mandatory, and whatever follows a third comma is an argument:
  // RAISERROR('%d', 16, 1, 5) gives one argument, 5.
  if (p.consume_token(TokenKind::Comma)) {
    raiserror.arguments = TRY(p.parse_comma_separated(parse_expr, p.options().trailing_commas));
  }
  TRY(p.expect_token(TokenKind::RParen));
  if (p.parse_keyword(Keyword::WITH)) {
    raiserror.options =
        TRY(p.parse_comma_separated(parse_raiserror_option, p.options().trailing_commas));
  }
  return Statement{Box<RaisError>(std::move(raiserror))};
}

Result<ThrowStatement> parse_throw(Parser& p) {
  TRY(p.expect_keyword_is(Keyword::THROW));
  ThrowStatement thrown;
  TRY_ASSIGN(std::optional<Expr> error_number, maybe_expr(p));
  // A bare THROW is complete. Once an error number is read, the message and the state become
  // mandatory, as in THROW 50001, 'text', 1.
  if (!error_number) return thrown;
  thrown.error_number = Box<Expr>(std::move(*error_number));
  TRY(p.expect_token(TokenKind::Comma));
  thrown.message = Box<Expr>(TRY(parse_expr(p)));
  TRY(p.expect_token(TokenKind::Comma));
  thrown.state = Box<Expr>(TRY(parse_expr(p)));
  return thrown;
}

Result<Statement> parse_print(Parser& p) {
  TRY_ASSIGN(Expr message, parse_expr(p));
  return Statement{Box<PrintStatement>(PrintStatement{Box<Expr>(std::move(message))})};
}

Result<Statement> parse_return(Parser& p) {
  ReturnStatement statement;
  // The value is optional, so RETURN on its own gives a statement without one.
  if (std::optional<Expr> value = TRY(maybe_expr(p))) {
    statement.value = ReturnStatementValue{std::move(*value)};
  }
  return Statement{Box<ReturnStatement>(std::move(statement))};
}

Result<Statement> parse_waitfor(Parser& p) {
  WaitForStatement statement;
  if (p.parse_keyword(Keyword::DELAY)) {
    statement.wait_type = WaitForType::Delay;
  } else if (p.parse_keyword(Keyword::TIME)) {
    statement.wait_type = WaitForType::Time;
  } else {
    // There is no default wait type: one of the two words must come before the expression.
    return p.expected("DELAY or TIME", p.peek_token_ref());
  }
  statement.expr = TRY(parse_expr(p));
  return Statement{Box<WaitForStatement>(std::move(statement))};
}

Result<Statement> parse_assert(Parser& p) {
  Assert statement;
  statement.condition = TRY(parse_expr(p));
  // The message is an expression like the condition, and it is read only after AS.
  if (p.parse_keyword(Keyword::AS)) statement.message = TRY(parse_expr(p));
  return Statement{Box<Assert>(std::move(statement))};
}

}  // namespace qsql
