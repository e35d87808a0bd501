/*
 * Sorts the column names a view's body holds into those tied to one table and those that might be
 * any table's, then answers whether the body may read a given column. The constructor maps each
 * qualifier to its table, and only then walks the body and places each name through that map. The
 * lookup uses the stored result alone. A name that can't be placed counts as a possible read of
 * every table, so doubt answers yes.
 */
#include "mysql/view_column_names.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "ast/expr.h"
#include "ast/query.h"
#include "ast/select.h"
#include "mysql/view_read_names.h"
#include "util/variant.h"
#include "visit/visit_queries.h"

namespace qlint {

namespace {

// Each column name an expression holds, with what qualifies it: empty for a
// bare name.
class QualifiedColumns final : public qsql::Visitor {
 public:
  qsql::VisitFlow pre_visit_expr(const qsql::Expr& expr) override {
    if (const auto* bare = qsql::get_if<qsql::Ident>(&expr.kind)) {
      named.emplace_back(std::string(), ColumnKey(bare->value));
    } else if (const auto* qualified = qsql::get_if<qsql::Expr::CompoundIdentifier>(&expr.kind)) {
      const std::vector<qsql::Ident>& idents = qualified->idents;
      if (idents.size() >= 2) {
        // The qualifier is the part just before the column, so d.t.c is kept as t and c, without
        // its database.
        named.emplace_back(idents[idents.size() - 2].value, ColumnKey(idents.back().value));
      } else if (!idents.empty()) {
        named.emplace_back(std::string(), ColumnKey(idents.back().value));
      }
    }
    return qsql::VisitFlow::Continue;
  }

  std::vector<std::pair<std::string, ColumnKey>> named;
};

bool holds_wildcard(const qsql::SetExpr& body) {
  if (const auto* select = qsql::get_if<qsql::Box<qsql::Select>>(&body.kind)) {
    return std::any_of((*select)->projection.begin(), (*select)->projection.end(), [](const qsql::SelectItem& item) {
      return qsql::holds_alternative<qsql::SelectItem::Wildcard>(item.kind) ||
             qsql::holds_alternative<qsql::SelectItem::QualifiedWildcard>(item.kind);
    });
  }
  if (const auto* query = qsql::get_if<qsql::Box<qsql::Query>>(&body.kind)) return holds_wildcard(*(*query)->body);
  // Either side is enough: SELECT a FROM t UNION SELECT * FROM u holds a wildcard.
  if (const auto* operation = qsql::get_if<qsql::SetExpr::SetOperation>(&body.kind)) {
    return holds_wildcard(*operation->left) || holds_wildcard(*operation->right);
  }
  return false;
}

}  // namespace

ViewColumnNames::ViewColumnNames(qsql::Query& body) {
  // Each qualifier a FROM gives a table, in any query of the body; one given
  // to two tables places nothing.
  std::unordered_map<TableKey, const qsql::ObjectName*> tables;
  std::unordered_set<TableKey> ambiguous;
  for (const ReadScope& scope : scopes_of(body)) {
    if (holds_wildcard(*scope.query->body)) wildcard_ = true;
    if (scope.query->with) {
      for (const qsql::Cte& common : scope.query->with->cte_tables) {
        if (holds_wildcard(*common.query->body)) wildcard_ = true;
      }
    }
    for (const ReadName& name : scope.names) {
      if (name.kind != ReadName::Kind::Table) continue;
      const auto [at, added] = tables.try_emplace(name.qualifier, name.table);
      // The map keeps the first table met. If a stands for t1 in one query and t2 in another, it
      // is ambiguous; standing for t1 twice, it is not.
      if (!added && !(TableKey(*at->second) == TableKey(*name.table))) ambiguous.insert(name.qualifier);
    }
  }
  QualifiedColumns walk;
  (void)qsql::visit(std::as_const(body), walk);
  for (auto& [qualifier, column] : walk.named) {
    const auto table = qualifier.empty() ? tables.end() : tables.find(TableKey(qualifier));
    // With FROM t1 AS a, a.x goes to t1's set, while a bare x or an unknown z.x stays unplaced.
    if (table == tables.end() || ambiguous.contains(table->first)) {
      unplaced_.insert(std::move(column));
    } else {
      of_table_[TableKey(*table->second)].insert(std::move(column));
    }
  }
}

bool ViewColumnNames::may_read(const TableKey& table, const ColumnKey& column) const {
  // One wildcard answers yes for any table and column.
  if (wildcard_ || unplaced_.contains(column)) return true;
  const auto placed = of_table_.find(table);
  return placed != of_table_.end() && placed->second.contains(column);
}

}  // namespace qlint
