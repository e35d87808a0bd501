// LISTEN channel, NOTIFY channel [, 'payload'] and UNLISTEN { channel | * }.

#include "ast/ast_statements.h"
#include "parser/common/common.h"
#include "parser/parser.h"
#include "parser/utility/utility.h"

namespace qsql {

// Parses the three channel statements, each starting after its keyword and wrapping one node in a
// Statement.
Result<Statement> parse_listen(Parser& p) {
  TRY_ASSIGN(Ident channel, parse_identifier(p));
  return Statement{Box<LISTEN>(LISTEN{std::move(channel)})};
}

Result<Statement> parse_notify(Parser& p) {
  NOTIFY notify;
  notify.channel = TRY(parse_identifier(p));
  // The payload is optional, but after a comma a string literal must follow.
  if (p.consume_token(TokenKind::Comma)) notify.payload = TRY(parse_literal_string(p));
  return Statement{Box<NOTIFY>(std::move(notify))};
}

Result<Statement> parse_unlisten(Parser& p) {
  UNLISTEN unlisten;
  if (p.consume_token(TokenKind::Mul)) {
    // The wildcard is stored as an unquoted identifier `*` with an empty span, so both forms share
    // the channel field.
    unlisten.channel = Ident{"*", std::nullopt, Span{}};
  } else {
    Result<Ident> channel = parse_identifier(p);
    if (!channel.ok()) {
      // Steps back over the token the failed read consumed, so that the error names it.
      p.prev_token();
      return p.expected("wildcard or identifier", p.peek_token_ref());
    }
    unlisten.channel = std::move(channel).value();
  }
  return Statement{Box<UNLISTEN>(std::move(unlisten))};
}

}  // namespace qsql
