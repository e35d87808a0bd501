#include "mysql/create_view.h"

#include <algorithm>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "ast/ast_statements.h"
#include "ast/expr.h"
#include "ast/function.h"
#include "mysql/identity_columns.h"
#include "mysql/mysql_only_functions.h"
#include "mysql/table_names.h"
#include "rules/mysql_translation.h"
#include "util/ascii.h"
#include "util/variant.h"
#include "util/writer.h"
#include "visit/visit_queries.h"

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

// The name of a call PostgreSQL has no function for, or null: a MySQL
// function PostgreSQL lacks, or a stored function, which MySQL writes in
// backticks or with its database, and which the translation leaves out with
// every routine.
const qsql::Ident* blocking_function(const qsql::ObjectName& name) {
  if (name.parts.empty()) return nullptr;
  const auto* last = qsql::get_if<qsql::Ident>(&name.parts.back().kind);
  if (last == nullptr) return nullptr;
  const bool stored = name.parts.size() > 1 || last->quote_style == '`';
  return stored || is_mysql_only_function(last->value) ? last : nullptr;
}

// Writes MySQL's double-quoted strings as PostgreSQL's strings, which would
// otherwise read them as column names, and CHAR casts as TEXT casts; lists
// what PostgreSQL has no form for (calls, <=>, casts, CONVERT, introducers),
// each once, in the order met.
class ViewBodyWriter final : public qsql::VisitorMut {
 public:
  qsql::VisitFlow post_visit_expr(qsql::Expr& expr) override {
    if (auto* literal = qsql::get_if<qsql::ValueWithSpan>(&expr.kind)) {
      if (auto* quoted = qsql::get_if<qsql::Value::DoubleQuotedString>(&literal->value.kind)) {
        literal->value = qsql::Value{qsql::Value::SingleQuotedString{std::move(quoted->value)}};
      }
    } else if (const auto* call = qsql::get_if<qsql::Box<qsql::Function>>(&expr.kind)) {
      if (const qsql::Ident* name = blocking_function((*call)->name)) note(name->value + "()");
    } else if (const auto* op = qsql::get_if<qsql::Expr::BinaryOp>(&expr.kind)) {
      if (qsql::holds_alternative<qsql::BinaryOperator::Spaceship>(op->op.kind)) note("<=>");
    } else if (auto* cast = qsql::get_if<qsql::Box<qsql::Expr::Cast>>(&expr.kind)) {
      write_cast_type((*cast)->data_type);
    } else if (qsql::holds_alternative<qsql::Box<qsql::Expr::Convert>>(expr.kind)) {
      note("CONVERT()");
    } else if (const auto* introduced = qsql::get_if<qsql::Expr::Prefixed>(&expr.kind)) {
      note(introduced->prefix.value + " introducer");
    }
    return qsql::VisitFlow::Continue;
  }

  const std::string& blockers() const { return blockers_; }

 private:
  // MySQL's CHAR cast makes a string of any length, PostgreSQL's a single
  // character: TEXT means what MySQL meant. SIGNED, UNSIGNED, BINARY and
  // DATETIME name no PostgreSQL type.
  void write_cast_type(qsql::DataType& type) {
    if (const auto* character = qsql::get_if<qsql::DataType::Char>(&type.kind); character && !character->length) {
      type = qsql::DataType{qsql::DataType::Text{}};
      return;
    }
    const std::string written = qsql::ascii_lower(qsql::to_string(type));
    for (std::string_view mysql_only : {"signed", "signed integer", "unsigned", "unsigned integer", "binary",
                                        "datetime"}) {
      if (written == mysql_only) return note("CAST(... AS " + qsql::to_string(type) + ")");
    }
  }

  void note(const std::string& what) {
    if (std::find(seen_.begin(), seen_.end(), what) != seen_.end()) return;
    blockers_ += blockers_.empty() ? "" : ", ";
    blockers_ += what;
    seen_.push_back(what);
  }

  std::string blockers_;
  std::vector<std::string> seen_;
};

}  // namespace

void translate_create_view(qsql::CreateView& view, std::vector<Diagnostic>& diagnostics) {
  if (view.params) {
    const std::string clauses = privilege_clauses(*view.params);
    if (!clauses.empty()) diagnostics.push_back(view_privilege_clauses_dropped(base_name_of(view.name), clauses));
    view.params.reset();
  }
  ViewBodyWriter writer;
  (void)qsql::visit(*view.query, writer);
  if (!writer.blockers().empty()) {
    diagnostics.push_back(passed_on_untranslated(fmt::format("View `{}`", base_name_of(view.name)), writer.blockers()));
  }
}

}  // namespace qlint
