#pragma once

// The pieces of a query that only the query parsers read: FETCH, the locking
// and FOR clauses, EXCLUDE after a projection, item aliases and the pipe
// operators.

#include <optional>
#include <string>
#include <vector>

#include "ast/ident.h"
#include "parser/parser.h"

namespace qsql {

struct ExcludeSelectItem;
struct Fetch;
struct OrderByExpr;
struct PipeOperator;
struct Setting;

// One item of an ORDER BY list, without an operator class.
Result<OrderByExpr> parse_order_by_item(Parser& p);
// key = value of a SETTINGS list.
Result<Setting> parse_setting(Parser& p);
// After FETCH.
Result<Fetch> parse_fetch(Parser& p);
// Any number of locking clauses, then at most one FOR XML, JSON or BROWSE.
Result<void> parse_locks_and_for_clause(Parser& p, Query& query);
// Whether the words between SELECT and its first item (a quantifier, TOP, a
// MySQL modifier, or the FROM of an empty projection) would take the next token.
bool select_head_reads_next(const Parser& p);
// EXCLUDE name or EXCLUDE (names); none without EXCLUDE.
Result<std::optional<ExcludeSelectItem>> parse_optional_select_item_exclude(Parser& p);
// An alias after an item: AS is optional; a word the caller accepts (told
// whether AS was written) or a single- or double-quoted string, which has no
// position. After AS anything else fails; without AS it is left unread.
template <class AcceptsWord>
Result<std::optional<Ident>> parse_alias_if(Parser& p, AcceptsWord&& accepts) {
  const bool explicit_ = p.parse_keyword(Keyword::AS);
  const TokenWithSpan& token = p.next_token();
  if (const std::optional<Word> word = token.token.word()) {
    if (accepts(explicit_, word->keyword)) {
      return std::optional<Ident>(Ident{std::string(word->value), word->quote_style, token.span});
    }
  } else if (token.token.kind == TokenKind::SingleQuotedString ||
             token.token.kind == TokenKind::DoubleQuotedString) {
    const char quote = token.token.kind == TokenKind::SingleQuotedString ? '\'' : '"';
    return std::optional<Ident>(Ident{std::string(*token.token.text()), quote, Span{}});
  }
  if (explicit_) return p.expected("an identifier after AS", token);
  p.prev_token();
  return std::optional<Ident>();
}

// The "|>" stages after a query; none when "|>" does not follow.
Result<std::vector<PipeOperator>> parse_pipe_operators(Parser& p);

}  // namespace qsql
