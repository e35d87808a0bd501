#pragma once

// Writes a MySQL expression for PostgreSQL by the catalogue of its pieces:
// each piece is kept, rewritten to its PostgreSQL form, or named as one
// PostgreSQL lacks or reads with another meaning.

#include <cstdint>
#include <string>

namespace qsql {
struct Expr;
struct Query;
}  // namespace qsql

namespace qlint {

enum class ExpressionPlace : std::uint8_t {
  // A column's DEFAULT: a literal standing alone is read by the column's
  // type, which converts it apart.
  Default,
  // A generated column or an index expression, which PostgreSQL computes
  // from immutable functions alone.
  Computed,
  Elsewhere,
};

// What the walk found, each piece once, in the order met: "piece (why)",
// joined by "; ".
struct ExpressionPieces {
  // Pieces with no faithful form: what holds one does not load, or loads
  // with another meaning that cannot be said more exactly.
  std::string unfaithful;
  // Pieces PostgreSQL reads with another meaning, and what differs.
  std::string differing;
};

// Rewrites the pieces that have an exact PostgreSQL form in place (a
// character set introducer goes, a double-quoted string becomes
// single-quoted, MySQL's current-time calls take PostgreSQL's forms, a bare
// name PostgreSQL reserves is quoted) and names the others.
ExpressionPieces write_expression_for_postgres(qsql::Expr& expr, ExpressionPlace place);

// The same over every expression of a query, such as a view's body.
ExpressionPieces write_query_for_postgres(qsql::Query& query);

}  // namespace qlint
