#include "mysql/group_by_completeness.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_set>

#include "ast/expr.h"
#include "ast/function.h"
#include "ast/query.h"
#include "ast/select.h"
#include "ast/table_ref.h"
#include "mysql/function_catalogue.h"
#include "mysql/name_model.h"
#include "mysql/query_walk.h"
#include "mysql/table_names.h"
#include "mysql/table_records.h"
#include "util/ascii.h"
#include "util/variant.h"
#include "util/writer.h"
#include "visit/visit.h"
#include "visit/visit_queries.h"

namespace qlint {

namespace {

bool is_aggregate_call(const qsql::Expr& expr) {
  const auto* call = qsql::get_if<qsql::Box<qsql::Function>>(&expr.kind);
  if (call == nullptr || (*call)->over || (*call)->name.parts.size() != 1) return false;
  const auto* name = qsql::get_if<qsql::Ident>(&(*call)->name.parts.front().kind);
  return name != nullptr && is_aggregate_function(name->value);
}

// A table the SELECT reads, by the name its columns are qualified with.
struct GroupedSource {
  TableKey qualifier;
  // None where the columns are not known: a derived table, a view, a table
  // the section does not declare.
  std::optional<DeclaredColumns> columns;
};

void gather_sources(const qsql::TableWithJoins& from, const TableRecords& tables,
                    std::vector<GroupedSource>& sources);

void gather_sources(const qsql::TableFactor& factor, const TableRecords& tables,
                    std::vector<GroupedSource>& sources) {
  if (const auto* table = qsql::get_if<qsql::TableFactor::Table>(&factor.kind)) {
    const TableKey qualifier(table->alias ? table->alias->name.value : base_name_of(table->name));
    sources.push_back(GroupedSource{qualifier, tables.columns_of(table->name)});
  } else if (const auto* nested = qsql::get_if<qsql::TableFactor::NestedJoin>(&factor.kind)) {
    gather_sources(*nested->table_with_joins, tables, sources);
  } else if (const auto* derived = qsql::get_if<qsql::TableFactor::Derived>(&factor.kind)) {
    sources.push_back(GroupedSource{derived->alias ? TableKey(derived->alias->name.value) : TableKey(), {}});
  } else {
    sources.push_back(GroupedSource{});
  }
}

void gather_sources(const qsql::TableWithJoins& from, const TableRecords& tables,
                    std::vector<GroupedSource>& sources) {
  gather_sources(from.relation, tables, sources);
  for (const qsql::Join& join : from.joins) gather_sources(join.relation, tables, sources);
}

// A column reference, keyed as MySQL finds it, with the source it reads when
// that is known.
struct ColumnReference {
  // Empty for a bare name.
  TableKey qualifier;
  ColumnKey column;
  std::optional<std::size_t> source;
};

bool has_column(const DeclaredColumns& declared, const ColumnKey& column) {
  return std::find(declared.columns.begin(), declared.columns.end(), column) != declared.columns.end();
}

// The table a qualified column reference names: the part before the column.
std::optional<TableKey> qualifier_of(const qsql::Expr& column) {
  const auto* compound = qsql::get_if<qsql::Expr::CompoundIdentifier>(&column.kind);
  if (compound == nullptr || compound->idents.size() < 2) return std::nullopt;
  return TableKey(compound->idents[compound->idents.size() - 2].value);
}

ColumnKey column_of(const qsql::Expr& column) {
  if (const auto* name = qsql::get_if<qsql::Ident>(&column.kind)) return ColumnKey(name->value);
  return ColumnKey(qsql::get<qsql::Expr::CompoundIdentifier>(column.kind).idents.back().value);
}

// Whether a source may hold the column: one whose columns are not known may.
bool may_hold(const GroupedSource& source, const ColumnKey& column) {
  return !source.columns || has_column(*source.columns, column);
}

bool is_column_reference(const qsql::Expr& expr) {
  return qsql::holds_alternative<qsql::Ident>(expr.kind) ||
         qsql::holds_alternative<qsql::Expr::CompoundIdentifier>(expr.kind);
}

// An expression as MySQL compares it with a grouped one: a column is
// keyed as the road keys columns, whatever its case or quotes, and a
// function's name in any case; a literal is kept exactly, and parentheses,
// which the tree's shape says already, go.
class ComparedForm final : public qsql::VisitorMut {
 public:
  qsql::VisitFlow post_visit_expr(qsql::Expr& expr) override {
    if (auto* name = qsql::get_if<qsql::Ident>(&expr.kind)) {
      key_column(*name);
    } else if (auto* compound = qsql::get_if<qsql::Expr::CompoundIdentifier>(&expr.kind)) {
      for (qsql::Ident& part : compound->idents) part.quote_style.reset();
      if (!compound->idents.empty()) key_column(compound->idents.back());
    } else if (auto* call = qsql::get_if<qsql::Box<qsql::Function>>(&expr.kind)) {
      for (qsql::ObjectNamePart& part : (*call)->name.parts) {
        if (auto* name = qsql::get_if<qsql::Ident>(&part.kind)) {
          name->value = qsql::ascii_lower(name->value);
          name->quote_style.reset();
        }
      }
    } else if (auto* nested = qsql::get_if<qsql::Expr::Nested>(&expr.kind)) {
      qsql::Expr inner = std::move(*nested->expr);
      expr = std::move(inner);
    }
    return qsql::VisitFlow::Continue;
  }

