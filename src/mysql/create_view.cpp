#include "mysql/create_view.h"

#include <string>

#include <fmt/format.h>

#include "ast/ast_statements.h"
#include "mysql/column_classes.h"
#include "mysql/derived_column_classes.h"
#include "mysql/referenced_tables.h"
#include "mysql/relation_names.h"
#include "mysql/unwritten_columns.h"
#include "mysql/expression_writer.h"
#include "mysql/query_catalogue.h"
#include "mysql/table_names.h"
#include "mysql/view_column_spellings.h"
#include "mysql/view_table_spellings.h"
#include "mysql/view_tables.h"
#include "rules/mysql_translation.h"

namespace qlint {

namespace {

// The clauses of the view's parameters, as "ALGORITHM, DEFINER"; empty when
// it has none.
std::string privilege_clauses(const qsql::CreateViewParams& params) {
  std::string clauses;
  const auto add = [&](std::string_view clause) {
    if (!clauses.empty()) clauses += ", ";
    clauses += clause;
  };
  if (params.algorithm) add("ALGORITHM");
  if (params.definer) add("DEFINER");
  if (params.security) add("SQL SECURITY");
  return clauses;
}

void add_piece(std::string& pieces, std::string_view piece, std::string_view why) {
  if (!pieces.empty()) pieces += "; ";
  pieces += fmt::format("{} ({})", piece, why);
}

// What the body's tables and query pieces lack or read otherwise, judged on
// the names as MySQL wrote them.
ExpressionPieces judge_body(qsql::Query& body, const ViewSection& section, bool columns_named) {
  const ReferencedTables& tables = section.tables;
  ExpressionPieces pieces;
  for (const QueryPiece& piece : judge_view_query(body, tables, section.database, columns_named)) {
    if (piece.verdict.faithfulness == Faithfulness::None) add_piece(pieces.unfaithful, piece.piece, piece.verdict.note);
    if (piece.verdict.faithfulness == Faithfulness::Differs) {
      add_piece(pieces.differing, piece.piece, piece.verdict.note);
    }
  }
  for (const UndeclaredTable& table : undeclared_tables(body, tables)) {
    add_piece(pieces.unfaithful, fmt::format("table `{}`", table.name),
              table.of_another_database
                  ? "a table of another database, which the output does not hold"
                  : "no table or view of that name that the translation read comes before it in its database; "
                    "MySQL matches table names byte for byte");
  }
  return pieces;
}

void append_pieces(std::string& pieces, const std::string& more) {
  if (more.empty()) return;
  if (!pieces.empty()) pieces += "; ";
  pieces += more;
}

}  // namespace

void translate_create_view(qsql::CreateView& view, const ViewSection& section, std::vector<Diagnostic>& diagnostics) {
  if (view.params) {
    const std::string clauses = privilege_clauses(*view.params);
    if (!clauses.empty()) diagnostics.push_back(view_privilege_clauses_dropped(base_name_of(view.name), clauses));
    view.params.reset();
  }
  drop_own_database_in_body(*view.query, section.database);
  const ExpressionPieces query_pieces = judge_body(*view.query, section, !view.columns.empty());
  // The columns first: a table's columns are found by its MySQL text.
  const ReadColumns read = ReadColumns::of_view(*view.query, section.column_classes);
  section.column_classes.record(view.name, view_column_classes(view, read));
  std::string unwritten;
  const RespelledColumns respelled = respell_view_columns(*view.query, section.tables, section.unwritten_columns);
  for (const std::string& column : respelled.unwritten) {
    add_piece(unwritten, fmt::format("column `{}`", column), kUnwrittenColumn);
  }
  for (const RenamedViewColumn& column : respelled.renamed_outputs) {
    diagnostics.push_back(view_column_cut_renamed(column.mysql, base_name_of(view.name), column.written));
  }
  respell_view_tables(*view.query, section.names);
  ExpressionPieces pieces = write_query_for_postgres(*view.query, read);
  append_pieces(pieces.unfaithful, query_pieces.unfaithful);
  append_pieces(pieces.unfaithful, unwritten);
  append_pieces(pieces.differing, query_pieces.differing);
  section.tables.record_view(view.name);
  const std::string what = fmt::format("View `{}`", base_name_of(view.name));
  if (!pieces.unfaithful.empty()) diagnostics.push_back(kept_untranslated(what, pieces.unfaithful));
  if (!pieces.differing.empty()) diagnostics.push_back(meaning_differs(what, pieces.differing));
}

}  // namespace qlint
