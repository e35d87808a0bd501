// Function calls, their arguments and argument clauses, and routine
// parameters.
#include <algorithm>
#include <span>

#include "ast/expr.h"
#include "ast/function.h"
#include "ast/keyword_enums.h"
#include "ast/operate_function_arg.h"
#include "ast/order_by.h"
#include "ast/query.h"
#include "ast/select.h"
#include "ast/short_clauses.h"
#include "util/writer.h"

namespace qsql {

// Writes a call from the outside in: Function writes the name and trailing clauses,
// FunctionArguments the parentheses, and FunctionArgumentList what stands between them. Arguments
// and clauses are variants, each rendered by a local visitor with one overload per form. Routine
// parameters are written separately by OperateFunctionArg.
void fmt(Writer& w, NullTreatment treatment) { w.write(to_sql(treatment)); }
void fmt(Writer& w, DuplicateTreatment treatment) { w.write(to_sql(treatment)); }

void Function::fmt(Writer& w) const {
  if (uses_odbc_syntax) w.write("{fn ");
  // No blanks or parentheses are added here, because the parameters and arguments bring their own.
  w.fill("{}{}{}", name, parameters, args);
  if (!within_group.empty()) {
    w.fill(" WITHIN GROUP (ORDER BY {})", SeparatedList(within_group, ", "));
  }
  if (filter) w.fill(" FILTER (WHERE {})", *filter);
  if (null_treatment) w.fill(" {}", *null_treatment);
  // Goes through put rather than a placeholder, which would force plain mode on the window.
  if (over) w.put(" OVER ", *over);
  if (uses_odbc_syntax) w.write('}');
}

// Any other alternative writes nothing, so the function name stands without parentheses.
void FunctionArguments::fmt(Writer& w) const {
  if (const auto* subquery = get_if<Box<Query>>(&kind)) {
    w.fill("({})", *subquery);
  } else if (const auto* list = get_if<FunctionArgumentList>(&kind)) {
    w.fill("({})", *list);
  }
}

void FunctionArgumentList::fmt(Writer& w) const {
  const std::span<const FunctionArgumentClause> all(clauses);
  // Splits the clauses into those before and those after the arguments. The count is capped at the
  // list size, since first needs a count within the span: with 3 clauses, a count of 1 gives 1 and
  // 2, and a count of 5 gives 3 and 0.
  const auto before = all.first(std::min(clauses_before_args, all.size()));
  const auto after = all.subspan(before.size());
  w.fill("{}", SeparatedList<FunctionArgumentClause>(before, " "));
  // The blank is needed only if something follows the leading clauses; the duplicate treatment
  // then brings its own trailing blank.
  if (!before.empty() && (duplicate_treatment || !args.empty())) w.write(' ');
  if (duplicate_treatment) w.fill("{} ", *duplicate_treatment);
  w.fill("{}", SeparatedList(args, ", "));
  if (after.empty()) return;
  // With no arguments and no leading clauses, the first trailing clause follows the parenthesis
  // directly, or the blank the duplicate treatment left.
  if (!before.empty() || !args.empty()) w.write(' ');
  w.fill("{}", SeparatedList<FunctionArgumentClause>(after, " "));
}

void FunctionArg::fmt(Writer& w) const {
  struct Render {
    Writer& w;
    void operator()(const Named& a) const { w.fill("{} {} {}", a.name, to_sql(a.operator_), a.arg); }
    void operator()(const ExprNamed& a) const {
      w.fill("{} {} {}", a.name, to_sql(a.operator_), a.arg);
    }
    void operator()(const Unnamed& a) const { w.put(a.arg); }
  };
  qsql::visit(Render{w}, kind);
}

void FunctionArgExpr::fmt(Writer& w) const {
  struct Render {
    Writer& w;
    void operator()(const Box<Expr>& e) const { w.put(e); }
    void operator()(const QualifiedWildcard& q) const { w.fill("{}.*", q.name); }
    void operator()(const Wildcard&) const { w.write('*'); }
    void operator()(const Box<WildcardAdditionalOptions>& options) const {
      w.fill("*{}", options);
    }
  };
  qsql::visit(Render{w}, kind);
}

void FunctionArgumentClause::fmt(Writer& w) const {
  // A new clause kind needs an overload here, or the visit does not compile.
  struct Render {
    Writer& w;
    void operator()(const IgnoreOrRespectNulls& c) const { w.put(c.treatment); }
    void operator()(const OrderBy& c) const {
      w.fill("ORDER BY {}", SeparatedList(c.exprs, ", "));
    }
    void operator()(const Limit& c) const { w.fill("LIMIT {}", c.limit); }
    void operator()(const OnOverflow& c) const { w.put(c.action); }
    void operator()(const HavingBound& c) const {
      w.fill("HAVING {} {}", to_sql(c.kind), c.expr);
    }
    void operator()(const Separator& c) const { w.fill("SEPARATOR {}", c.value); }
    void operator()(JsonNullClause c) const { w.write(to_sql(c)); }
    void operator()(const Box<JsonReturningClause>& c) const { w.put(c); }
  };
  qsql::visit(Render{w}, kind);
}

void OperateFunctionArg::fmt(Writer& w) const {
  if (mode) w.fill("{} ", to_sql(*mode));
  if (name) w.fill("{} ", *name);
  // The type is the one required part; a full parameter reads "IN a INT = 1".
  w.fill("{}", data_type);
  if (default_expr) w.fill(" = {}", *default_expr);
}

}  // namespace qsql
