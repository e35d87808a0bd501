// Transaction control: BEGIN, START TRANSACTION, COMMIT, END, ROLLBACK,
// SAVEPOINT and RELEASE.

#include "ast/ast_statements.h"
#include "parser/common/common.h"
#include "parser/common/keyword_phrases.h"
#include "parser/parser.h"
#include "parser/utility/utility.h"

namespace qsql {

namespace {

// BEGIN keeps which of these words was written, while parse_chain_clause matches the same table
// and drops the result. A bare BEGIN matches none and leaves the kind empty.
constexpr std::array kTransactionKindWords{
    phrase(BeginTransactionKind::Transaction, Keyword::TRANSACTION),
    phrase(BeginTransactionKind::Work, Keyword::WORK),
    phrase(BeginTransactionKind::Tran, Keyword::TRAN),
};

// Two levels start with READ, as do both access modes, so an entry has to match as a whole phrase:
// READ COMMITTED differs from READ UNCOMMITTED only in its second word.
constexpr std::array kIsolationLevels{
    phrase(TransactionIsolationLevel::ReadUncommitted, Keyword::READ, Keyword::UNCOMMITTED),
    phrase(TransactionIsolationLevel::ReadCommitted, Keyword::READ, Keyword::COMMITTED),
    phrase(TransactionIsolationLevel::RepeatableRead, Keyword::REPEATABLE, Keyword::READ),
    phrase(TransactionIsolationLevel::Serializable, Keyword::SERIALIZABLE),
    phrase(TransactionIsolationLevel::Snapshot, Keyword::SNAPSHOT),
};

constexpr std::array kAccessModes{
    phrase(TransactionAccessMode::ReadOnly, Keyword::READ, Keyword::ONLY),
    phrase(TransactionAccessMode::ReadWrite, Keyword::READ, Keyword::WRITE),
};

constexpr std::array kBeginModifiers{
    phrase(TransactionModifier::Deferred, Keyword::DEFERRED),
    phrase(TransactionModifier::Immediate, Keyword::IMMEDIATE),
    phrase(TransactionModifier::Exclusive, Keyword::EXCLUSIVE),
    phrase(TransactionModifier::Try, Keyword::TRY),
    phrase(TransactionModifier::Catch, Keyword::CATCH),
};

// END takes just these two words, so DEFERRED, IMMEDIATE or EXCLUSIVE after END is not matched as
// a modifier.
constexpr std::array kEndModifiers{
    phrase(TransactionModifier::Try, Keyword::TRY),
    phrase(TransactionModifier::Catch, Keyword::CATCH),
};

// BEGIN and START TRANSACTION build the same node; the begin flag keeps the two spellings apart.
Statement transaction_start(std::vector<TransactionMode> modes, bool begin,
                            std::optional<BeginTransactionKind> kind,
                            std::optional<TransactionModifier> modifier) {
  StartTransaction start;
  start.modes = std::move(modes);
  start.begin = begin;
  start.transaction = kind;
  start.modifier = modifier;
  return Statement{Box<StartTransaction>(std::move(start))};
}

}  // namespace

// Collects modes in written order until none follows, and does not reject duplicates. The comma
// between two modes is optional, so ISOLATION LEVEL SNAPSHOT READ ONLY gives two modes; no mode at
// all gives an empty list.
Result<std::vector<TransactionMode>> parse_transaction_modes(Parser& p) {
  std::vector<TransactionMode> modes;
  bool required = false;
  while (true) {
    TransactionMode mode;
    if (p.parse_keywords({Keyword::ISOLATION, Keyword::LEVEL})) {
      std::optional<TransactionIsolationLevel> level =
          parse_keyword_phrase(p, kIsolationLevels);
      // ISOLATION LEVEL is already consumed here, so a missing level is an error and not the end
      // of the list.
      if (!level) return p.expected("isolation level", p.peek_token_ref());
      mode.kind = *level;
    } else if (std::optional<TransactionAccessMode> access =
                   parse_keyword_phrase(p, kAccessModes)) {
      mode.kind = *access;
    } else if (required) {
      return p.expected("transaction mode", p.peek_token_ref());
    } else {
      return modes;
    }
    modes.push_back(mode);
    // A comma obliges the next pass to find a mode: READ ONLY with a comma and nothing after it
    // fails, while READ ONLY alone ends the list.
    required = p.consume_token(TokenKind::Comma);
  }
}

std::optional<TransactionModifier> parse_begin_modifier(Parser& p) {
  if (!p.dialect().supports_start_transaction_modifier()) return std::nullopt;
  return parse_keyword_phrase(p, kBeginModifiers);
}

// BEGIN itself must already be consumed. The modifier is tried first, so BEGIN IMMEDIATE
// TRANSACTION reads both words, but in BEGIN TRANSACTION IMMEDIATE the last word is left unread.
Result<Statement> parse_begin(Parser& p) {
  std::optional<TransactionModifier> modifier = parse_begin_modifier(p);
  std::optional<BeginTransactionKind> kind = parse_keyword_phrase(p, kTransactionKindWords);
  TRY_ASSIGN(std::vector<TransactionMode> modes, parse_transaction_modes(p));
  return transaction_start(std::move(modes), true, kind, modifier);
}

Result<Statement> parse_start_transaction(Parser& p) {
  TRY(p.expect_keyword_is(Keyword::TRANSACTION));
  TRY_ASSIGN(std::vector<TransactionMode> modes, parse_transaction_modes(p));
  return transaction_start(std::move(modes), false, BeginTransactionKind::Transaction,
                           std::nullopt);
}

Result<bool> parse_chain_clause(Parser& p) {
  // COMMIT WORK is COMMIT: the word is not kept.
  parse_keyword_phrase(p, kTransactionKindWords);
  // Without AND the result is false, the same as for AND NO CHAIN, so callers cannot tell the two
  // apart.
  if (!p.parse_keyword(Keyword::AND)) return false;
  const bool chain = !p.parse_keyword(Keyword::NO);
  TRY(p.expect_keyword_is(Keyword::CHAIN));
  return chain;
}

Result<Statement> parse_commit(Parser& p) {
  Commit commit;
  commit.chain = TRY(parse_chain_clause(p));
  return Statement{Box<Commit>(std::move(commit))};
}

// END yields a Commit node with end set. The modifier is tried before the chain clause, and only
// where the dialect allows it.
Result<Statement> parse_end(Parser& p) {
  Commit commit;
  commit.end = true;
  if (p.dialect().supports_end_transaction_modifier()) {
    commit.modifier = parse_keyword_phrase(p, kEndModifiers);
  }
  commit.chain = TRY(parse_chain_clause(p));
  return Statement{Box<Commit>(std::move(commit))};
}

Result<std::optional<Ident>> parse_rollback_savepoint(Parser& p) {
  if (!p.parse_keyword(Keyword::TO)) return std::optional<Ident>();
  p.parse_keyword(Keyword::SAVEPOINT);
  TRY_ASSIGN(Ident name, parse_identifier(p));
  return std::optional<Ident>(std::move(name));
}

// The chain clause is read before TO, so ROLLBACK WORK TO sp is read in full, while in ROLLBACK TO
// sp AND CHAIN the words after the name stay unread.
Result<Statement> parse_rollback(Parser& p) {
  Rollback rollback;
  rollback.chain = TRY(parse_chain_clause(p));
  rollback.savepoint = TRY(parse_rollback_savepoint(p));
  return Statement{Box<Rollback>(std::move(rollback))};
}

Result<Statement> parse_savepoint(Parser& p) {
  TRY_ASSIGN(Ident name, parse_identifier(p));
  return Statement{Box<Savepoint>(Savepoint{std::move(name)})};
}

Result<Statement> parse_release(Parser& p) {
  p.parse_keyword(Keyword::SAVEPOINT);
  TRY_ASSIGN(Ident name, parse_identifier(p));
  return Statement{Box<ReleaseSavepoint>(ReleaseSavepoint{std::move(name)})};
}

}  // namespace qsql
