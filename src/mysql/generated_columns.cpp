/*
 * Finds which generated columns of a table another column's generation expression names, and words
 * each as a piece of a finding. The constructor takes the table's column list and fills a set of
 * keys; `read_by` then walks one column's expression and keeps the names whose key is in that set.
 */
#include "mysql/generated_columns.h"

#include <algorithm>

#include "ast/column.h"
#include "ast/expr.h"
#include "util/variant.h"
#include "visit/visit.h"

namespace qlint {

namespace {

const qsql::Expr* generation_expr(const qsql::ColumnDef& column) {
  for (const qsql::ColumnOptionDef& def : column.options) {
    const auto* generated = qsql::get_if<qsql::ColumnOption::Generated>(&def.option.kind);
    // A Generated option may carry no expression; it is passed over, and a column with no other
    // counts as not generated.
    if (generated != nullptr && generated->generation_expr) return &**generated->generation_expr;
  }
  return nullptr;
}

// The columns an expression names, bare or qualified by its table, in the
// order met.
class NamedColumns final : public qsql::Visitor {
 public:
  qsql::VisitFlow pre_visit_expr(const qsql::Expr& expr) override {
    if (const auto* name = qsql::get_if<qsql::Ident>(&expr.kind)) {
      add(*name);
    } else if (const auto* compound = qsql::get_if<qsql::Expr::CompoundIdentifier>(&expr.kind)) {
      // Only the last part is kept, so `t.a` adds `a` and the qualifier is never checked.
      if (!compound->idents.empty()) add(compound->idents.back());
    }
    return qsql::VisitFlow::Continue;
  }
  // Points into the visited tree, so it must not outlive that expression.
  std::vector<const qsql::Ident*> met;

 private:
  void add(const qsql::Ident& name) { met.push_back(&name); }
};

}  // namespace

GeneratedColumns::GeneratedColumns(const std::vector<qsql::ColumnDef>& columns) {
  for (const qsql::ColumnDef& column : columns) {
    if (generation_expr(column) != nullptr) generated_.insert(ColumnKey(column.name.value));
  }
}

std::string GeneratedColumns::read_by(const qsql::ColumnDef& column) const {
  const qsql::Expr* expr = generation_expr(column);
  if (expr == nullptr || generated_.empty()) return {};
  NamedColumns named;
  (void)qsql::visit(*expr, named);
  std::string pieces;
  std::vector<ColumnKey> said;
  for (const qsql::Ident* name : named.met) {
    const ColumnKey key(name->value);
    // Compared by key, so with `b` and `c` generated, `b + c + b` gives two pieces, `b` in its
    // first spelling.
    if (!generated_.contains(key) || std::find(said.begin(), said.end(), key) != said.end()) continue;
    said.push_back(key);
    if (!pieces.empty()) pieces += "; ";
    pieces += "column `" + name->value + "` (a generated column, which PostgreSQL's generated columns cannot read)";
  }
  return pieces;
}

}  // namespace qlint
