// Where comma-separated lists end. Under a trailing-comma permission a comma
// may stand before a closing token or before a word that cannot continue the
// list.

#include "ast/ast_statements.h"
#include "parser/dialect_hooks.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"
#include "parser/queries/queries.h"

namespace qsql {

// Decides where comma-separated lists stop, above all when a comma may trail. Closing tokens end a
// list in both readings, but words are judged by dialect hooks: the general check asks about
// column aliases, the table list about clause keywords. The closing token or word is only peeked
// at, so it stays for the caller.
bool Parser::closes_list(TokenKind kind) {
  switch (kind) {
    case TokenKind::EOF_:
    case TokenKind::RParen:
    case TokenKind::SemiColon:
    case TokenKind::RBracket:
    case TokenKind::RBrace:
      return true;
    default:
      return false;
  }
}

bool Parser::is_comma_separated_end(bool trailing_commas) {
  // The comma is consumed even when the list then turns out to have ended.
  if (!consume_token(TokenKind::Comma)) return true;
  if (!trailing_commas) return false;
  const Token& after = peek_token_ref().token;
  if (closes_list(after.kind)) return true;
  if (const std::optional<Word> word = after.word()) return !hooks_of(dialect_).is_column_alias(word->keyword, *this);
  return false;
}

Result<std::vector<Expr>> parse_comma_separated_until(Parser& p, TokenKind end) {
  if (p.peek_token_ref().token.kind == end) return std::vector<Expr>{};
  if (p.options().trailing_commas) {
    const std::array<const Token*, 2> next = p.peek_tokens();
    // With trailing commas allowed, a lone comma before the end counts as an empty list.
    if (next[0]->kind == TokenKind::Comma && next[1]->kind == end) {
      p.skip_next_token();
      return std::vector<Expr>{};
    }
  }
  return p.parse_comma_separated(parse_expr, p.options().trailing_commas);
}

Result<std::vector<TableWithJoins>> parse_comma_separated_with_trailing_commas(Parser& p, 
    bool trailing_commas) {
  std::vector<TableWithJoins> items;
  while (true) {
    items.push_back(TRY(parse_table_and_joins(p)));
    // Charged for each item, so a long list can fail partway.
    TRY(p.take_tree_bytes(sizeof(TableWithJoins)));
    if (!p.consume_token(TokenKind::Comma)) return items;
    if (!trailing_commas) continue;
    const Token& after = p.peek_token_ref().token;
    if (p.closes_list(after.kind)) return items;
    if (const std::optional<Word> word = after.word()) {
      if (!hooks_of(p.dialect()).is_not_clause_keyword(word->keyword, p)) return items;
    }
  }
}

}  // namespace qsql
