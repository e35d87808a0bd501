#pragma once

// Where a statement reads a column that the fix makes BIGINT in place of
// INTEGER or SMALLINT, and whether PostgreSQL is known to take the wider
// column there as it took the narrower one. Few forms are: a comparison,
// arithmetic with a number, an aggregate, a cast to a number or a text, the
// functions listed here, ordering and grouping. Any other form (an operator of
// a date or an array, a function with an INTEGER parameter, an array built of
// the column) may be refused or resolved otherwise, and is unproven.

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace qsql {
struct Expr;
struct Statement;
}  // namespace qsql

namespace qlint {

struct WidenedColumn;

// The widened column an expression names, or nothing.
using WidenedOf = std::function<const WidenedColumn*(const qsql::Expr& expr)>;

struct WidenedUse {
  const WidenedColumn* column = nullptr;
  // The column as the statement names it, and the expression that reads it.
  std::string reference;
  std::string reading;
};

struct WidenedUses {
  // Read in a form not known to take BIGINT as it took the narrower type.
  std::vector<WidenedUse> unproven;
  // Read whole, or through forms that keep its type (parentheses, min,
  // COALESCE, arithmetic with a number), where no expression holds it: an
  // output column of a query, a condition, an ordering. By that expression.
  std::vector<std::pair<const WidenedColumn*, const qsql::Expr*>> kept_whole;
};

// The uses of the widened columns `widened_of` finds in `statement`. The walk
// that finds each expression's parent goes through the tree as the mutating
// walk does, and changes nothing.
WidenedUses widened_uses(qsql::Statement& statement, const WidenedOf& widened_of);

}  // namespace qlint
