/*
 * Walks the key expressions and then the predicate of an index with one visitor, which adds a
 * diagnostic to the caller's list for each matching call. The visitor never stops a walk, so one
 * index can yield several findings, in the order the calls are met. The lowered function name
 * decides the match and is also what the line lookup searches the statement text for.
 */
#include "rules/index_volatile_functions.h"

#include <fmt/format.h>

#include "ast/create_index.h"
#include "rules/rule_report.h"
#include "util/ascii.h"
#include "util/writer.h"

namespace qlint {

qsql::VisitFlow IndexVolatileFunctionVisitor::pre_visit_expr(const qsql::Expr& expr) {
  const auto* function = qsql::get_if<qsql::Box<qsql::Function>>(&expr.kind);
  if (function == nullptr || (*function)->name.parts.size() != 1) return qsql::VisitFlow::Continue;
  const auto* name = qsql::get_if<qsql::Ident>(&(*function)->name.parts.front().kind);
  if (name == nullptr) return qsql::VisitFlow::Continue;
  const std::string lowered = qsql::ascii_lower(name->value);
  if (lowered != "now" && lowered != "random") return qsql::VisitFlow::Continue;
  report(diagnostics_, RuleId::IndexVolatileFunction, line_of(statement_text_, lowered),
         fmt::format("Index expression uses volatile function {}(), which is not supported in Quelvo.",
                     qsql::to_string(*name)),
         "Remove the volatile function from the index expression.", unfixable());
  // Going on after a finding lets the walk reach the call's arguments and the rest of the
  // expression.
  return qsql::VisitFlow::Continue;
}

void check_index_volatile_functions(const qsql::CreateIndex& index, std::string_view statement_text,
                                    std::vector<Diagnostic>& diagnostics) {
  IndexVolatileFunctionVisitor visitor(diagnostics, statement_text);
  for (const qsql::IndexColumn& key : index.columns) qsql::visit(key.column.expr, visitor);
  if (index.predicate) qsql::visit(*index.predicate, visitor);
}

}  // namespace qlint
