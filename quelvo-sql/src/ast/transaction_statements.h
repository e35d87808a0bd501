/*
 * Describes the statements that start, commit, roll back and mark transactions, as values that
 * compare by their members and declare fmt to write themselves. StartTransaction is the widest,
 * because it can also carry a body of statements and an exception part. That body is a list of
 * Statement, which is why Statement is declared ahead.
 */
#pragma once
// The statements that open, end and mark a transaction.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ast/ast_clauses.h"
#include "ast/ast_ddl.h"
#include "ast/ast_exprs.h"
#include "ast/ast_queries.h"
#include "ast/ast_statement_parts.h"
#include "ast/stmt_session.h"
#include "ast/stmt_block.h"
#include "util/box.h"
#include "util/members.h"

namespace qsql {

struct Statement;
QSQL_BOX_COMPILED_ONCE(Statement)

struct StartTransaction {
  std::vector<TransactionMode> modes;
  bool begin = false;
  std::optional<BeginTransactionKind> transaction;
  std::optional<TransactionModifier> modifier;
  // std::vector accepts an element type that is still incomplete, but Statement must be complete
  // wherever members of this vector are used.
  std::vector<Statement> statements;
  // The optional keeps an absent exception part apart from one that is present with an empty list.
  std::optional<std::vector<ExceptionWhen>> exception;
  bool has_end_keyword = false;

  QSQL_MEMBERS(modes, begin, transaction, modifier, statements, exception, has_end_keyword)
  bool operator==(const StartTransaction&) const = default;
  void fmt(Writer& w) const;
};

struct Commit {
  bool chain = false;
  bool end = false;
  std::optional<TransactionModifier> modifier;

  QSQL_MEMBERS(chain, end, modifier)
  bool operator==(const Commit&) const = default;
  void fmt(Writer& w) const;
};

struct Rollback {
  bool chain = false;
  // Empty for a rollback of the whole transaction.
  std::optional<Ident> savepoint;

  QSQL_MEMBERS(chain, savepoint)
  bool operator==(const Rollback&) const = default;
  void fmt(Writer& w) const;
};

struct Savepoint {
  Ident name;

  QSQL_MEMBERS(name)
  bool operator==(const Savepoint&) const = default;
  void fmt(Writer& w) const;
};

struct ReleaseSavepoint {
  Ident name;

  QSQL_MEMBERS(name)
  bool operator==(const ReleaseSavepoint&) const = default;
  void fmt(Writer& w) const;
};

// The boxed types of this header, compiled once in special_members_statements.cpp.
#define QSQL_TRANSACTION_STATEMENTS_BOXES(X) X(StartTransaction) X(Commit) X(Rollback) \
  X(Savepoint) X(ReleaseSavepoint)
QSQL_TRANSACTION_STATEMENTS_BOXES(QSQL_BOX_COMPILED_ONCE)

}  // namespace qsql
