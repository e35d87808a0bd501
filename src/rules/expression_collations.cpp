/*
 * Looks for COLLATE in the expressions a statement walk hands over and reports those whose
 * collation name is not on a short accepted list. The free function runs the visitor, which
 * appends to the caller's diagnostics.
 */
#include "rules/expression_collations.h"

#include <fmt/format.h>

#include "ast/expr.h"
#include "rules/rule_report.h"
#include "util/ascii.h"
#include "util/writer.h"

namespace qlint {

namespace {

bool is_ident_named(const qsql::ObjectNamePart& part, std::string_view name) {
  // A name part that is not a plain identifier gives null here and so matches nothing.
  const auto* ident = qsql::get_if<qsql::Ident>(&part.kind);
  return ident != nullptr && qsql::ascii_eq_ignore_case(ident->value, name);
}

bool is_available_collation(const qsql::ObjectNamePart& part) {
  return is_ident_named(part, "C") || is_ident_named(part, "POSIX") || is_ident_named(part, "DEFAULT");
}

bool is_accepted(const qsql::ObjectName& collation) {
  const std::vector<qsql::ObjectNamePart>& parts = collation.parts;
  if (parts.size() == 1) return is_available_collation(parts[0]);
  // Two parts pass only as pg_catalog.C and the like; a longer name or another schema is refused,
  // even for a collation called C.
  return parts.size() == 2 && is_ident_named(parts[0], "pg_catalog") && is_available_collation(parts[1]);
}

}  // namespace

qsql::VisitFlow ExprCollationVisitor::pre_visit_expr(const qsql::Expr& expr) {
  const auto* collate = qsql::get_if<qsql::Expr::Collate>(&expr.kind);
  // Continue is returned on both paths, so a COLLATE nested inside this expression is still
  // reached.
  if (collate == nullptr || is_accepted(collate->collation)) return qsql::VisitFlow::Continue;
  report(diagnostics_, RuleId::Collation, line_of(statement_text_, "collate"),
         fmt::format("Expression collation {} is not available in Quelvo.", qsql::to_string(collate->collation)),
         "Use C, POSIX, or default collation, or remove the COLLATE clause.", unfixable());
  return qsql::VisitFlow::Continue;
}

void check_expression_collations(const qsql::Statement& statement, std::string_view statement_text,
                                 std::vector<Diagnostic>& diagnostics) {
  ExprCollationVisitor visitor(diagnostics, statement_text);
  qsql::visit(statement, visitor);
}

}  // namespace qlint
