// The procedural statements that hold other statements: IF, CASE and WHILE,
// with the conditional blocks and bodies they are made of.

#include "ast/ast_statements.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"
#include "parser/statements/statements.h"
#include "parser/utility/utility.h"

namespace qsql {

namespace {

bool is_terminal(const TokenWithSpan& next, std::span<const Keyword> terminals) {
  const std::optional<Word> word = next.token.word();
  // A quoted word is a name even when it spells a terminal, so it cannot close a body.
  if (!word || word->quote_style) return false;
  for (Keyword terminal : terminals) {
    if (word->keyword == terminal) return true;
  }
  return false;
}

bool is_keyword(const TokenWithSpan& token, Keyword keyword) {
  const std::optional<Word> word = token.token.word();
  return word && !word->quote_style && word->keyword == keyword;
}

// Each of these sets contains END, which parse_conditional_statements relies on to stop a BEGIN
// block in front of its END.
constexpr std::array kIfTerminals{Keyword::ELSE, Keyword::ELSEIF, Keyword::END};
constexpr std::array kElseIfTerminals{Keyword::ELSEIF, Keyword::ELSE, Keyword::END};
constexpr std::array kCaseTerminals{Keyword::WHEN, Keyword::ELSE, Keyword::END};
constexpr std::array kEndTerminal{Keyword::END};

}  // namespace

Result<std::vector<Statement>> parse_statement_list(Parser& p, std::span<const Keyword> terminals) {
  std::vector<Statement> statements;
  while (true) {
    const TokenWithSpan& next = p.peek_token_ref();
    // The stop test comes before each statement, so an empty body is accepted, and the terminal
    // stays unread for the caller to act on. The end of input also stops the list without an
    // error; IF, CASE and BEGIN blocks then fail when they ask for END.
    if (next.token.kind == TokenKind::EOF_ || is_terminal(next, terminals)) return statements;
    statements.push_back(TRY(parse_statement(p)));
    // The semicolon is required after the last statement too, as in IF a THEN SELECT 1; END IF.
    TRY(p.expect_token(TokenKind::SemiColon));
  }
}

Result<ConditionalStatements> parse_conditional_statements(Parser& p, 
    std::span<const Keyword> terminals) {
  if (is_keyword(p.peek_token_ref(), Keyword::BEGIN)) {
    BeginEndStatements block;
    // The BEGIN and END tokens are kept in the block. This END belongs to BEGIN, so an IF around
    // the block still needs its own END IF.
    block.begin_token = p.next_token();
    block.statements = TRY(parse_statement_list(p, terminals));
    block.end_token = TRY(p.expect_keyword(Keyword::END));
    return ConditionalStatements{std::move(block)};
  }
  TRY_ASSIGN(std::vector<Statement> statements, parse_statement_list(p, terminals));
  return ConditionalStatements{ConditionalStatements::Sequence{std::move(statements)}};
}

Result<ConditionalStatementBlock> parse_conditional_statement_block(Parser& p, 
    std::span<const Keyword> terminals) {
  ConditionalStatementBlock block;
  // The opening keyword was just taken by the caller: step back over it to keep its token.
  p.prev_token();
  block.start_token = p.next_token();
  // The kept token decides the shape of the block: WHILE has a condition without THEN, ELSE has
  // neither, and IF, ELSEIF and WHEN have both.
  const bool is_while = is_keyword(block.start_token, Keyword::WHILE);
  if (is_while) {
    block.condition = Box<Expr>(TRY(parse_expr(p)));
  } else if (!is_keyword(block.start_token, Keyword::ELSE)) {
    block.condition = Box<Expr>(TRY(parse_expr(p)));
    block.then_token = TRY(p.expect_keyword(Keyword::THEN));
  }
  block.conditional_statements = TRY(parse_conditional_statements(p, terminals));
  return block;
}

Result<IfStatement> parse_if_statement(Parser& p) {
  TRY(p.expect_keyword_is(Keyword::IF));
  IfStatement statement;
  // The block reader steps back one token, so it must be called right after the opening keyword is
  // consumed. The same holds for each ELSEIF, ELSE and WHEN below.
  statement.if_block = TRY(parse_conditional_statement_block(p, kIfTerminals));
  if (p.parse_keyword(Keyword::ELSEIF)) {
    do {
      statement.elseif_blocks.push_back(TRY(parse_conditional_statement_block(p, kElseIfTerminals)));
    } while (p.parse_keyword(Keyword::ELSEIF));
  }
  if (p.parse_keyword(Keyword::ELSE)) {
    // Only END stops this block, so a second ELSE or an ELSEIF after it is handed to
    // parse_statement instead of opening a new branch.
    statement.else_block = TRY(parse_conditional_statement_block(p, kEndTerminal));
  }
  TRY(p.expect_keyword_is(Keyword::END));
  // The token kept is the IF after END, not END itself.
  statement.end_token = TRY(p.expect_keyword(Keyword::IF));
  return statement;
}

Result<CaseStatement> parse_case_statement(Parser& p) {
  CaseStatement statement;
  statement.case_token = TRY(p.expect_keyword(Keyword::CASE));
  // CASE x WHEN 1 has a match expression, while CASE WHEN x = 1 goes straight to its first
  // condition and leaves it empty.
  if (!is_keyword(p.peek_token_ref(), Keyword::WHEN)) statement.match_expr = TRY(parse_expr(p));
  TRY(p.expect_keyword_is(Keyword::WHEN));
  // The first WHEN was required and consumed above, so the loop body runs at least once and
  // when_blocks is never empty on success.
  do {
    statement.when_blocks.push_back(TRY(parse_conditional_statement_block(p, kCaseTerminals)));
  } while (p.parse_keyword(Keyword::WHEN));
  if (p.parse_keyword(Keyword::ELSE)) {
    statement.else_block = TRY(parse_conditional_statement_block(p, kEndTerminal));
  }
  statement.end_case_token = TRY(p.expect_keyword(Keyword::END));
  // Both END and END CASE close the statement. The token kept is the last one written, so CASE
  // replaces END when it is there.
  if (is_keyword(p.peek_token_ref(), Keyword::CASE)) statement.end_case_token = p.next_token();
  return statement;
}

Result<WhileStatement> parse_while(Parser& p) {
  TRY(p.expect_keyword_is(Keyword::WHILE));
  // The block reader consumes the END of a BEGIN body itself, so no END is expected here.
  TRY_ASSIGN(ConditionalStatementBlock block, parse_conditional_statement_block(p, kEndTerminal));
  return WhileStatement{std::move(block)};
}

}  // namespace qsql
