#pragma once

// The statement of the kind that holds a parser's payload, for the dispatchers
// that hand on whatever a statement's own parser returned.

#include <utility>

#include "ast/ast_statements.h"
#include "util/result.h"

namespace qsql {

template <class Payload>
Result<Statement> payload_statement(Result<Payload> payload) {
  if (!payload.ok()) return std::move(payload).error();
  return Statement{Box<Payload>(std::move(payload).value())};
}

}  // namespace qsql
