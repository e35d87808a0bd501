#include "mysql/requote.h"

#include "ast/expr.h"
#include "ast/ident.h"
#include "mysql/column_spellings.h"
#include "mysql/output_quoting.h"
#include "util/ascii.h"
#include "util/variant.h"
#include "visit/visit.h"

namespace qlint {

namespace {

// A quoted identifier takes its output quoting: in backticks, or in double
// quotes under ANSI_QUOTES. A bare word inside an expression may be one of the
// words PostgreSQL reads as a call (CURRENT_DATE), so it stays as written.
void requote_backticks(qsql::Ident& ident) {
  if (ident.quote_style == '`' || ident.quote_style == '"') ident.quote_style = output_quote_style(ident.value);
}

// Walks an expression and re-quotes the identifiers it meets; a plain name
// that is a column of `columns` is written as its declaration is.
class MysqlIdentifierRequoter final : public qsql::VisitorMut {
 public:
  explicit MysqlIdentifierRequoter(const ColumnSpellings* columns) : columns_(columns) {}

  qsql::VisitFlow post_visit_expr(qsql::Expr& expr) override {
    if (auto* ident = qsql::get_if<qsql::Ident>(&expr.kind)) {
      requote_backticks(*ident);
      if (columns_ != nullptr) columns_->respell(*ident);
    } else if (auto* compound = qsql::get_if<qsql::Expr::CompoundIdentifier>(&expr.kind)) {
      for (qsql::Ident& part : compound->idents) requote_backticks(part);
    }
    return qsql::VisitFlow::Continue;
  }

 private:
  const ColumnSpellings* columns_;
};

}  // namespace

// Any byte outside the ASCII range belongs to a non-ASCII character, which
// needs quoting: looking at bytes decides as decoding would.
void requote_identifier(qsql::Ident& ident) {
  if (ident.quote_style) return requote_backticks(ident);
  // PostgreSQL refuses a reserved word as a bare name: written quoted, it is
  // the name PostgreSQL folds the bare word to.
  std::string folded = qsql::ascii_lower(ident.value);
  if (!is_reserved_word(folded)) return;
  ident.value = std::move(folded);
  ident.quote_style = '"';
}

void requote_object_name(qsql::ObjectName& name) {
  for (qsql::ObjectNamePart& part : name.parts) {
    if (auto* ident = qsql::get_if<qsql::Ident>(&part.kind)) requote_identifier(*ident);
  }
}

void requote_expression(qsql::Expr& expr, const ColumnSpellings* columns) {
  // Most expressions re-quoted are a key's column, one name: no walk for it.
  if (auto* ident = qsql::get_if<qsql::Ident>(&expr.kind)) {
    requote_backticks(*ident);
    if (columns != nullptr) columns->respell(*ident);
    return;
  }
  MysqlIdentifierRequoter requoter(columns);
  (void)qsql::visit(expr, requoter);
}

}  // namespace qlint
