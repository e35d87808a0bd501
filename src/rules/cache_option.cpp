#include "rules/cache_option.h"

#include <string>

#include "ast/statement.h"

namespace qlint {

qsql::SequenceOptions cache_option(std::int64_t n) {
  qsql::Expr number{qsql::ValueWithSpan{qsql::Value{qsql::Value::Number{std::to_string(n), false}}, {}}};
  return qsql::SequenceOptions{qsql::SequenceOptions::Cache{std::move(number)}};
}

}  // namespace qlint
