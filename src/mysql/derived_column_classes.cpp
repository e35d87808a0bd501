#include "mysql/derived_column_classes.h"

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
#include "mysql/table_names.h"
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

// The tables a FROM reads, each by the name its columns are qualified with.
void read_names(const qsql::TableWithJoins& from, std::vector<TableKey>& names);

void read_names(const qsql::TableFactor& factor, std::vector<TableKey>& names) {
  if (const auto* table = qsql::get_if<qsql::TableFactor::Table>(&factor.kind)) {
    names.emplace_back(table->alias ? table->alias->name.value : base_name_of(table->name));
  } else if (const auto* derived = qsql::get_if<qsql::TableFactor::Derived>(&factor.kind)) {
    names.push_back(derived->alias ? TableKey(derived->alias->name.value) : TableKey());
  } else if (const auto* nested = qsql::get_if<qsql::TableFactor::NestedJoin>(&factor.kind)) {
    read_names(*nested->table_with_joins, names);
  } else {
    names.emplace_back();
  }
}

void read_names(const qsql::TableWithJoins& from, std::vector<TableKey>& names) {
  read_names(from.relation, names);
  for (const qsql::Join& join : from.joins) read_names(join.relation, names);
}

// The columns a select list computes, in order, a wildcard's each; none
// once a wildcard reads a table whose columns are not known, as the places
// of the columns after it are not known either.
std::vector<std::pair<std::string, TypeClass>> computed_list(const qsql::Select& select,
                                                             const std::vector<TypeClass>& classes,
                                                             const ReadColumns& read) {
  std::vector<std::pair<std::string, TypeClass>> list;
  std::vector<TableKey> every_table;
  for (const qsql::TableWithJoins& from : select.from) read_names(from, every_table);
  for (std::size_t at = 0; at < select.projection.size() && at < classes.size(); ++at) {
    const qsql::SelectItem& item = select.projection[at];
    std::vector<TableKey> tables;
    if (qsql::holds_alternative<qsql::SelectItem::Wildcard>(item.kind)) tables = every_table;
    if (const auto* qualified = qsql::get_if<qsql::SelectItem::QualifiedWildcard>(&item.kind)) {
      const auto* table = qsql::get_if<qsql::ObjectName>(&qualified->qualifier.kind);
      if (table == nullptr) return list;
      tables.emplace_back(base_name_of(*table));
    }
    if (tables.empty()) {
      list.emplace_back(item_name(item), classes[at]);
      continue;
    }
    for (const TableKey& table : tables) {
      const TableColumnClasses* columns = read.table(table);
      if (columns == nullptr) return list;
      for (const auto& [column, type] : columns->columns()) list.emplace_back(column.text(), type);
    }
  }
  return list;
}

// The columns of a computed table: named by its own column list where it has
// one (`names`), else by its select items.
TableColumnClasses computed_columns(const qsql::Query& query, const std::vector<std::string>& names,
                                    const ReadColumns& read) {
  TableColumnClasses columns;
  const qsql::Select* select = naming_select(*query.body);
  if (select == nullptr) return columns;
  const auto list = computed_list(*select, select_item_classes(query, read), read);
  for (std::size_t at = 0; at < list.size(); ++at) {
    const std::string& name = at < names.size() ? names[at] : list[at].first;
    if (!name.empty()) columns.record(name, list[at].second);
  }
  return columns;
}

TableColumnClasses computed_columns(const qsql::Query& query, const qsql::TableAlias& alias, const ReadColumns& read) {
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

void add_derived_column_classes(const qsql::Query& body, ReadColumns& read) { add_query(body, read); }

TableColumnClasses view_column_classes(const qsql::CreateView& view, const ReadColumns& read) {
  std::vector<std::string> names;
  for (const qsql::ViewColumnDef& column : view.columns) names.push_back(column.name.value);
  return computed_columns(*view.query, names, read);
}

}  // namespace qlint
