// The recursion budget.

#include "parser/parser.h"

namespace qsql {

Result<DepthGuard> Parser::take_depth_unit() {
  if (depth_budget_ == 0) return ParserError::recursion_limit_exceeded();
  --depth_budget_;
  return DepthGuard(depth_budget_);
}

}  // namespace qsql
