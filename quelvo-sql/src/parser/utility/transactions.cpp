// Transaction control: BEGIN, START TRANSACTION, COMMIT, END, ROLLBACK,
// SAVEPOINT and RELEASE.

#include "ast/statement.h"
#include "parser/common/keyword_phrases.h"
#include "parser/parser.h"

namespace qsql {

namespace {

constexpr std::array kTransactionKindWords{
    phrase(BeginTransactionKind::Transaction, Keyword::TRANSACTION),
    phrase(BeginTransactionKind::Work, Keyword::WORK),
    phrase(BeginTransactionKind::Tran, Keyword::TRAN),
};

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

constexpr std::array kEndModifiers{
    phrase(TransactionModifier::Try, Keyword::TRY),
    phrase(TransactionModifier::Catch, Keyword::CATCH),
};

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

Result<std::vector<TransactionMode>> Parser::parse_transaction_modes() {
  std::vector<TransactionMode> modes;
  bool required = false;
  while (true) {
    TransactionMode mode;
    if (parse_keywords({Keyword::ISOLATION, Keyword::LEVEL})) {
      std::optional<TransactionIsolationLevel> level =
          parse_keyword_phrase(*this, kIsolationLevels);
      if (!level) return expected("isolation level", peek_token_ref());
      mode.kind = *level;
    } else if (std::optional<TransactionAccessMode> access =
                   parse_keyword_phrase(*this, kAccessModes)) {
      mode.kind = *access;
    } else if (required) {
      return expected("transaction mode", peek_token_ref());
    } else {
      return modes;
    }
    modes.push_back(mode);
    required = consume_token(TokenKind::Comma);
  }
}

std::optional<TransactionModifier> Parser::parse_begin_modifier() {
  if (!dialect_.supports_start_transaction_modifier()) return std::nullopt;
  return parse_keyword_phrase(*this, kBeginModifiers);
}

Result<Statement> Parser::parse_begin() {
  std::optional<TransactionModifier> modifier = parse_begin_modifier();
  std::optional<BeginTransactionKind> kind = parse_keyword_phrase(*this, kTransactionKindWords);
  TRY_ASSIGN(std::vector<TransactionMode> modes, parse_transaction_modes());
  return transaction_start(std::move(modes), true, kind, modifier);
}

Result<Statement> Parser::parse_start_transaction() {
  TRY(expect_keyword_is(Keyword::TRANSACTION));
  TRY_ASSIGN(std::vector<TransactionMode> modes, parse_transaction_modes());
  return transaction_start(std::move(modes), false, BeginTransactionKind::Transaction,
                           std::nullopt);
}

Result<bool> Parser::parse_chain_clause() {
  // COMMIT WORK is COMMIT: the word is not kept.
  parse_keyword_phrase(*this, kTransactionKindWords);
  if (!parse_keyword(Keyword::AND)) return false;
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
  if (dialect_.supports_end_transaction_modifier()) {
    commit.modifier = parse_keyword_phrase(*this, kEndModifiers);
  }
  commit.chain = TRY(parse_chain_clause());
  return Statement{Box<Statement::Commit>(std::move(commit))};
}

Result<std::optional<Ident>> Parser::parse_rollback_savepoint() {
  if (!parse_keyword(Keyword::TO)) return std::optional<Ident>();
  parse_keyword(Keyword::SAVEPOINT);
  TRY_ASSIGN(Ident name, parse_identifier());
  return std::optional<Ident>(std::move(name));
}

Result<Statement> Parser::parse_rollback() {
  Statement::Rollback rollback;
  rollback.chain = TRY(parse_chain_clause());
  rollback.savepoint = TRY(parse_rollback_savepoint());
  return Statement{Box<Statement::Rollback>(std::move(rollback))};
}

Result<Statement> Parser::parse_savepoint() {
  TRY_ASSIGN(Ident name, parse_identifier());
  return Statement{Box<Statement::Savepoint>(Statement::Savepoint{std::move(name)})};
}

Result<Statement> Parser::parse_release() {
  parse_keyword(Keyword::SAVEPOINT);
  TRY_ASSIGN(Ident name, parse_identifier());
  return Statement{Box<Statement::ReleaseSavepoint>(Statement::ReleaseSavepoint{std::move(name)})};
}

}  // namespace qsql
