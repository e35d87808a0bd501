// Transaction control: BEGIN, START TRANSACTION, COMMIT, END, ROLLBACK,
// SAVEPOINT and RELEASE.

#include "ast/statement.h"
#include "parser/parser.h"

namespace qsql {

namespace {

// Turns the transaction statements into Statement nodes. The Parser methods start after the
// leading keyword, which the caller has already taken, and read their optional words in a fixed
// order. BEGIN and START TRANSACTION share the mode list and are built by one helper, differing in
// the begin flag. COMMIT and END both become a Commit node, told apart by its end flag, and these
// two and ROLLBACK share the chain clause. An optional word that is absent is left unread for the
// next step, while a clause once begun must be completed or the statement fails.
std::optional<BeginTransactionKind> parse_transaction_kind_word(Parser& p) {
  switch (p.parse_one_of_keywords({Keyword::TRANSACTION, Keyword::WORK, Keyword::TRAN})
              .value_or(Keyword::NoKeyword)) {
    case Keyword::TRANSACTION: return BeginTransactionKind::Transaction;
    case Keyword::WORK: return BeginTransactionKind::Work;
    case Keyword::TRAN: return BeginTransactionKind::Tran;
    default: return std::nullopt;
  }
}

// The level after ISOLATION LEVEL; each two-word level is taken whole or not at all.
std::optional<TransactionIsolationLevel> parse_isolation_level(Parser& p) {
  // For READ COMMITTED this test fails on the second word and gives READ back, so the next test
  // can start from READ again.
  if (p.parse_keywords({Keyword::READ, Keyword::UNCOMMITTED})) {
    return TransactionIsolationLevel::ReadUncommitted;
  }
  if (p.parse_keywords({Keyword::READ, Keyword::COMMITTED})) {
    return TransactionIsolationLevel::ReadCommitted;
  }
  if (p.parse_keywords({Keyword::REPEATABLE, Keyword::READ})) {
    return TransactionIsolationLevel::RepeatableRead;
  }
  if (p.parse_keyword(Keyword::SERIALIZABLE)) return TransactionIsolationLevel::Serializable;
  if (p.parse_keyword(Keyword::SNAPSHOT)) return TransactionIsolationLevel::Snapshot;
  return std::nullopt;
}

// Both callers come through here so that the two spellings fill the same node; begin is true for
// BEGIN and false for START TRANSACTION.
Statement transaction_start(std::vector<TransactionMode> modes, bool begin,
                            std::optional<BeginTransactionKind> kind,
                            std::optional<TransactionModifier> modifier) {
  Statement::StartTransaction start;
  start.modes = std::move(modes);
  start.begin = begin;
  start.transaction = kind;
  start.modifier = modifier;
  return Statement{Box<Statement::StartTransaction>(std::move(start))};
}

}  // namespace

// Reads zero or more modes in source order, keeping duplicates. The comma between modes is
// optional: `READ ONLY, ISOLATION LEVEL SNAPSHOT` and the same text without the comma both give
// two entries. No mode at all gives an empty list, not an error.
Result<std::vector<TransactionMode>> Parser::parse_transaction_modes() {
  std::vector<TransactionMode> modes;
  bool required = false;
  while (true) {
    TransactionMode mode;
    if (parse_keywords({Keyword::ISOLATION, Keyword::LEVEL})) {
      std::optional<TransactionIsolationLevel> level = parse_isolation_level(*this);
      // ISOLATION LEVEL has been consumed by now, so an unknown level is an error and cannot be
      // taken as the end of the list.
      if (!level) return expected("isolation level", peek_token_ref());
      mode.kind = *level;
    } else if (parse_keywords({Keyword::READ, Keyword::ONLY})) {
      mode.kind = TransactionAccessMode::ReadOnly;
    } else if (parse_keywords({Keyword::READ, Keyword::WRITE})) {
      mode.kind = TransactionAccessMode::ReadWrite;
    } else if (required) {
      // Reached only after a comma: `READ ONLY,` with nothing usable behind it fails here, while
      // `READ ONLY` alone returns one mode.
      return expected("transaction mode", peek_token_ref());
    } else {
      return modes;
    }
    modes.push_back(mode);
    required = consume_token(TokenKind::Comma);
  }
}

// In a dialect without these modifiers the word stays unread, so absent and unsupported look the
// same to parse_begin.
std::optional<TransactionModifier> Parser::parse_begin_modifier() {
  if (!dialect_.supports_start_transaction_modifier()) return std::nullopt;
  switch (parse_one_of_keywords({Keyword::DEFERRED, Keyword::IMMEDIATE, Keyword::EXCLUSIVE,
                                 Keyword::TRY, Keyword::CATCH})
              .value_or(Keyword::NoKeyword)) {
    case Keyword::DEFERRED: return TransactionModifier::Deferred;
    case Keyword::IMMEDIATE: return TransactionModifier::Immediate;
    case Keyword::EXCLUSIVE: return TransactionModifier::Exclusive;
    case Keyword::TRY: return TransactionModifier::Try;
    case Keyword::CATCH: return TransactionModifier::Catch;
    default: return std::nullopt;
  }
}

Result<Statement> Parser::parse_begin() {
  // The modifier comes before the kind word, as in BEGIN IMMEDIATE TRANSACTION; swapping the two
  // reads would leave TRANSACTION unread after IMMEDIATE.
  std::optional<TransactionModifier> modifier = parse_begin_modifier();
  std::optional<BeginTransactionKind> kind = parse_transaction_kind_word(*this);
  TRY_ASSIGN(std::vector<TransactionMode> modes, parse_transaction_modes());
  return transaction_start(std::move(modes), true, kind, modifier);
}

// TRANSACTION is mandatory here, so the kind is fixed and there is never a modifier.
Result<Statement> Parser::parse_start_transaction() {
  TRY(expect_keyword_is(Keyword::TRANSACTION));
  TRY_ASSIGN(std::vector<TransactionMode> modes, parse_transaction_modes());
  return transaction_start(std::move(modes), false, BeginTransactionKind::Transaction,
                           std::nullopt);
}

// True for AND CHAIN, false for AND NO CHAIN and for no clause at all. The optional TRANSACTION,
// WORK or TRAN is read and dropped, so COMMIT WORK gives the same node as COMMIT.
Result<bool> Parser::parse_chain_clause() {
  parse_transaction_kind_word(*this);
  if (!parse_keyword(Keyword::AND)) return false;
  // Taking NO is what makes chain false; CHAIN must follow in either case once AND was read.
  const bool chain = !parse_keyword(Keyword::NO);
  TRY(expect_keyword_is(Keyword::CHAIN));
  return chain;
}

Result<Statement> Parser::parse_commit() {
  Statement::Commit commit;
  commit.chain = TRY(parse_chain_clause());
  return Statement{Box<Statement::Commit>(std::move(commit))};
}

Result<Statement> Parser::parse_end() {
  Statement::Commit commit;
  commit.end = true;
  // TRY or CATCH has to be taken before the chain clause, which would stop at it. Without dialect
  // support the word is left unread.
  if (dialect_.supports_end_transaction_modifier()) {
    if (parse_keyword(Keyword::TRY)) {
      commit.modifier = TransactionModifier::Try;
    } else if (parse_keyword(Keyword::CATCH)) {
      commit.modifier = TransactionModifier::Catch;
    }
  }
  commit.chain = TRY(parse_chain_clause());
  return Statement{Box<Statement::Commit>(std::move(commit))};
}

// No TO means no savepoint, which is a success with an empty optional. After TO the name is
// required, but SAVEPOINT is a filler word: `TO a` and `TO SAVEPOINT a` give the same result.
Result<std::optional<Ident>> Parser::parse_rollback_savepoint() {
  if (!parse_keyword(Keyword::TO)) return std::optional<Ident>();
  parse_keyword(Keyword::SAVEPOINT);
  TRY_ASSIGN(Ident name, parse_identifier());
  return std::optional<Ident>(std::move(name));
}

Result<Statement> Parser::parse_rollback() {
  Statement::Rollback rollback;
  // The chain clause also swallows WORK or TRANSACTION, so it must run first for ROLLBACK WORK TO
  // a to reach its TO.
  rollback.chain = TRY(parse_chain_clause());
  rollback.savepoint = TRY(parse_rollback_savepoint());
  return Statement{Box<Statement::Rollback>(std::move(rollback))};
}

Result<Statement> Parser::parse_savepoint() {
  TRY_ASSIGN(Ident name, parse_identifier());
  return Statement{Box<Statement::Savepoint>(Statement::Savepoint{std::move(name)})};
}

Result<Statement> Parser::parse_release() {
  // SAVEPOINT is optional and leaves no trace in the node.
  parse_keyword(Keyword::SAVEPOINT);
  TRY_ASSIGN(Ident name, parse_identifier());
  return Statement{
      Box<Statement::ReleaseSavepoint>(Statement::ReleaseSavepoint{std::move(name)})};
}

}  // namespace qsql