 private:
  static void key_column(qsql::Ident& name) {
    name.value = ColumnKey(name.value).text();
    name.quote_style.reset();
  }
};

qsql::Expr compared_form(const qsql::Expr& expr) {
  qsql::Expr form = expr;
  ComparedForm keyed;
  (void)qsql::visit(form, keyed);
  return form;
}

// The query of a subquery expression; null for any other expression. The
// operand before IN (SELECT ...) is the outer query's.
const qsql::Query* subquery_of(const qsql::Expr& expr) {
  if (const auto* query = qsql::get_if<qsql::Box<qsql::Query>>(&expr.kind)) return &**query;
  if (const auto* exists = qsql::get_if<qsql::Expr::Exists>(&expr.kind)) return &*exists->subquery;
  if (const auto* in = qsql::get_if<qsql::Expr::InSubquery>(&expr.kind)) return &*in->subquery;
  return nullptr;
}

// Whether a column reference may read one of the sources: a qualified one
// names its table, a bare one reads any that holds the column.
bool names_a_source(const std::vector<GroupedSource>& sources, const qsql::Expr& column) {
  const std::optional<TableKey> qualifier = qualifier_of(column);
  const ColumnKey name = column_of(column);
  return std::any_of(sources.begin(), sources.end(), [&](const GroupedSource& source) {
    return qualifier ? source.qualifier == *qualifier : may_hold(source, name);
  });
}

// Every expression below a root, the root included.
class ExpressionsBelow final : public qsql::Visitor {
 public:
  explicit ExpressionsBelow(std::unordered_set<const qsql::Expr*>& into) : into_(into) {}
  qsql::VisitFlow pre_visit_expr(const qsql::Expr& expr) override {
    into_.insert(&expr);
    return qsql::VisitFlow::Continue;
  }

 private:
  std::unordered_set<const qsql::Expr*>& into_;
};

// Adds every expression of a root, an expression (itself included) or a
// query, to `into`.
template <class Root>
void add_below(const Root& root, std::unordered_set<const qsql::Expr*>& into) {
  ExpressionsBelow below(into);
  (void)qsql::visit(root, below);
}

// Every expression of a tree, in the order met.
class ExpressionsInOrder final : public qsql::Visitor {
 public:
  qsql::VisitFlow pre_visit_expr(const qsql::Expr& expr) override {
    met.push_back(&expr);
    return qsql::VisitFlow::Continue;
  }
  std::vector<const qsql::Expr*> met;
};

// The column references of a subquery that read none of its own tables, nor
// those of the subqueries around it within the outer query (`inner`): the
// outer query's columns, which it reads once a group. An aggregate in the
// subquery is of its own rows, or of the outer query's groups: either way
// its columns are no single row's.
void outer_references(const qsql::Query& query, std::vector<GroupedSource> inner, const TableRecords& tables,
                      std::vector<const qsql::Expr*>& outer) {
  for (const qsql::Select* select : selects_of(*query.body)) {
    for (const qsql::TableWithJoins& from : select->from) gather_sources(from, tables, inner);
  }
  ExpressionsInOrder in_order;
  (void)qsql::visit(query, in_order);
  std::unordered_set<const qsql::Expr*> settled;
  for (const qsql::Expr* expr : in_order.met) {
    if (settled.contains(expr)) continue;
    if (const qsql::Query* nested = subquery_of(*expr)) {
      add_below(*nested, settled);
      outer_references(*nested, inner, tables, outer);
    } else if (is_aggregate_call(*expr)) {
      add_below(*expr, settled);
    } else if (is_column_reference(*expr) && !names_a_source(inner, *expr)) {
      outer.push_back(expr);
    }
  }
}

class GroupingCheck {
 public:
  GroupingCheck(const qsql::Select& select, const TableRecords& tables) : select_(select), tables_(tables) {
    for (const qsql::TableWithJoins& from : select.from) gather_sources(from, tables, sources_);
    if (const auto* grouped = qsql::get_if<qsql::GroupByExpr::Expressions>(&select.group_by.kind)) {
      for (const qsql::Expr& expr : grouped->exprs) group(expr);
      groups_ = !grouped->exprs.empty();
    }
  }

