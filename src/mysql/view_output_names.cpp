#include "mysql/view_output_names.h"

#include <unordered_set>
#include <utility>

#include "ast/ast_statements.h"
#include "ast/order_by.h"
#include "ast/query.h"
#include "ast/select.h"
#include "mysql/column_spellings.h"
#include "mysql/name_model.h"
#include "mysql/query_walk.h"
#include "rules/name_match.h"
#include "util/variant.h"

namespace qlint {

namespace {

// The first SELECT of the body, whose items name a set operation's columns
// too; null for VALUES.
qsql::Select* first_select(qsql::CreateView& view) {
  std::vector<qsql::Select*> selects = selects_of(*view.query->body);
  return selects.empty() ? nullptr : selects.front();
}

const qsql::Select* first_select(const qsql::CreateView& view) {
  std::vector<const qsql::Select*> selects = selects_of(std::as_const(*view.query->body));
  return selects.empty() ? nullptr : selects.front();
}

// The name an item gives its output column where the view's text holds it:
// its alias, or the column it selects alone, its last part when qualified.
const qsql::Ident* item_name(const qsql::SelectItem& item) {
  if (const auto* aliased = qsql::get_if<qsql::SelectItem::ExprWithAlias>(&item.kind)) return &aliased->alias;
  const auto* unnamed = qsql::get_if<qsql::SelectItem::UnnamedExpr>(&item.kind);
  if (unnamed == nullptr) return nullptr;
  if (const auto* column = qsql::get_if<qsql::Ident>(&unnamed->expr.kind)) return column;
  if (const auto* compound = qsql::get_if<qsql::Expr::CompoundIdentifier>(&unnamed->expr.kind)) {
    if (!compound->idents.empty()) return &compound->idents.back();
  }
  return nullptr;
}

// MySQL's ORDER BY finds an output column by its name before a table's:
// a bare name there follows the output column's new name.
void follow_in_order_by(qsql::Query& query, const std::vector<SpelledOutput>& spelled) {
  if (!query.order_by) return;
  auto* keys = qsql::get_if<qsql::OrderByKind::Expressions>(&query.order_by->kind.kind);
  if (keys == nullptr) return;
  for (qsql::OrderByExpr& key : keys->exprs) {
    auto* name = qsql::get_if<qsql::Ident>(&key.expr.kind);
    if (name == nullptr) continue;
    for (const SpelledOutput& output : spelled) {
      if (ColumnKey(name->value) == ColumnKey(output.mysql)) *name = postgres_spelling(output.written, name->span);
    }
  }
}

}  // namespace

ViewOutputNames::ViewOutputNames(const qsql::CreateView& view) {
  if (!view.columns.empty()) {
    for (const qsql::ViewColumnDef& column : view.columns) mysql_.push_back(column.name.value);
  } else if (const qsql::Select* select = first_select(view)) {
    for (const qsql::SelectItem& item : select->projection) {
      const qsql::Ident* name = item_name(item);
      mysql_.push_back(name != nullptr ? name->value : std::string());
    }
  }
}

std::vector<SpelledOutput> ViewOutputNames::spell(qsql::CreateView& view) const {
  std::vector<SpelledOutput> spelled;
  std::unordered_set<std::string> taken;
  // Spells `name`, which MySQL wrote as `mysql`; where the name changes,
  // `rename` takes the new one.
  const auto spell_one = [&](const std::string& mysql, const qsql::Ident& name, auto&& rename) {
    const WrittenColumnName written = spell_column(name, taken);
    if (written.name == normalized_ident_name(name)) return;
    spelled.push_back(SpelledOutput{mysql, written.name, written.moved});
    rename(postgres_spelling(written.name, name.span));
  };
  if (!view.columns.empty()) {
    for (std::size_t place = 0; place < view.columns.size() && place < mysql_.size(); ++place) {
      qsql::Ident& name = view.columns[place].name;
      spell_one(mysql_[place], name, [&](qsql::Ident written) { name = std::move(written); });
    }
    return spelled;
  }
  qsql::Select* select = first_select(view);
  if (select == nullptr) return spelled;
  for (std::size_t place = 0; place < select->projection.size() && place < mysql_.size(); ++place) {
    qsql::SelectItem& item = select->projection[place];
    const qsql::Ident* name = item_name(item);
    if (name == nullptr || mysql_[place].empty()) continue;
    spell_one(mysql_[place], *name, [&](qsql::Ident written) {
      if (auto* aliased = qsql::get_if<qsql::SelectItem::ExprWithAlias>(&item.kind)) {
        aliased->alias = std::move(written);
      } else {
        // A column selected alone keeps its table's name: the view's column
        // takes the new name as an alias.
        auto& unnamed = qsql::get<qsql::SelectItem::UnnamedExpr>(item.kind);
        item.kind = qsql::SelectItem::ExprWithAlias{std::move(unnamed.expr), std::move(written)};
      }
    });
  }
  follow_in_order_by(*view.query, spelled);
  return spelled;
}

}  // namespace qlint
