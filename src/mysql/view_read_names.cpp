/*
 * Collects the names a query reads, grouped by the query that reads them. The gather_names
 * overloads call each other down through WITH clauses, set operations, FROM items and derived
 * tables, appending to one list, but they do not look into expressions. A visitor finds the
 * subqueries there and starts a fresh list for each, and scopes_of adds the body's own list after
 * them. names_read_by joins the lists, and tables_read_by filters the result down to tables. The
 * results point into the query passed in, so they last only while its nodes stay where they are.
 */
#include "mysql/view_read_names.h"

#include <algorithm>

#include "ast/expr.h"
#include "ast/query.h"
#include "ast/select.h"
#include "ast/table_ref.h"
#include "util/variant.h"
#include "visit/visit_queries.h"

namespace qlint {

namespace {

// Declared ahead because the overloads recurse into each other: a derived table leads back to a
// whole query.
void gather_names(qsql::Query& query, std::vector<ReadName>& read);

void gather_names(qsql::TableWithJoins& from, std::vector<ReadName>& read);

void gather_names(qsql::TableFactor& factor, std::vector<ReadName>& read) {
  if (auto* table = qsql::get_if<qsql::TableFactor::Table>(&factor.kind)) {
    const auto* last = table->name.parts.empty() ? nullptr : qsql::get_if<qsql::Ident>(&table->name.parts.back().kind);
    // The alias wins over the name: shop.orders AS o is qualified by o, plain shop.orders by
    // orders. With no alias, a last part that is no plain identifier leaves the text empty.
    std::string qualifier = table->alias ? table->alias->name.value : last != nullptr ? last->value : std::string();
    read.push_back(ReadName{ReadName::Kind::Table, &table->name, TableKey(qualifier), {}, table->alias.has_value()});
  } else if (auto* nested = qsql::get_if<qsql::TableFactor::NestedJoin>(&factor.kind)) {
    gather_names(*nested->table_with_joins, read);
  } else if (auto* derived = qsql::get_if<qsql::TableFactor::Derived>(&factor.kind)) {
    gather_names(*derived->subquery, read);
  }
}

void gather_names(qsql::TableWithJoins& from, std::vector<ReadName>& read) {
  gather_names(from.relation, read);
  for (qsql::Join& join : from.joins) gather_names(join.relation, read);
}

void gather_names(qsql::SetExpr& body, std::vector<ReadName>& read) {
  if (auto* select = qsql::get_if<qsql::Box<qsql::Select>>(&body.kind)) {
    for (qsql::TableWithJoins& from : (*select)->from) gather_names(from, read);
    for (qsql::SelectItem& item : (*select)->projection) {
      if (const auto* named = qsql::get_if<qsql::SelectItem::ExprWithAlias>(&item.kind)) {
        read.push_back(ReadName{ReadName::Kind::ItemAlias, nullptr, {}, ColumnKey(named->alias.value), false});
      } else if (auto* every = qsql::get_if<qsql::SelectItem::QualifiedWildcard>(&item.kind)) {
        if (auto* qualifier = qsql::get_if<qsql::ObjectName>(&every->qualifier.kind)) {
          read.push_back(ReadName{ReadName::Kind::WildcardQualifier, qualifier, {}, {}, false});
        }
      }
    }
  } else if (auto* query = qsql::get_if<qsql::Box<qsql::Query>>(&body.kind)) {
    gather_names(**query, read);
  } else if (auto* operation = qsql::get_if<qsql::SetExpr::SetOperation>(&body.kind)) {
    gather_names(*operation->left, read);
    gather_names(*operation->right, read);
  }
}

void gather_names(qsql::Query& query, std::vector<ReadName>& read) {
  if (query.with) {
    for (qsql::Cte& common : query.with->cte_tables) {
      // The common table's name goes in before the names its own query reads, all into the same
      // list.
      read.push_back(ReadName{ReadName::Kind::CommonTable, nullptr, TableKey(common.alias.name.value), {}, false});
      gather_names(*common.query, read);
    }
  }
  gather_names(*query.body, read);
}

// The walk meets every subquery of the body's expressions, at any depth,
// after the subqueries it holds; each is a query of its own.
class SubqueryScopes final : public qsql::VisitorMut {
 public:
  explicit SubqueryScopes(std::vector<ReadScope>& scopes) : scopes_(scopes) {}

  qsql::VisitFlow post_visit_expr(qsql::Expr& expr) override {
    if (auto* in = qsql::get_if<qsql::Expr::InSubquery>(&expr.kind)) {
      add(*in->subquery);
    } else if (auto* exists = qsql::get_if<qsql::Expr::Exists>(&expr.kind)) {
      add(*exists->subquery);
    } else if (auto* subquery = qsql::get_if<qsql::Box<qsql::Query>>(&expr.kind)) {
      add(**subquery);
    }
    return qsql::VisitFlow::Continue;
  }

 private:
  void add(qsql::Query& query) {
    // The reference stays valid while names are gathered, since gather_names appends to
    // scope.names and not to scopes_.
    ReadScope& scope = scopes_.emplace_back();
    scope.query = &query;
    gather_names(query, scope.names);
  }

  std::vector<ReadScope>& scopes_;
};

}  // namespace

std::vector<ReadScope> scopes_of(qsql::Query& body) {
  std::vector<ReadScope> scopes;
  SubqueryScopes subqueries(scopes);
  (void)qsql::visit(body, subqueries);
  // Added only after the walk, so that the body comes last and no later growth of the vector
  // invalidates the reference.
  ReadScope& whole = scopes.emplace_back();
  whole.query = &body;
  gather_names(body, whole.names);
  return scopes;
}

std::vector<ReadName> names_read_by(qsql::Query& body) {
  std::vector<ReadName> read;
  for (ReadScope& scope : scopes_of(body)) {
    read.insert(read.end(), std::make_move_iterator(scope.names.begin()), std::make_move_iterator(scope.names.end()));
  }
  return read;
}

std::vector<qsql::ObjectName*> tables_read_by(qsql::Query& body) {
  const std::vector<ReadName> read = names_read_by(body);
  // Searches the names of all scopes together, so a WITH in one query also covers a FROM in
  // another.
  const auto common = [&](const TableKey& key) {
    return std::any_of(read.begin(), read.end(), [&](const ReadName& name) {
      return name.kind == ReadName::Kind::CommonTable && name.qualifier == key;
    });
  };
  std::vector<qsql::ObjectName*> tables;
  for (const ReadName& name : read) {
    if (name.kind != ReadName::Kind::Table) continue;
    // Given WITH recent, a FROM recent is skipped, while shop.recent has two parts and stays. A
    // table read twice is listed twice.
    if (name.table->parts.size() == 1 && common(TableKey(*name.table))) continue;
    tables.push_back(name.table);
  }
  return tables;
}

}  // namespace qlint
