// PREPARE, EXECUTE / EXEC, DEALLOCATE and CALL.

#include <fmt/core.h>

#include "ast/ast_statements.h"
#include "parser/common/common.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"
#include "parser/queries/queries.h"
#include "parser/statements/statements.h"
#include "parser/utility/utility.h"
#include "util/writer.h"

namespace qsql {

namespace {

// Where the unparenthesized argument list of EXECUTE ends.
TokenKind execute_arguments_end(const TokenWithSpan& next, bool parenthesized) {
  // The ending is picked from the token after the name, before an argument is read: at the end of
  // input it is EOF_, and in EXECUTE p 1, 2 it is SemiColon, whether or not a semicolon is
  // written.
  if (parenthesized) return TokenKind::RParen;
  if (next.token.kind == TokenKind::EOF_) return TokenKind::EOF_;
  return TokenKind::SemiColon;
}

bool is_execute_end_word(const TokenWithSpan& next) {
  const std::optional<Word> word = next.token.word();
  // A quoted word never ends the list, so a column quoted as "using" can still be the first
  // argument.
  return word && !word->quote_style &&
         (word->keyword == Keyword::USING || word->keyword == Keyword::OUTPUT ||
          word->keyword == Keyword::DEFAULT);
}

// A "(" straight after the name opens the parenthesized list, so a list
// without parentheses cannot begin with one: a first parameter that is
// written back in parentheses, as the AND that MySQL reads for "&&" is,
// would read back as that list.
bool opens_with_parenthesis(const Execute& execute) {
  // The test renders the parameter instead of looking at its tokens, because the parentheses may
  // appear in the written form alone. Later parameters need no such test, as each of them follows
  // a comma.
  return !execute.has_parentheses && !execute.parameters.empty() &&
         to_string(execute.parameters.front()).starts_with('(');
}

}  // namespace

Result<Statement> parse_prepare(Parser& p) {
  Prepare prepare;
  prepare.name = TRY(parse_identifier(p));
  if (p.consume_token(TokenKind::LParen)) {
    // The type list is optional, but once its parenthesis is open it must be closed before AS.
    prepare.data_types =
        TRY(p.parse_comma_separated(parse_data_type, p.options().trailing_commas));
    TRY(p.expect_token(TokenKind::RParen));
  }
  TRY(p.expect_keyword_is(Keyword::AS));
  // The body goes back through parse_statement, so it can be whatever statement that function
  // accepts.
  prepare.statement = Box<Statement>(TRY(parse_statement(p)));
  return Statement{Box<Prepare>(std::move(prepare))};
}

Result<Statement> parse_execute(Parser& p) {
  Execute execute;
  // Where the dialect lacks EXECUTE IMMEDIATE, the word is not consumed here and is read as the
  // name below.
  if (p.dialect().supports_execute_immediate() && p.parse_keyword(Keyword::IMMEDIATE)) {
    execute.immediate = true;
  } else if (p.peek_token_ref().token.kind != TokenKind::LParen) {
    // The name stays unset when "(" follows EXECUTE directly.
    execute.name = TRY(parse_object_name(p, false, false));
  }
  execute.has_parentheses = p.consume_token(TokenKind::LParen);
  // USING, OUTPUT and DEFAULT end an unparenthesized list before any argument.
  if (execute.has_parentheses || !is_execute_end_word(p.peek_token_ref())) {
    // The start is saved now because the parser has moved past the parameters by the time the
    // check below can fail.
    const Location parameters_start = p.peek_token_ref().span.start;
    execute.parameters = TRY(parse_comma_separated_until(p, 
        execute_arguments_end(p.peek_token_ref(), execute.has_parentheses)));
    if (opens_with_parenthesis(execute)) {
      return ParserError::syntax(fmt::format(
          "A parameter written in parentheses cannot open a list written without them{}",
          to_string(parameters_start)));
    }
  }
  if (execute.has_parentheses) TRY(p.expect_token(TokenKind::RParen));
  // The trailing clauses are tried once each in this fixed order: INTO, USING, OUTPUT, DEFAULT. A
  // clause written ahead of its turn makes the earlier ones stay unread.
  if (p.parse_keyword(Keyword::INTO)) {
    execute.into = TRY(p.parse_comma_separated(parse_identifier, false));
  }
  if (p.parse_keyword(Keyword::USING)) {
    execute.using_ = TRY(p.parse_comma_separated(parse_expr_with_alias, false));
  }
  execute.output = p.parse_keyword(Keyword::OUTPUT);
  execute.default_ = p.parse_keyword(Keyword::DEFAULT);
  return Statement{Box<Execute>(std::move(execute))};
}

Result<Statement> parse_deallocate(Parser& p) {
  Deallocate deallocate;
  deallocate.prepare = p.parse_keyword(Keyword::PREPARE);
  deallocate.name = TRY(parse_identifier(p));
  return Statement{Box<Deallocate>(std::move(deallocate))};
}

Result<Statement> parse_call(Parser& p) {
  TRY_ASSIGN(ObjectName name, parse_object_name(p, false, false));
  // The parenthesis is only peeked at, so that parse_function_call starts on it and reads the
  // whole argument list.
  if (p.peek_token_ref().token.kind == TokenKind::LParen) {
    return Statement{Box<Function>(TRY(parse_function_call(p, std::move(name))))};
  }
  // Without parentheses the result is still a Function, with just its name set, so both spellings
  // of CALL give the same kind of node.
  Function call;
  call.name = std::move(name);
  return Statement{Box<Function>(std::move(call))};
}

}  // namespace qsql
