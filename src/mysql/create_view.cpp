/*
 * Translates a view in three stages: its parameters are dropped, its body is judged and written,
 * and its outputs are recorded for later lookups. Judging, column classes and output names are all
 * taken from the MySQL body, so they come before write_query_body rewrites it.
 */
#include "mysql/create_view.h"

#include <string>

#include <fmt/format.h>

#include "ast/ast_statements.h"
#include "mysql/column_classes.h"
#include "mysql/derived_column_classes.h"
#include "mysql/table_names.h"
#include "mysql/table_records.h"
#include "mysql/view_output_names.h"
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

}  // namespace

void translate_create_view(qsql::CreateView& view, const QuerySection& section, std::vector<Diagnostic>& diagnostics) {
  if (view.params) {
    const std::string clauses = privilege_clauses(*view.params);
    if (!clauses.empty()) diagnostics.push_back(view_privilege_clauses_dropped(base_name_of(view.name), clauses));
    // Cleared even when no clause was named, in which case there is no finding.
    view.params.reset();
  }
  const ExpressionPieces judged = judge_query_body(*view.query, section, !view.columns.empty());
  // The columns first: a table's columns are found by its MySQL text.
  const ReadColumns read = view_read_columns(*view.query, section.column_classes);
  section.column_classes.record(view.name, view_column_classes(view, read));
  // Built before the body is written and asked after it, so each output's MySQL name can be paired
  // with its written one.
  const ViewOutputNames outputs(view);
  const WrittenBody written = write_query_body(*view.query, read, section, judged);
  for (const RenamedViewColumn& column : written.renamed_outputs) {
    diagnostics.push_back(view_column_cut_renamed(column.mysql, base_name_of(view.name), column.written));
  }
  std::vector<SpelledColumn> spelled;
  // Every output is recorded, moved or not; only a moved one earns a finding.
  for (const SpelledOutput& output : outputs.spell(view)) {
    if (output.moved) {
      diagnostics.push_back(view_output_cut_renamed(output.mysql, base_name_of(view.name), output.written));
    }
    spelled.push_back(SpelledColumn{ColumnKey(output.mysql), output.written});
  }
  section.records.declare_view(view.name, spelled);
  // Comes last because it reports the pieces left after writing, not those first judged.
  report_query_pieces(fmt::format("View `{}`", base_name_of(view.name)), written.pieces, diagnostics);
}

}  // namespace qlint
