// Spans of the located leaves, expressions, function calls and names.

#include "ast/ast_exprs.h"
#include "ast/order_by.h"
#include "span/span_fold.h"
#include "util/stack_guard.h"

namespace qsql {

Span span_of(const Ident& ident) { return ident.span; }
Span span_of(const TokenWithSpan& token) { return token.span; }
Span span_of(const ValueWithSpan& value) { return value.span; }

Span span_of(const ObjectName& name) { return fold_members(name); }
Span span_of(const ObjectNamePart& part) { return fold_members(part); }
Span span_of(const Subscript& subscript) { return fold_members(subscript); }
Span span_of(const AccessExpr& step) { return fold_members(step); }
// Dot steps hold plain text keys, so only bracketed keys count.
Span span_of(const JsonPath& path) { return fold_members(path); }
Span span_of(const FunctionArg& arg) { return fold_members(arg); }
Span span_of(const FunctionArguments& args) { return fold_members(args); }

// A bare wildcard, and the options of one, count for nothing.
Span span_of(const FunctionArgExpr& arg) {
  return qsql::visit(
      Overloaded{
          [](const Box<Expr>& expr) { return span_of(*expr); },
          [](const FunctionArgExpr::QualifiedWildcard& wildcard) { return span_of(wildcard.name); },
          [](const auto&) { return Span{}; },
      },
      arg.kind);
}

// Of an ORDER BY inside the arguments only the expressions count, and the
// clauses that hold no expression count for nothing.
Span span_of(const FunctionArgumentClause& clause) {
  return qsql::visit(
      Overloaded{
          [](const FunctionArgumentClause::OrderBy& order_by) {
            SpanFold fold;
            for (const OrderByExpr& item : order_by.exprs) fold.add(item.expr);
            return fold.result();
          },
          [](const FunctionArgumentClause::Limit& limit) { return span_of(*limit.limit); },
          [](const HavingBound& bound) { return span_of(*bound.expr); },
          [](const FunctionArgumentClause::Separator& separator) {
            return span_of(separator.value);
          },
          [](const auto&) { return Span{}; },
      },
      clause.kind);
}

// The window after OVER and the null treatment are left out.
Span span_of(const Function& function) {
  return SpanFold{}
      .add(function.name)
      .add(function.args)
      .add(function.parameters)
      .add(function.filter)
      .add(function.within_group)
      .result();
}

namespace {

// The variants whose span is not the join of all their members.
Span expr_kind_span(const Expr& expr) {
  return qsql::visit(Overloaded{
                        [](const Box<Expr::Like>& like) {
                          return SpanFold{}.add(like->expr).add(like->pattern).result();
                        },
                        [](const Box<Expr::ILike>& like) {
                          return SpanFold{}.add(like->expr).add(like->pattern).result();
                        },
                        [](const Box<Expr::SimilarTo>& like) {
                          return SpanFold{}.add(like->expr).add(like->pattern).result();
                        },
                        [](const Box<Expr::Cast>& cast) { return span_of(*cast->expr); },
                        [](const Box<Expr::Ceil>& ceil) { return span_of(*ceil->expr); },
                        [](const Box<Expr::Floor>& floor) { return span_of(*floor->expr); },
                        [](const Expr::Prefixed& prefixed) { return span_of(*prefixed.value); },
                        [](const Expr::RLike&) { return Span{}; },
                        [](const Expr::Struct&) { return Span{}; },
                        [](const Expr::Named&) { return Span{}; },
                        [](const Expr::Dictionary&) { return Span{}; },
                        [](const Map&) { return Span{}; },
                        [](const Box<Expr::MatchAgainst>&) { return Span{}; },
                        [](const Box<LambdaFunction>&) { return Span{}; },
                        [](const auto& other) { return SpanFold{}.add(other).result(); },
                    },
                    expr.kind);
}

}  // namespace

// The parser builds operator chains left-deep (a + b + c reads as
// (a + b) + c), so their left operands are followed by a loop: a chain of any
// length then costs no stack for its length. Right operands, and chains built
// right-deep in code, recurse under the guard.
Span span_of(const Expr& expr) {
  return stack_guarded([&expr] {
    SpanFold fold;
    const Expr* left = &expr;
    while (const auto* binary = get_if<Expr::BinaryOp>(&left->kind)) {
      fold.add(*binary->right);
      left = &*binary->left;
    }
    return fold.add(expr_kind_span(*left)).result();
  });
}

}  // namespace qsql
