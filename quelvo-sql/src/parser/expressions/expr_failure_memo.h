#pragma once

// The failure memo of the expression grammar (see Parser::remembering_failure).
// Include it only from the expression parser's own files.

#include "parser/parser.h"

namespace qsql {

template <class Operation>
auto Parser::remembering_failure(std::uint64_t key, Operation&& operation)
    -> std::invoke_result_t<Operation&> {
  if (const ExprFailure* known = remembered_failure(key)) {
    index_ = known->end_index;
    return *known->error;
  }
  auto result = operation();
  if (!result.ok()) remember_failure(key, result.error());
  return result;
}

}  // namespace qsql
