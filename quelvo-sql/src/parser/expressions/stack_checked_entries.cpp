// The entries into expressions and queries. Every call of the recursive
// expression and query parsers goes through them (or through stack_guarded
// directly), so that nesting the recursion budget accepts never exhausts the
// thread's stack.

#include "ast/ast_statements.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"
#include "parser/queries/queries.h"
#include "util/stack_guard.h"

namespace qsql {

Result<Expr> parse_expr(Parser& p) {
  return parse_subexpr_with_stack_check(p, p.dialect().unknown_precedence());
}

Result<Expr> parse_subexpr_with_stack_check(Parser& p, std::uint8_t precedence) {
  return stack_guarded([&] { return parse_subexpr(p, precedence); });
}

Result<Box<Query>> parse_query_with_stack_check(Parser& p) {
  return stack_guarded([&] { return parse_query(p); });
}

}  // namespace qsql
