#pragma once

// Walks of the syntax tree. A walker sees every expression below the root it
// is given, in a fixed order, and may stop the whole walk at any of them:
//
//   struct CollateFinder : Visitor {
//     VisitFlow pre_visit_expr(const Expr& expr) override {
//       found = holds_alternative<Expr::Collate>(expr.kind);
//       return found ? VisitFlow::Break : VisitFlow::Continue;
//     }
//     bool found = false;
//   };
//   CollateFinder finder;
//   visit(statement, finder);
//
// Children are walked in the order their records declare them (optionals
// when present, lists first to last); the read-only walk hands each
// expression to its walker before its children, the mutating walk after
// them, so that a walker that rewrites an expression sees its children
// already rewritten. Statements, queries and every other node are walked but
// never shown to the walker. Tokens, spans and plain values are leaves.
//
// Every step runs under the stack guard, so a tree of any depth is walked.
// The walk of each type is compiled once, in its family's file under
// `visit/`, against these interfaces: a walker adds no compile cost. The
// `visit` of every other tree type is declared in that family's header
// (`visit/visit_<family>.h`).

#include <cstdint>

namespace qsql {

struct Expr;
struct Statement;

enum class VisitFlow : std::uint8_t {
  Continue = 0,  // go on with the next child
  Break = 1,     // stop the whole walk
};

// Whether an answer stops the walk: a hook may answer any byte, and every
// answer but Continue counts as Break, at every step of the walk alike.
constexpr bool breaks(VisitFlow flow) { return flow != VisitFlow::Continue; }

// A read-only walker. It is held by reference for the whole walk and never
// copied, so it can collect what it finds.
class Visitor {
 public:
  virtual ~Visitor() = default;
  // Called on every expression before its children.
  virtual VisitFlow pre_visit_expr(const Expr& expr) = 0;
};

// A walker that may change expressions in place.
class VisitorMut {
 public:
  virtual ~VisitorMut() = default;
  // Called on every expression after its children, unless one of them broke.
  virtual VisitFlow post_visit_expr(Expr& expr) = 0;
};

// The roots a caller walks: a whole statement or a single expression. Each
// answers Break when some hook broke, else Continue.
VisitFlow visit(const Statement& statement, Visitor& visitor);
VisitFlow visit(Statement& statement, VisitorMut& visitor);
VisitFlow visit(const Expr& expr, Visitor& visitor);
VisitFlow visit(Expr& expr, VisitorMut& visitor);

}  // namespace qsql
