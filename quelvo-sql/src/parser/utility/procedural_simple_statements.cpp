// The short procedural statements: RAISE, RAISERROR, THROW, PRINT, RETURN,
// WAITFOR and ASSERT.

#include "ast/statement.h"
#include "ast/wait_for_type.h"
#include "parser/parser.h"

namespace qsql {

namespace {

Result<std::optional<Expr>> maybe_expr(Parser& p) {
  return p.maybe_parse([](Parser& q) { return q.parse_expr(); });
}

Result<RaisErrorOption> parse_raiserror_option(Parser& p) {
  TRY_ASSIGN(Keyword option,
             p.expect_one_of_keywords({Keyword::LOG, Keyword::NOWAIT, Keyword::SETERROR}));
  switch (option) {
    case Keyword::LOG: return RaisErrorOption::Log;
    case Keyword::NOWAIT: return RaisErrorOption::NoWait;
    default: return RaisErrorOption::SetError;
  }
}

}  // namespace

Result<RaiseStatement> Parser::parse_raise() {
  TRY(expect_keyword_is(Keyword::RAISE));
  RaiseStatement raise;
  if (parse_keywords({Keyword::USING, Keyword::MESSAGE})) {
    TRY(expect_token(TokenKind::Eq));
    raise.value = RaiseStatementValue{RaiseStatementValue::UsingMessage{TRY(parse_expr())}};
  } else if (std::optional<Expr> value = TRY(maybe_expr(*this))) {
    raise.value = RaiseStatementValue{std::move(*value)};
  }
  return raise;
}

Result<Statement> Parser::parse_raiserror() {
  TRY(expect_token(TokenKind::LParen));
  Statement::RaisError raiserror;
  raiserror.message = Box<Expr>(TRY(parse_expr()));
  TRY(expect_token(TokenKind::Comma));
  raiserror.severity = Box<Expr>(TRY(parse_expr()));
  TRY(expect_token(TokenKind::Comma));
  raiserror.state = Box<Expr>(TRY(parse_expr()));
  if (consume_token(TokenKind::Comma)) {
    raiserror.arguments = TRY(parse_comma_separated(&Parser::parse_expr, options_.trailing_commas));
  }
  TRY(expect_token(TokenKind::RParen));
  if (parse_keyword(Keyword::WITH)) {
    raiserror.options =
        TRY(parse_comma_separated(parse_raiserror_option, options_.trailing_commas));
  }
  return Statement{Box<Statement::RaisError>(std::move(raiserror))};
}

Result<ThrowStatement> Parser::parse_throw() {
  TRY(expect_keyword_is(Keyword::THROW));
  ThrowStatement thrown;
  TRY_ASSIGN(std::optional<Expr> error_number, maybe_expr(*this));
  if (!error_number) return thrown;
  thrown.error_number = Box<Expr>(std::move(*error_number));
  TRY(expect_token(TokenKind::Comma));
  thrown.message = Box<Expr>(TRY(parse_expr()));
  TRY(expect_token(TokenKind::Comma));
  thrown.state = Box<Expr>(TRY(parse_expr()));
  return thrown;
}

Result<Statement> Parser::parse_print() {
  TRY_ASSIGN(Expr message, parse_expr());
  return Statement{Box<PrintStatement>(PrintStatement{Box<Expr>(std::move(message))})};
}

Result<Statement> Parser::parse_return() {
  ReturnStatement statement;
  if (std::optional<Expr> value = TRY(maybe_expr(*this))) {
    statement.value = ReturnStatementValue{std::move(*value)};
  }
  return Statement{Box<ReturnStatement>(std::move(statement))};
}

Result<Statement> Parser::parse_waitfor() {
  WaitForStatement statement;
  if (parse_keyword(Keyword::DELAY)) {
    statement.wait_type = WaitForType::Delay;
  } else if (parse_keyword(Keyword::TIME)) {
    statement.wait_type = WaitForType::Time;
  } else {
    return expected("DELAY or TIME", peek_token_ref());
  }
  statement.expr = TRY(parse_expr());
  return Statement{Box<WaitForStatement>(std::move(statement))};
}

Result<Statement> Parser::parse_assert() {
  Statement::Assert statement;
  statement.condition = TRY(parse_expr());
  if (parse_keyword(Keyword::AS)) statement.message = TRY(parse_expr());
  return Statement{Box<Statement::Assert>(std::move(statement))};
}

}  // namespace qsql
