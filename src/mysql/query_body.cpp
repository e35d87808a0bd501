/*
 * Takes a MySQL query through three steps: judging its tables and structure, writing it for
 * PostgreSQL in place, and reporting what could not be carried over. Both the judging and the
 * writing change the query they are given, so their order matters. The columns' classes are read
 * between the two, and the judged pieces are handed on to the writing, which merges them with its
 * own.
 */
#include "mysql/query_body.h"

#include <string>

#include <fmt/format.h>

#include "ast/ast_statements.h"
#include "mysql/column_classes.h"
#include "mysql/derived_column_classes.h"
#include "mysql/query_catalogue.h"
#include "mysql/table_records.h"
#include "mysql/unwritten_columns.h"
#include "mysql/view_table_spellings.h"
#include "mysql/view_tables.h"
#include "rules/mysql_translation.h"

namespace qlint {

namespace {

// Two calls build "table `a` (why); column `b` (why)", the separator going in only once something
// stands before it.
void add_piece(std::string& pieces, std::string_view piece, std::string_view why) {
  if (!pieces.empty()) pieces += "; ";
  pieces += fmt::format("{} ({})", piece, why);
}

// Empty text is passed over so that no separator is left hanging.
void append_pieces(std::string& pieces, const std::string& more) {
  if (more.empty()) return;
  if (!pieces.empty()) pieces += "; ";
  pieces += more;
}

}  // namespace

ExpressionPieces judge_query_body(qsql::Query& body, const QuerySection& section, bool columns_named) {
  // Comes first, so that the judging and the table lookup below both meet the names without their
  // own database.
  drop_own_database_in_body(body, section.database);
  ExpressionPieces pieces;
  for (const QueryPiece& piece : judge_view_query(body, section.records, section.database, columns_named)) {
    if (piece.verdict.faithfulness == Faithfulness::None) add_piece(pieces.unfaithful, piece.piece, piece.verdict.note);
    if (piece.verdict.faithfulness == Faithfulness::Differs) {
      add_piece(pieces.differing, piece.piece, piece.verdict.note);
    }
  }
  // A missing table counts as unfaithful, never as merely differing.
  for (const UndeclaredTable& table : undeclared_tables(body, section.records)) {
    add_piece(pieces.unfaithful, fmt::format("table `{}`", table.name),
              table.of_another_database
                  ? "a table of another database, which the output does not hold"
                  : "no table or view of that name that the translation read comes before it in its database; "
                    "MySQL matches table names byte for byte");
  }
  return pieces;
}

WrittenBody write_query_body(qsql::Query& body, const ReadColumns& read, const QuerySection& section,
                             const ExpressionPieces& judged) {
  std::string unwritten;
  // Columns are respelled before tables, and both before the expressions are written.
  RespelledColumns respelled = respell_view_columns(body, section.records, section.unwritten_columns);
  for (const std::string& column : respelled.unwritten) {
    add_piece(unwritten, fmt::format("column `{}`", column), kUnwrittenColumn);
  }
  respell_view_tables(body, section.names);
  WrittenBody written{write_query_for_postgres(body, read), std::move(respelled.renamed_outputs)};
  append_pieces(written.pieces.unfaithful, judged.unfaithful);
  append_pieces(written.pieces.unfaithful, unwritten);
  append_pieces(written.pieces.differing, judged.differing);
  return written;
}

void report_query_pieces(std::string_view what, const ExpressionPieces& pieces, std::vector<Diagnostic>& diagnostics) {
  // Each kind gives at most one finding, with its pieces joined in it; a query with no pieces adds
  // nothing.
  if (!pieces.unfaithful.empty()) diagnostics.push_back(kept_untranslated(what, pieces.unfaithful));
  if (!pieces.differing.empty()) diagnostics.push_back(meaning_differs(what, pieces.differing));
}

void translate_query_statement(qsql::Query& query, const QuerySection& section,
                               std::vector<Diagnostic>& diagnostics) {
  // The rows a script's query returns are shown, not kept: the names of its
  // columns change nothing the script creates.
  const ExpressionPieces judged = judge_query_body(query, section, true);
  // Has to stand between the two steps: the judging may have turned a TABLE body into a SELECT,
  // and the writing respells the names the classes are found by.
  const ReadColumns read = view_read_columns(query, section.column_classes);
  report_query_pieces("Query", write_query_body(query, read, section, judged).pieces, diagnostics);
}

}  // namespace qlint
