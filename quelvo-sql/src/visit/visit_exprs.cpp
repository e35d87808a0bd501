// The walks of this family's types, compiled here once for every walker, and
// the expression walk, the only one that shows nodes to the walker.

#include "ast/ast.h"
#include "visit/tree_walks.h"
#include "visit/walk.h"

namespace qsql {

QSQL_VISIT_EXPR_TYPES(QSQL_DEFINE_VISIT)

// The walker sees an expression before its children, and may stop before
// they are walked.
VisitFlow visit(const Expr& expr, Visitor& visitor) {
  return stack_guarded([&] {
    if (breaks(visitor.pre_visit_expr(expr))) return VisitFlow::Break;
    return walk_detail::walk(expr.kind, visitor);
  });
}

// The walker sees an expression after its children, which it may already
// have changed; a child that broke keeps it from seeing this one.
VisitFlow visit(Expr& expr, VisitorMut& visitor) {
  return stack_guarded([&] {
    if (breaks(walk_detail::walk(expr.kind, visitor))) return VisitFlow::Break;
    return breaks(visitor.post_visit_expr(expr)) ? VisitFlow::Break : VisitFlow::Continue;
  });
}

}  // namespace qsql
