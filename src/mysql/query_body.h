#pragma once

// A MySQL query, a view's body or a statement of its own: the tables of the
// section it reads and their columns take their declared spellings, its
// expressions are written by the catalogue of MySQL expressions and its
// query pieces (joins, grouping, limits, sorts, windows) by the catalogue of
// queries, and what PostgreSQL lacks or reads otherwise is named.

#include <string_view>
#include <vector>

#include "chunks/diagnostic.h"
#include "mysql/expression_writer.h"
#include "mysql/view_column_spellings.h"

namespace qsql {
struct Query;
}  // namespace qsql

namespace qlint {

class ColumnClassIndex;
class ReadColumns;
class RelationNames;
class TableRecords;
class UnwrittenColumns;

// What a query's translation reads of its database section, and the index a
// view's writes: a view is recorded among the section's tables and views.
struct QuerySection {
  std::string_view database;
  TableRecords& records;
  const RelationNames& names;
  ColumnClassIndex& column_classes;
  const UnwrittenColumns& unwritten_columns;
};

// The pieces of the body's tables and query forms that PostgreSQL lacks or
// reads otherwise, judged on the names as MySQL wrote them, once the own
// database's name is gone from them. Where the query's columns are named
// elsewhere (`columns_named`), its select items do not name them.
ExpressionPieces judge_query_body(qsql::Query& body, const QuerySection& section, bool columns_named);

struct WrittenBody {
  // The writer's pieces, then `judged`'s, then the columns the output does
  // not hold.
  ExpressionPieces pieces;
  std::vector<RenamedViewColumn> renamed_outputs;
};

// Writes the body in place, reading the columns' classes from `read`, which
// was taken before the body's names were respelled.
WrittenBody write_query_body(qsql::Query& body, const ReadColumns& read, const QuerySection& section,
                             const ExpressionPieces& judged);

// An unfixable finding for the pieces with no faithful form and a warning for
// those PostgreSQL reads otherwise, naming the query as `what`.
void report_query_pieces(std::string_view what, const ExpressionPieces& pieces, std::vector<Diagnostic>& diagnostics);

// A query that stands as a statement of its own, written as a view's body
// is; a piece it does not prove keeps it as written, with its finding.
void translate_query_statement(qsql::Query& query, const QuerySection& section,
                               std::vector<Diagnostic>& diagnostics);

}  // namespace qlint
