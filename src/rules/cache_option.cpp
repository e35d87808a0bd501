/*
 * Builds the CACHE sequence option by wrapping the integer in a literal node.
 */
#include "rules/cache_option.h"

#include "ast/ast_statements.h"
#include "rules/integer_literal.h"

namespace qlint {

qsql::SequenceOptions cache_option(std::int64_t n) {
  return qsql::SequenceOptions{qsql::SequenceOptions::Cache{i64_literal(n)}};
}

}  // namespace qlint
