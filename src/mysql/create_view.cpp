#include "mysql/create_view.h"

#include <string>

#include <fmt/format.h>

#include "ast/ast_statements.h"
#include "mysql/database_section.h"
#include "mysql/expression_writer.h"
#include "mysql/table_names.h"
#include "mysql/view_column_spellings.h"
#include "mysql/view_table_spellings.h"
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

void translate_create_view(qsql::CreateView& view, const DatabaseSection& section,
                           std::vector<Diagnostic>& diagnostics) {
  if (view.params) {
    const std::string clauses = privilege_clauses(*view.params);
    if (!clauses.empty()) diagnostics.push_back(view_privilege_clauses_dropped(base_name_of(view.name), clauses));
    view.params.reset();
  }
  // The columns first: a table's columns are found by its MySQL text.
  const ReadColumns read = ReadColumns::of_view(*view.query, section.column_classes);
  respell_view_columns(*view.query, section.tables);
  respell_view_tables(*view.query, section.names);
  const ExpressionPieces pieces = write_query_for_postgres(*view.query, read);
  const std::string what = fmt::format("View `{}`", base_name_of(view.name));
  if (!pieces.unfaithful.empty()) diagnostics.push_back(kept_untranslated(what, pieces.unfaithful));
  if (!pieces.differing.empty()) diagnostics.push_back(meaning_differs(what, pieces.differing));
}

}  // namespace qlint
