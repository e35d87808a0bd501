/*
 * Walks a parsed query and hands back pointers into its tree, which stay good only as long as the
 * tree is neither moved nor reshaped. One recursion descends through set operations to the
 * SELECTs; the other descends through FROM clauses and common tables to the nested queries, and
 * uses the first to find the SELECTs of a body. The other functions look at a single select item,
 * join or condition without descending.
 */
#include "mysql/query_walk.h"

#include <charconv>

#include "ast/expr.h"
#include "ast/query.h"
#include "ast/select.h"
#include "ast/table_ref.h"
#include "util/variant.h"

namespace qlint {

namespace {

// A template, so that the const and the mutable `selects_of` share one walk. A body of another
// kind adds nothing, so the list may come back empty.
template <class Body, class Select>
void gather_selects(Body& body, std::vector<Select*>& selects) {
  if (auto* select = qsql::get_if<qsql::Box<qsql::Select>>(&body.kind)) {
    selects.push_back(&**select);
  } else if (auto* query = qsql::get_if<qsql::Box<qsql::Query>>(&body.kind)) {
    gather_selects(*(*query)->body, selects);
  } else if (auto* operation = qsql::get_if<qsql::SetExpr::SetOperation>(&body.kind)) {
    // Left before right keeps the written order: (A UNION B) EXCEPT C gives A, B, C.
    gather_selects(*operation->left, selects);
    gather_selects(*operation->right, selects);
  }
}

template <class Expr, class Item>
Expr* expression_of(Item& item) {
  if (auto* unnamed = qsql::get_if<qsql::SelectItem::UnnamedExpr>(&item.kind)) return &unnamed->expr;
  if (auto* named = qsql::get_if<qsql::SelectItem::ExprWithAlias>(&item.kind)) return &named->expr;
  return nullptr;
}

// Declared ahead because the two overloads call each other: a derived table leads back to a query.
void gather_queries(qsql::Query& query, std::vector<qsql::Query*>& queries);

void gather_queries(qsql::TableFactor& factor, std::vector<qsql::Query*>& queries) {
  if (auto* derived = qsql::get_if<qsql::TableFactor::Derived>(&factor.kind)) {
    gather_queries(*derived->subquery, queries);
  } else if (auto* nested = qsql::get_if<qsql::TableFactor::NestedJoin>(&factor.kind)) {
    // The first table of a parenthesized join stands apart from the joined ones, so both have to
    // be visited.
    gather_queries(nested->table_with_joins->relation, queries);
    for (qsql::Join& join : nested->table_with_joins->joins) gather_queries(join.relation, queries);
  }
}

void gather_queries(qsql::Query& query, std::vector<qsql::Query*>& queries) {
  queries.push_back(&query);
  if (query.with) {
    for (qsql::Cte& common : query.with->cte_tables) gather_queries(*common.query, queries);
  }
  // Going through `selects_of` reaches the FROM clauses on both sides of a UNION, not just the
  // first.
  for (qsql::Select* select : selects_of(*query.body)) {
    for (qsql::TableWithJoins& from : select->from) {
      gather_queries(from.relation, queries);
      for (qsql::Join& join : from.joins) gather_queries(join.relation, queries);
    }
  }
}

}  // namespace

std::vector<qsql::Query*> queries_within(qsql::Query& query) {
  std::vector<qsql::Query*> queries;
  gather_queries(query, queries);
  return queries;
}

std::vector<const qsql::Select*> selects_of(const qsql::SetExpr& body) {
  std::vector<const qsql::Select*> selects;
  gather_selects(body, selects);
  return selects;
}

std::vector<qsql::Select*> selects_of(qsql::SetExpr& body) {
  std::vector<qsql::Select*> selects;
  gather_selects(body, selects);
  return selects;
}

const qsql::Expr* item_expr(const qsql::SelectItem& item) { return expression_of<const qsql::Expr>(item); }

qsql::Expr* item_expr(qsql::SelectItem& item) { return expression_of<qsql::Expr>(item); }

// The number is still text here. With two items, "2" gives 1, while "0", "3" and "1.5" give none.
std::optional<std::size_t> item_place(const qsql::Select& select, const qsql::Expr& expr) {
  const auto* literal = qsql::get_if<qsql::ValueWithSpan>(&expr.kind);
  const auto* number = literal == nullptr ? nullptr : qsql::get_if<qsql::Value::Number>(&literal->value.kind);
  if (number == nullptr) return std::nullopt;
  std::size_t place = 0;
  const char* end = number->value.data() + number->value.size();
  const auto [stop, error] = std::from_chars(number->value.data(), end, place);
  // `stop != end` refuses text read only in part, as "1.5" is up to its point, and `error` a
  // number too large for the type. Zero has to be refused before the subtraction, which would
  // wrap.
  if (error != std::errc{} || stop != end || place == 0 || place > select.projection.size()) return std::nullopt;
  return place - 1;
}

const qsql::JoinConstraint* join_constraint(const qsql::Join& join) {
  // Picks the join kinds by whether they have a `constraint` member, so no list of kinds is kept
  // here. The pointer leads into `join`.
  return qsql::visit(
      [](const auto& kind) -> const qsql::JoinConstraint* {
        if constexpr (requires { kind.constraint; }) {
          return &kind.constraint;
        } else {
          return nullptr;
        }
      },
      join.join_operator.kind);
}

std::optional<std::vector<std::string_view>> using_columns(const qsql::JoinConstraint& constraint) {
  const auto* listed = qsql::get_if<qsql::JoinConstraint::Using>(&constraint.kind);
  if (listed == nullptr) return std::nullopt;
  std::vector<std::string_view> names;
  for (const qsql::ObjectName& name : listed->names) {
    // The last part is the column, so t.id gives id. A name whose last part is no plain identifier
    // is left out, which can make the result shorter than the list.
    const auto* column = name.parts.empty() ? nullptr : qsql::get_if<qsql::Ident>(&name.parts.back().kind);
    if (column != nullptr) names.push_back(column->value);
  }
  return names;
}

}  // namespace qlint
