// PostgreSQL's LOCK [TABLE] [ONLY] name [*], ... [IN <mode> MODE] [NOWAIT].

#include "ast/statement.h"
#include "parser/parser.h"
#include "parser/table_target.h"

namespace qsql {

namespace {

// The lock modes in the order they are tried: the longer phrases before SHARE.
struct LockModePhrase {
  // Unused slots at the end are value-initialised, so length, not the array's size, says how many
  // words make up the phrase.
  std::array<Keyword, 3> words;
  std::size_t length;
  LockTableMode mode;
};

// The first phrase that matches wins, so SHARE standing earlier would take the first word of SHARE
// ROW EXCLUSIVE and leave ROW where MODE is required.
constexpr std::array kLockModePhrases{
    LockModePhrase{{Keyword::ACCESS, Keyword::SHARE}, 2, LockTableMode::AccessShare},
    LockModePhrase{{Keyword::ACCESS, Keyword::EXCLUSIVE}, 2, LockTableMode::AccessExclusive},
    LockModePhrase{{Keyword::ROW, Keyword::SHARE}, 2, LockTableMode::RowShare},
    LockModePhrase{{Keyword::ROW, Keyword::EXCLUSIVE}, 2, LockTableMode::RowExclusive},
    LockModePhrase{{Keyword::SHARE, Keyword::UPDATE, Keyword::EXCLUSIVE}, 3,
                   LockTableMode::ShareUpdateExclusive},
    LockModePhrase{{Keyword::SHARE, Keyword::ROW, Keyword::EXCLUSIVE}, 3,
                   LockTableMode::ShareRowExclusive},
    LockModePhrase{{Keyword::SHARE}, 1, LockTableMode::Share},
    LockModePhrase{{Keyword::EXCLUSIVE}, 1, LockTableMode::Exclusive},
};

// A phrase that fails halfway restores the position, so each one starts at the same word and
// nullopt means nothing was consumed.
std::optional<LockTableMode> parse_lock_mode(Parser& p) {
  for (const LockModePhrase& phrase : kLockModePhrases) {
    if (p.parse_keywords(std::span(phrase.words.data(), phrase.length))) return phrase.mode;
  }
  return std::nullopt;
}

}  // namespace

Result<Lock> Parser::parse_lock() {
  TRY(expect_keyword(Keyword::LOCK));
  // Only the unquoted word is refused here; a table named "tables" in quotes can still be locked.
  const std::optional<Word> next = peek_token_ref().token.word();
  if (next && !next->quote_style && next->keyword == Keyword::TABLES) {
    return expected("TABLE or a table name", peek_token_ref());
  }
  // TABLE is optional, so the answer is dropped.
  parse_keyword(Keyword::TABLE);
  Lock lock;
  lock.tables = TRY(parse_comma_separated(parse_only_name_asterisk<LockTableTarget>, options_.trailing_commas));
  if (parse_keyword(Keyword::IN)) {
    lock.lock_mode = parse_lock_mode(*this);
    // The position is still on the first word after IN, and the error names that word.
    if (!lock.lock_mode) return expected("a PostgreSQL LOCK TABLE mode", peek_token_ref());
    TRY(expect_keyword(Keyword::MODE));
  }
  // NOWAIT is tried whether or not an IN clause came before it.
  lock.nowait = parse_keyword(Keyword::NOWAIT);
  return lock;
}

}  // namespace qsql
