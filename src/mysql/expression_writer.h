#pragma once

// Writes a MySQL expression for PostgreSQL by the catalogue of its pieces:
// each piece is kept, rewritten to its PostgreSQL form, or named as one
// PostgreSQL lacks or reads with another meaning. The walk knows the type
// class of each sub-expression, from the columns it reads and its literals,
// where a piece's verdict depends on it.

#include <cstdint>
#include <string>
#include <vector>

#include "mysql/type_class.h"

namespace qsql {
struct DataType;
struct Expr;
struct Query;
}  // namespace qsql

namespace qlint {

class ReadColumns;

enum class ExpressionPlace : std::uint8_t {
  // A column's DEFAULT: a literal standing alone is judged against the
  // column's type.
  Default,
  // A CHECK, whose value PostgreSQL takes as a truth value.
  Check,
  // A generated column or an index expression, which PostgreSQL computes
  // from immutable functions alone.
  Computed,
  Elsewhere,
};

struct ExpressionContext {
  ExpressionPlace place = ExpressionPlace::Elsewhere;
  // The columns the expression may name; none known when null.
  const ReadColumns* columns = nullptr;
  // A DEFAULT's or generated column's column's type as the translation
  // writes it, which the value is stored as; a DEFAULT without it has its
  // literal judged as any other.
  const qsql::DataType* column_type = nullptr;
  // What MySQL reads otherwise of that column: an unsigned one is written
  // in a wider type than MySQL stores into.
  MysqlReading column_reading{};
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
// single-quoted, MySQL's current-time calls take PostgreSQL's forms, a
// boolean read as a number is cast, a bare name PostgreSQL reserves is
// quoted) and names the others.
ExpressionPieces write_expression_for_postgres(qsql::Expr& expr, const ExpressionContext& context);

// The same over every expression of a query, such as a view's body, whose
// WHERE and HAVING MySQL reads as truth values.
ExpressionPieces write_query_for_postgres(qsql::Query& query, const ReadColumns& columns);

// The class of each select item of the SELECT that names the query's
// columns, as the query computes it over `columns`; unknown for a wildcard.
// The query is read, not written.
std::vector<TypeClass> select_item_classes(const qsql::Query& query, const ReadColumns& columns);

}  // namespace qlint
