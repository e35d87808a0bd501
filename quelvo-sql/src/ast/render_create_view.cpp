// CREATE VIEW with its column list and MySQL parameters. In pretty mode the
// query starts on a line of its own.

#include "ast/column.h"
#include "ast/query.h"
#include "ast/view_ddl.h"
#include "ast/view_params.h"
#include "util/quote_escape.h"
#include "util/variant.h"
#include "util/writer.h"

namespace qsql {

namespace {

void put_name_part(Writer& w, const CreateView& view) {
  if (!view.if_not_exists) {
    w.put(view.name);
  } else if (view.name_before_not_exists) {
    w.fill("{} IF NOT EXISTS", view.name);
  } else {
    w.fill("IF NOT EXISTS {}", view.name);
  }
}

}  // namespace

void ViewColumnDef::fmt(Writer& w) const {
  w.put(name);
  if (data_type) w.fill(" {}", *data_type);
  if (!options) return;
  if (const auto* commas = get_if<ColumnOptions::CommaSeparated>(&options->kind)) {
    w.fill(" {}", SeparatedList(commas->options, ", "));
  } else {
    w.fill(" {}", SeparatedList(get<ColumnOptions::SpaceSeparated>(options->kind).options, " "));
  }
}

void CreateViewParams::fmt(Writer& w) const {
  if (algorithm) w.fill("ALGORITHM = {} ", to_sql(*algorithm));
  if (definer) w.fill("DEFINER = {} ", *definer);
  if (security) w.fill("SQL SECURITY {} ", to_sql(*security));
}

void CreateView::fmt(Writer& w) const {
  // TEMPORARY is one of CREATE's own modifiers, read before the view's words
  // and after OR REPLACE and OR ALTER, in that order.
  w.fill("CREATE {}{}{}", or_replace ? "OR REPLACE " : "", or_alter ? "OR ALTER " : "",
         temporary ? "TEMPORARY " : "");
  if (params) w.put(*params);
  w.fill("{}{}{}VIEW ", secure ? "SECURE " : "", materialized ? "MATERIALIZED " : "",
         recursive ? "RECURSIVE " : "");
  put_name_part(w, *this);
  if (to) w.fill(" TO {}", *to);
  if (copy_grants) w.write(" COPY GRANTS");
  if (!columns.empty()) w.fill(" ({})", SeparatedList(columns, ", "));
  if (holds_alternative<CreateTableOptions::With>(options.kind)) w.fill(" {}", options);
  if (comment) w.fill(" COMMENT = {}", QuotedText{*comment, '\''});
  if (!cluster_by.empty()) w.fill(" CLUSTER BY ({})", SeparatedList(cluster_by, ", "));
  if (holds_alternative<CreateTableOptions::Options>(options.kind)) w.fill(" {}", options);
  w.put(" AS", NewlineOrSpace{}, *query);
  if (check_option) w.fill(" {}", to_sql(*check_option));
  if (with_no_schema_binding) w.write(" WITH NO SCHEMA BINDING");
}

}  // namespace qsql
