#pragma once

// A part of a MySQL key names a column, plain or as a prefix col(N) of its
// first N characters or bytes, or is an expression.

namespace qsql {
struct Expr;
struct Ident;
struct IndexColumn;
}  // namespace qsql

namespace qlint {

// The column of a prefix col(N): a call of one plain name on one number;
// null for any other expression.
const qsql::Ident* prefix_column(const qsql::Expr& expr);

// The column a key part names, written plain or as a col(N) prefix; null for
// any other expression.
const qsql::Ident* key_column(const qsql::IndexColumn& column);

}  // namespace qlint
