#include "mysql/derived_column_classes.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ast/column.h"
#include "ast/query.h"
#include "ast/view_ddl.h"
#include "ast/select.h"
#include "ast/table_ref.h"
#include "mysql/column_classes.h"
#include "mysql/expression_writer.h"
#include "mysql/name_model.h"
#include "mysql/query_catalogue.h"
#include "mysql/query_walk.h"
#include "mysql/table_names.h"
#include "mysql/view_read_names.h"
#include "util/stack_guard.h"
#include "util/variant.h"

namespace qlint {

namespace {

// The name MySQL gives a select item's column: its alias, or the column it
// reads; empty for any other item, which a query outside names by no name
// it can be sure of.
std::string item_name(const qsql::SelectItem& item) {
  if (const auto* named = qsql::get_if<qsql::SelectItem::ExprWithAlias>(&item.kind)) return named->alias.value;
  const auto* unnamed = qsql::get_if<qsql::SelectItem::UnnamedExpr>(&item.kind);
  if (unnamed == nullptr) return {};
  if (const auto* name = qsql::get_if<qsql::Ident>(&unnamed->expr.kind)) return name->value;
  if (const auto* compound = qsql::get_if<qsql::Expr::CompoundIdentifier>(&unnamed->expr.kind)) {
    return compound->idents.empty() ? std::string() : compound->idents.back().value;
  }
  return {};
}

using ComputedList = std::vector<std::pair<std::string, TypeClass>>;

std::optional<ComputedList> joined_columns(const qsql::TableWithJoins& from, const ReadColumns& read);

// The columns a table of a FROM gives a wildcard; none when they are not
// known.
std::optional<ComputedList> factor_columns(const qsql::TableFactor& factor, const ReadColumns& read) {
  if (const auto* nested = qsql::get_if<qsql::TableFactor::NestedJoin>(&factor.kind)) {
    return joined_columns(*nested->table_with_joins, read);
  }
  const TableColumns* columns = nullptr;
  if (const auto* table = qsql::get_if<qsql::TableFactor::Table>(&factor.kind)) {
    columns = read.table(TableKey(table->alias ? table->alias->name.value : base_name_of(table->name)));
  } else if (const auto* derived = qsql::get_if<qsql::TableFactor::Derived>(&factor.kind);
             derived != nullptr && derived->alias) {
    columns = read.table(TableKey(derived->alias->name.value));
  }
  if (columns == nullptr) return std::nullopt;
  ComputedList list;
  for (const auto& [column, type] : columns->classes()) list.emplace_back(column.text(), type);
  return list;
}

const TypeClass* find_column(const ComputedList& list, const std::string& name) {
  const auto found = std::find_if(list.begin(), list.end(), [&](const auto& column) { return column.first == name; });
  return found != list.end() ? &found->second : nullptr;
}

// The columns a join matches by name: its USING list, or for NATURAL those
// both sides hold, in the left side's order.
std::vector<std::string> matched_names(const qsql::JoinConstraint* constraint, const ComputedList& left,
                                       const ComputedList& right) {
  std::vector<std::string> names;
  if (constraint == nullptr) return names;
  if (const auto listed = using_columns(*constraint)) {
    for (std::string_view column : *listed) names.push_back(ColumnKey(column).text());
  } else if (qsql::holds_alternative<qsql::JoinConstraint::Natural>(constraint->kind)) {
    for (const auto& column : left) {
      if (find_column(right, column.first) != nullptr) names.push_back(column.first);
    }
  }
  return names;
}

// The columns a FROM item gives a wildcard, as MySQL orders them: the
// columns a join matches by name once, first, then the others of each side;
// none when a table's columns are not known.
std::optional<ComputedList> joined_columns(const qsql::TableWithJoins& from, const ReadColumns& read) {
  std::optional<ComputedList> list = factor_columns(from.relation, read);
  for (const qsql::Join& join : from.joins) {
    if (!list) return std::nullopt;
    const std::optional<ComputedList> right = factor_columns(join.relation, read);
    if (!right) return std::nullopt;
    const std::vector<std::string> matched = matched_names(join_constraint(join), *list, *right);
    ComputedList joined;
    for (const std::string& name : matched) {
      const TypeClass* on_left = find_column(*list, name);
      const TypeClass* on_right = find_column(*right, name);
      if (on_left == nullptr || on_right == nullptr) return std::nullopt;
      joined.emplace_back(name, common_class(*on_left, *on_right));
    }
    const auto unmatched = [&](const auto& column) {
      return std::find(matched.begin(), matched.end(), column.first) == matched.end();
    };
    std::copy_if(list->begin(), list->end(), std::back_inserter(joined), unmatched);
    std::copy_if(right->begin(), right->end(), std::back_inserter(joined), unmatched);
    list = std::move(joined);
  }
  return list;
}

// The columns a select list computes, in order, a wildcard's each; none
// once a wildcard reads a table whose columns are not known, as the places
// of the columns after it are not known either.
ComputedList computed_list(const qsql::Select& select, const std::vector<TypeClass>& classes,
                           const ReadColumns& read) {
  ComputedList list;
  for (std::size_t at = 0; at < select.projection.size() && at < classes.size(); ++at) {
    const qsql::SelectItem& item = select.projection[at];
    if (qsql::holds_alternative<qsql::SelectItem::Wildcard>(item.kind)) {
      for (const qsql::TableWithJoins& from : select.from) {
        const std::optional<ComputedList> columns = joined_columns(from, read);
        if (!columns) return list;
        list.insert(list.end(), columns->begin(), columns->end());
      }
    } else if (const auto* qualified = qsql::get_if<qsql::SelectItem::QualifiedWildcard>(&item.kind)) {
      const auto* table = qsql::get_if<qsql::ObjectName>(&qualified->qualifier.kind);
      const TableColumns* columns = table != nullptr ? read.table(TableKey(base_name_of(*table))) : nullptr;
      if (columns == nullptr) return list;
      for (const auto& [column, type] : columns->classes()) list.emplace_back(column.text(), type);
    } else {
      // PostgreSQL makes a column of a bare NULL a TEXT one, and later
      // readers compare it as such.
      list.emplace_back(item_name(item), classes[at].is(TypeClassKind::Null) ? TypeClass{TypeClassKind::Text} : classes[at]);
    }
  }
  return list;
}

// The columns of a computed table: named by its own column list where it has
// one (`names`), else by its select items.
TableColumns computed_columns(const qsql::Query& query, const std::vector<std::string>& names,
                              const ReadColumns& read) {
  TableColumns columns;
  const qsql::Select* select = naming_select(*query.body);
  if (select == nullptr) return columns;
  const auto list = computed_list(*select, select_item_classes(query, read), read);
  for (std::size_t at = 0; at < list.size(); ++at) {
    const std::string& name = at < names.size() ? names[at] : list[at].first;
    if (!name.empty()) columns.record(name, list[at].second);
  }
  return columns;
}

TableColumns computed_columns(const qsql::Query& query, const qsql::TableAlias& alias, const ReadColumns& read) {
  std::vector<std::string> names;
  for (const qsql::TableAliasColumnDef& column : alias.columns) names.push_back(column.name.value);
  return computed_columns(query, names, read);
}

void add_query(const qsql::Query& query, ReadColumns& read);
void add_query_here(const qsql::Query& query, ReadColumns& read);

void add_factor(const qsql::TableFactor& factor, ReadColumns& read);
void add_body_here(const qsql::SetExpr& body, ReadColumns& read);

void add_from(const qsql::TableWithJoins& from, ReadColumns& read) {
  add_factor(from.relation, read);
  for (const qsql::Join& join : from.joins) add_factor(join.relation, read);
}

void add_factor(const qsql::TableFactor& factor, ReadColumns& read) {
  if (const auto* nested = qsql::get_if<qsql::TableFactor::NestedJoin>(&factor.kind)) {
    return add_from(*nested->table_with_joins, read);
  }
  const auto* derived = qsql::get_if<qsql::TableFactor::Derived>(&factor.kind);
  if (derived == nullptr) return;
  add_query(*derived->subquery, read);
  if (derived->alias) {
    read.add(TableKey(derived->alias->name.value), computed_columns(*derived->subquery, *derived->alias, read));
  }
}

void add_body(const qsql::SetExpr& body, ReadColumns& read) {
  qsql::stack_guarded([&] { add_body_here(body, read); });
}

void add_body_here(const qsql::SetExpr& body, ReadColumns& read) {
  if (const auto* select = qsql::get_if<qsql::Box<qsql::Select>>(&body.kind)) {
    for (const qsql::TableWithJoins& from : (*select)->from) add_from(from, read);
  } else if (const auto* query = qsql::get_if<qsql::Box<qsql::Query>>(&body.kind)) {
    add_query(**query, read);
  } else if (const auto* operation = qsql::get_if<qsql::SetExpr::SetOperation>(&body.kind)) {
    add_body(*operation->left, read);
    add_body(*operation->right, read);
  }
}

// A body may nest queries as deep as it is long: each is read on a stack
// that has room for it.
void add_query(const qsql::Query& query, ReadColumns& read) {
  qsql::stack_guarded([&] { add_query_here(query, read); });
}

void add_query_here(const qsql::Query& query, ReadColumns& read) {
  if (query.with) {
    for (const qsql::Cte& common : query.with->cte_tables) {
      add_query(*common.query, read);
      read.add(TableKey(common.alias.name.value), computed_columns(*common.query, common.alias, read));
    }
  }
  add_body(*query.body, read);
}

}  // namespace

ReadColumns view_read_columns(qsql::Query& body, const ColumnClassIndex& index) {
  ReadColumns read;
  for (const ReadName& name : names_read_by(body)) {
    if (name.kind != ReadName::Kind::Table) continue;
    if (const TableColumns* columns = index.find(*name.table)) read.add_table(name.qualifier, *columns);
  }
  add_query(body, read);
  return read;
}

TableColumns view_column_classes(const qsql::CreateView& view, const ReadColumns& read) {
  std::vector<std::string> names;
  for (const qsql::ViewColumnDef& column : view.columns) names.push_back(column.name.value);
  return computed_columns(*view.query, names, read);
}

}  // namespace qlint
