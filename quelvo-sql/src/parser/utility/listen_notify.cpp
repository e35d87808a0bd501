// LISTEN channel, NOTIFY channel [, 'payload'] and UNLISTEN { channel | * }.

#include "ast/statement.h"
#include "parser/parser.h"

namespace qsql {

Result<Statement> Parser::parse_listen() {
  TRY_ASSIGN(Ident channel, parse_identifier());
  return Statement{Box<Statement::LISTEN>(Statement::LISTEN{std::move(channel)})};
}

Result<Statement> Parser::parse_notify() {
  Statement::NOTIFY notify;
  notify.channel = TRY(parse_identifier());
  if (consume_token(TokenKind::Comma)) notify.payload = TRY(parse_literal_string());
  return Statement{Box<Statement::NOTIFY>(std::move(notify))};
}

Result<Statement> Parser::parse_unlisten() {
  Statement::UNLISTEN unlisten;
  if (consume_token(TokenKind::Mul)) {
    unlisten.channel = Ident{"*", std::nullopt, Span{}};
  } else {
    Result<Ident> channel = parse_identifier();
    if (!channel.ok()) {
      prev_token();
      return expected("wildcard or identifier", peek_token_ref());
    }
    unlisten.channel = std::move(channel).value();
  }
  return Statement{Box<Statement::UNLISTEN>(std::move(unlisten))};
}

}  // namespace qsql