  // The expressions the SELECT computes after grouping, with what each may
  // name apart from grouped columns.
  void add(const qsql::Expr& expr) { roots_.push_back(&expr); }
  void add_sort_item(const qsql::Expr& expr) {
    if (names_select_item(expr)) return;
    add(expr);
  }

  std::vector<std::string> refused() {
    std::vector<const qsql::Expr*> columns;
    std::unordered_set<const qsql::Expr*> free;
    for (const qsql::Expr* root : roots_) {
      ExpressionsInOrder in_order;
      (void)qsql::visit(*root, in_order);
      std::unordered_set<const qsql::Expr*> in_subquery;
      for (const qsql::Expr* expr : in_order.met) {
        if (in_subquery.contains(expr)) continue;
        if (const qsql::Query* subquery = subquery_of(*expr)) {
          add_below(*subquery, in_subquery);
          std::vector<const qsql::Expr*> outer;
          outer_references(*subquery, {}, tables_, outer);
          for (const qsql::Expr* column : outer) {
            if (names_a_source(sources_, *column)) columns.push_back(column);
          }
        } else if (is_aggregate_call(*expr)) {
          groups_ = true;
          add_below(*expr, free);
        } else if (is_column_reference(*expr)) {
          columns.push_back(expr);
        } else if (is_grouped_expr(*expr)) {
          add_below(*expr, free);
        }
      }
    }
    std::vector<std::string> refused;
    if (!groups_) return refused;
    for (const qsql::SelectItem& item : select_.projection) refused_wildcard(item, refused);
    for (const qsql::Expr* column : columns) {
      if (free.contains(column) || is_fixed(reference(*column))) continue;
      std::string said = "column `" + dotted_name(*column) + "`";
      if (std::find(refused.begin(), refused.end(), said) == refused.end()) refused.push_back(std::move(said));
    }
    return refused;
  }

 private:
  // GROUP BY 2 groups the second select item, and GROUP BY name the item
  // of that alias as well as any column of that name.
  void group(const qsql::Expr& expr) {
    grouped(expr);
    if (const std::optional<std::size_t> place = item_place(select_, expr)) {
      if (const qsql::Expr* item = item_expr(select_.projection[*place])) grouped(*item);
    }
    if (const auto* name = qsql::get_if<qsql::Ident>(&expr.kind)) {
      for (const qsql::SelectItem& item : select_.projection) {
        const auto* named = qsql::get_if<qsql::SelectItem::ExprWithAlias>(&item.kind);
        if (named != nullptr && ColumnKey(named->alias.value) == ColumnKey(name->value)) grouped(named->expr);
      }
    }
  }

  void grouped(const qsql::Expr& expr) {
    if (is_column_reference(expr)) {
      grouped_columns_.push_back(reference(expr));
    } else {
      grouped_exprs_.push_back(compared_form(expr));
    }
  }

  // ORDER BY may name a select item by its place or its alias.
  bool names_select_item(const qsql::Expr& expr) const {
    if (item_place(select_, expr)) return true;
    const auto* name = qsql::get_if<qsql::Ident>(&expr.kind);
    if (name == nullptr) return false;
    return std::any_of(select_.projection.begin(), select_.projection.end(), [&](const qsql::SelectItem& item) {
      const auto* named = qsql::get_if<qsql::SelectItem::ExprWithAlias>(&item.kind);
      return named != nullptr && ColumnKey(named->alias.value) == ColumnKey(name->value);
    });
  }

