/*
 * Builds the keys by which tables and columns are compared, the text findings show, and the
 * identifiers written for PostgreSQL.
 */
#include "mysql/name_model.h"

#include "ast/expr.h"
#include "ast/ident.h"
#include "mysql/output_quoting.h"
#include "util/ascii.h"

namespace qlint {

TableKey::TableKey(const qsql::ObjectName& name) {
  for (const qsql::ObjectNamePart& part : name.parts) {
    if (!text_.empty()) text_ += '.';
    // A part that is no plain identifier adds no text of its own to the key, whereas dotted_name
    // prints it.
    if (const auto* ident = qsql::get_if<qsql::Ident>(&part.kind)) text_ += ident->value;
  }
}

ColumnKey::ColumnKey(std::string_view name) : text_(qsql::ascii_lower(name)) {}

std::string dotted_name(const qsql::ObjectName& name) {
  std::string text;
  for (const qsql::ObjectNamePart& part : name.parts) {
    if (!text.empty()) text += '.';
    const auto* ident = qsql::get_if<qsql::Ident>(&part.kind);
    text += ident != nullptr ? ident->value : qsql::to_string(part);
  }
  return text;
}

std::string dotted_name(const qsql::Expr& column) {
  if (const auto* name = qsql::get_if<qsql::Ident>(&column.kind)) return name->value;
  std::string text;
  // The expression must be a compound identifier by now; callers may pass only column references.
  for (const qsql::Ident& part : qsql::get<qsql::Expr::CompoundIdentifier>(column.kind).idents) {
    if (!text.empty()) text += '.';
    text += part.value;
  }
  return text;
}

qsql::Ident postgres_spelling(std::string name, qsql::Span span) {
  // Worked out first, because the next line moves `name` away.
  std::optional<char> quote = output_quote_style(name);
  return qsql::Ident{std::move(name), quote, span};
}

}  // namespace qlint
