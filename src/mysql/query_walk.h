#pragma once

// The parts of a query that the translation's readers of a view's body step
// through alike: the SELECTs behind set operations, and a select item's
// expression.

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace qsql {
struct Expr;
struct Join;
struct JoinConstraint;
struct Query;
struct Select;
struct SelectItem;
struct SetExpr;
}  // namespace qsql

namespace qlint {

// The SELECTs of a query's body, its set operations' and parenthesized
// queries' included, in the order written.
std::vector<const qsql::Select*> selects_of(const qsql::SetExpr& body);
std::vector<qsql::Select*> selects_of(qsql::SetExpr& body);

// The query, and the queries its FROM clauses and common tables hold, at any
// depth, each before those it holds; not the subqueries of its expressions.
std::vector<qsql::Query*> queries_within(qsql::Query& query);

// The expression of a select item; null for a wildcard.
const qsql::Expr* item_expr(const qsql::SelectItem& item);
qsql::Expr* item_expr(qsql::SelectItem& item);

// The condition of a join (ON or USING), where its kind has one; null for a
// CROSS JOIN and its kin.
const qsql::JoinConstraint* join_constraint(const qsql::Join& join);

// The columns a USING list names, as written; none for another condition.
std::optional<std::vector<std::string_view>> using_columns(const qsql::JoinConstraint& constraint);

// The place, from 0, of the select item a whole number names where GROUP BY
// and ORDER BY take one (GROUP BY 2 groups the second item); none for an
// expression that is no such number.
std::optional<std::size_t> item_place(const qsql::Select& select, const qsql::Expr& expr);

}  // namespace qlint
