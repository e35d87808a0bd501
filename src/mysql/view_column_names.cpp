#include "mysql/view_column_names.h"

#include <algorithm>

#include "ast/expr.h"
#include "ast/query.h"
#include "ast/select.h"
#include "mysql/view_read_names.h"
#include "util/variant.h"
#include "visit/visit_queries.h"

namespace qlint {

namespace {

class NamedColumns final : public qsql::Visitor {
 public:
  explicit NamedColumns(std::unordered_set<ColumnKey>& names) : names_(names) {}

  qsql::VisitFlow pre_visit_expr(const qsql::Expr& expr) override {
    if (const auto* bare = qsql::get_if<qsql::Ident>(&expr.kind)) {
      names_.emplace(bare->value);
    } else if (const auto* qualified = qsql::get_if<qsql::Expr::CompoundIdentifier>(&expr.kind)) {
      if (!qualified->idents.empty()) names_.emplace(qualified->idents.back().value);
    }
    return qsql::VisitFlow::Continue;
  }

 private:
  std::unordered_set<ColumnKey>& names_;
};

bool holds_wildcard(const qsql::SetExpr& body) {
  if (const auto* select = qsql::get_if<qsql::Box<qsql::Select>>(&body.kind)) {
    return std::any_of((*select)->projection.begin(), (*select)->projection.end(), [](const qsql::SelectItem& item) {
      return qsql::holds_alternative<qsql::SelectItem::Wildcard>(item.kind) ||
             qsql::holds_alternative<qsql::SelectItem::QualifiedWildcard>(item.kind);
    });
  }
  if (const auto* query = qsql::get_if<qsql::Box<qsql::Query>>(&body.kind)) return holds_wildcard(*(*query)->body);
  if (const auto* operation = qsql::get_if<qsql::SetExpr::SetOperation>(&body.kind)) {
    return holds_wildcard(*operation->left) || holds_wildcard(*operation->right);
  }
  return false;
}

}  // namespace

ViewColumnNames column_names_of(qsql::Query& body) {
  ViewColumnNames named;
  NamedColumns walk(named.names);
  (void)qsql::visit(std::as_const(body), walk);
  for (const ReadScope& scope : scopes_of(body)) {
    if (holds_wildcard(*scope.query->body)) named.wildcard = true;
    if (scope.query->with) {
      for (const qsql::Cte& common : scope.query->with->cte_tables) {
        if (holds_wildcard(*common.query->body)) named.wildcard = true;
      }
    }
  }
  return named;
}

}  // namespace qlint
