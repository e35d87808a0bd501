// PostgreSQL's LOCK [TABLE] [ONLY] name [*], ... [IN <mode> MODE] [NOWAIT].

#include "ast/ast_statements.h"
#include "parser/common/keyword_phrases.h"
#include "parser/parser.h"
#include "parser/utility/table_target.h"
#include "parser/utility/utility.h"

namespace qsql {

namespace {

// SHARE UPDATE EXCLUSIVE and SHARE ROW EXCLUSIVE come before SHARE.
constexpr std::array kLockModes{
    phrase(LockTableMode::AccessShare, Keyword::ACCESS, Keyword::SHARE),
    phrase(LockTableMode::AccessExclusive, Keyword::ACCESS, Keyword::EXCLUSIVE),
    phrase(LockTableMode::RowShare, Keyword::ROW, Keyword::SHARE),
    phrase(LockTableMode::RowExclusive, Keyword::ROW, Keyword::EXCLUSIVE),
    phrase(LockTableMode::ShareUpdateExclusive, Keyword::SHARE, Keyword::UPDATE,
           Keyword::EXCLUSIVE),
    phrase(LockTableMode::ShareRowExclusive, Keyword::SHARE, Keyword::ROW, Keyword::EXCLUSIVE),
    phrase(LockTableMode::Share, Keyword::SHARE),
    phrase(LockTableMode::Exclusive, Keyword::EXCLUSIVE),
};

}  // namespace

// Consumes LOCK itself, so the caller must leave it unread. Returns the bare Lock node, not a
// Statement.
Result<Lock> parse_lock(Parser& p) {
  TRY(p.expect_keyword(Keyword::LOCK));
  const std::optional<Word> next = p.peek_token_ref().token.word();
  // Without this test, an unquoted TABLES could be read below as the name of a table. A quoted
  // "tables" passes as a name.
  if (next && !next->quote_style && next->keyword == Keyword::TABLES) {
    return p.expected("TABLE or a table name", p.peek_token_ref());
  }
  p.parse_keyword(Keyword::TABLE);
  Lock lock;
  // ONLY and the asterisk belong to each target, not to the whole list.
  lock.tables = TRY(
      p.parse_comma_separated(parse_only_name_asterisk<LockTableTarget>, p.options().trailing_commas));
  if (p.parse_keyword(Keyword::IN)) {
    // After IN a known mode and the word MODE are both required: IN SHARE ROW EXCLUSIVE MODE
    // matches three words of the table, then MODE. Without IN, lock_mode stays empty.
    lock.lock_mode = parse_keyword_phrase(p, kLockModes);
    if (!lock.lock_mode) return p.expected("a PostgreSQL LOCK TABLE mode", p.peek_token_ref());
    TRY(p.expect_keyword(Keyword::MODE));
  }
  // NOWAIT is independent of IN and may follow the table list directly.
  lock.nowait = p.parse_keyword(Keyword::NOWAIT);
  return lock;
}

}  // namespace qsql
