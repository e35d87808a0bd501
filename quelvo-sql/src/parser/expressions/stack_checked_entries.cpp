// The entries into expressions and queries. Every call of the recursive
// expression and query parsers goes through them (or through stack_guarded
// directly), so that nesting the recursion budget accepts never exhausts the
// thread's stack.

#include "ast/statement.h"
#include "parser/parser.h"
#include "util/stack_guard.h"

namespace qsql {

Result<Expr> Parser::parse_expr() {
  return parse_subexpr_with_stack_check(dialect_.unknown_precedence());
}

Result<Expr> Parser::parse_subexpr_with_stack_check(std::uint8_t precedence) {
  return stack_guarded([&] { return parse_subexpr(precedence); });
}

Result<Box<Query>> Parser::parse_query_with_stack_check() {
  return stack_guarded([&] { return parse_query(); });
}

}  // namespace qsql
