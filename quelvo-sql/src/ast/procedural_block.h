#pragma once

#include <optional>
#include <vector>

#include "lexer/token.h"
#include "util/box.h"
#include "util/members.h"
#include "util/variant.h"

namespace qsql {

class Writer;
struct Expr;
struct Statement;
// Every file that holds these boxes calls their one compiled copy.
QSQL_BOX_COMPILED_ONCE(Expr)

// BEGIN ... END around a statement list. A keyword that was not written is
// held as the end-of-file token, which is also what a default token is.
struct BeginEndStatements {
  TokenWithSpan begin_token;
  std::vector<Statement> statements;
  TokenWithSpan end_token;

  QSQL_MEMBERS(begin_token, statements, end_token)
  bool operator==(const BeginEndStatements&) const = default;
  // A keyword held as the end-of-file token is not written.
  void fmt(Writer& w) const;
};

// The body of one block of a procedural statement: a bare statement list, or
// a BEGIN ... END block.
struct ConditionalStatements {
  struct Sequence {
    std::vector<Statement> statements;
    QSQL_MEMBERS(statements)
    bool operator==(const Sequence&) const = default;
  };

  Variant<Sequence, BeginEndStatements> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const ConditionalStatements&) const = default;
  void fmt(Writer& w) const;
};

// One IF / ELSEIF / ELSE / WHEN block: its opening keyword as written, the
// condition, THEN when written, and the body.
struct ConditionalStatementBlock {
  TokenWithSpan start_token;
  std::optional<Box<Expr>> condition;
  std::optional<TokenWithSpan> then_token;
  ConditionalStatements conditional_statements;

  QSQL_MEMBERS(start_token, condition, then_token, conditional_statements)
  bool operator==(const ConditionalStatementBlock&) const = default;
  void fmt(Writer& w) const;
};

}  // namespace qsql