  bool is_grouped_expr(const qsql::Expr& expr) const {
    if (grouped_exprs_.empty() || qsql::holds_alternative<qsql::ValueWithSpan>(expr.kind)) return false;
    return std::find(grouped_exprs_.begin(), grouped_exprs_.end(), compared_form(expr)) != grouped_exprs_.end();
  }

  ColumnReference reference(const qsql::Expr& expr) const {
    ColumnReference ref;
    ref.column = column_of(expr);
    ref.qualifier = qualifier_of(expr).value_or(TableKey());
    std::vector<std::size_t> candidates;
    for (std::size_t at = 0; at < sources_.size(); ++at) {
      const GroupedSource& source = sources_[at];
      const bool named =
          ref.qualifier.text().empty() ? may_hold(source, ref.column) : source.qualifier == ref.qualifier;
      if (named) candidates.push_back(at);
    }
    if (candidates.size() == 1) ref.source = candidates.front();
    return ref;
  }

  bool is_grouped(const ColumnReference& ref) const {
    return std::any_of(grouped_columns_.begin(), grouped_columns_.end(), [&](const ColumnReference& grouped) {
      if (grouped.column != ref.column) return false;
      if (grouped.source && ref.source) return *grouped.source == *ref.source;
      return grouped.qualifier.text().empty() || ref.qualifier.text().empty() || grouped.qualifier == ref.qualifier;
    });
  }

  // Grouped, or a column of a table whose primary key is grouped whole.
  bool is_fixed(const ColumnReference& ref) const {
    return is_grouped(ref) || (ref.source && keyed_by_group(*ref.source));
  }

  bool keyed_by_group(std::size_t source) const {
    const std::optional<DeclaredColumns>& declared = sources_[source].columns;
    if (!declared || declared->primary_key.empty()) return false;
    return std::all_of(declared->primary_key.begin(), declared->primary_key.end(), [&](const ColumnKey& column) {
      return std::any_of(grouped_columns_.begin(), grouped_columns_.end(), [&](const ColumnReference& grouped) {
        return grouped.column == column && grouped.source == source;
      });
    });
  }

  // A wildcard names every column of its tables: each must be fixed by its
  // table's grouped primary key.
  void refused_wildcard(const qsql::SelectItem& item, std::vector<std::string>& refused) const {
    if (qsql::holds_alternative<qsql::SelectItem::Wildcard>(item.kind)) {
      for (std::size_t at = 0; at < sources_.size(); ++at) {
        if (!keyed_by_group(at)) return refused.push_back("`*`");
      }
    } else if (const auto* qualified = qsql::get_if<qsql::SelectItem::QualifiedWildcard>(&item.kind)) {
      const auto* table = qsql::get_if<qsql::ObjectName>(&qualified->qualifier.kind);
      if (table == nullptr) return;
      const TableKey qualifier(base_name_of(*table));
      for (std::size_t at = 0; at < sources_.size(); ++at) {
        if (sources_[at].qualifier == qualifier && !keyed_by_group(at)) {
          return refused.push_back("`" + base_name_of(*table) + ".*`");
        }
      }
    }
  }

  const qsql::Select& select_;
  const TableRecords& tables_;
  std::vector<GroupedSource> sources_;
  std::vector<ColumnReference> grouped_columns_;
  std::vector<qsql::Expr> grouped_exprs_;
  std::vector<const qsql::Expr*> roots_;
  bool groups_ = false;
};

}  // namespace

std::vector<std::string> ungrouped_columns(const qsql::Select& select, const qsql::OrderBy* order_by,
                                           const TableRecords& tables) {
  GroupingCheck check(select, tables);
  for (const qsql::SelectItem& item : select.projection) {
    if (const auto* unnamed = qsql::get_if<qsql::SelectItem::UnnamedExpr>(&item.kind)) check.add(unnamed->expr);
    if (const auto* named = qsql::get_if<qsql::SelectItem::ExprWithAlias>(&item.kind)) check.add(named->expr);
  }
  if (select.having) check.add(*select.having);
  if (order_by != nullptr) {
    if (const auto* items = qsql::get_if<qsql::OrderByKind::Expressions>(&order_by->kind.kind)) {
      for (const qsql::OrderByExpr& item : items->exprs) check.add_sort_item(item.expr);
    }
  }
  return check.refused();
}

}  // namespace qlint
