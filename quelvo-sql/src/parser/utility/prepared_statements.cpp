// PREPARE, EXECUTE / EXEC, DEALLOCATE and CALL.

#include "ast/statement.h"
#include "parser/parser.h"

namespace qsql {

namespace {

// Where the unparenthesized argument list of EXECUTE ends.
TokenKind execute_arguments_end(const TokenWithSpan& next, bool parenthesized) {
  if (parenthesized) return TokenKind::RParen;
  if (next.token.kind == TokenKind::EOF_) return TokenKind::EOF_;
  return TokenKind::SemiColon;
}

bool is_execute_end_word(const TokenWithSpan& next) {
  const std::optional<Word> word = next.token.word();
  return word && !word->quote_style &&
         (word->keyword == Keyword::USING || word->keyword == Keyword::OUTPUT ||
          word->keyword == Keyword::DEFAULT);
}

}  // namespace

Result<Statement> Parser::parse_prepare() {
  Statement::Prepare prepare;
  prepare.name = TRY(parse_identifier());
  if (consume_token(TokenKind::LParen)) {
    prepare.data_types =
        TRY(parse_comma_separated(&Parser::parse_data_type, options_.trailing_commas));
    TRY(expect_token(TokenKind::RParen));
  }
  TRY(expect_keyword_is(Keyword::AS));
  prepare.statement = Box<Statement>(TRY(parse_statement()));
  return Statement{Box<Statement::Prepare>(std::move(prepare))};
}

Result<Statement> Parser::parse_execute() {
  Statement::Execute execute;
  if (dialect_.supports_execute_immediate() && parse_keyword(Keyword::IMMEDIATE)) {
    execute.immediate = true;
  } else if (peek_token_ref().token.kind != TokenKind::LParen) {
    execute.name = TRY(parse_object_name(false, false));
  }
  execute.has_parentheses = consume_token(TokenKind::LParen);
  // USING, OUTPUT and DEFAULT end an unparenthesized list before any argument.
  if (execute.has_parentheses || !is_execute_end_word(peek_token_ref())) {
    execute.parameters = TRY(parse_comma_separated_until(
        execute_arguments_end(peek_token_ref(), execute.has_parentheses)));
  }
  if (execute.has_parentheses) TRY(expect_token(TokenKind::RParen));
  if (parse_keyword(Keyword::INTO)) {
    execute.into = TRY(parse_comma_separated(&Parser::parse_identifier, false));
  }
  if (parse_keyword(Keyword::USING)) {
    execute.using_ = TRY(parse_comma_separated(&Parser::parse_expr_with_alias, false));
  }
  execute.output = parse_keyword(Keyword::OUTPUT);
  execute.default_ = parse_keyword(Keyword::DEFAULT);
  return Statement{Box<Statement::Execute>(std::move(execute))};
}

Result<Statement> Parser::parse_deallocate() {
  Statement::Deallocate deallocate;
  deallocate.prepare = parse_keyword(Keyword::PREPARE);
  deallocate.name = TRY(parse_identifier());
  return Statement{Box<Statement::Deallocate>(std::move(deallocate))};
}

Result<Statement> Parser::parse_call() {
  TRY_ASSIGN(ObjectName name, parse_object_name(false, false));
  if (peek_token_ref().token.kind == TokenKind::LParen) {
    return Statement{Box<Function>(TRY(parse_function_call(std::move(name))))};
  }
  Function call;
  call.name = std::move(name);
  return Statement{Box<Function>(std::move(call))};
}

}  // namespace qsql
