/*
 * Finds the column of a key part by the shape of its expression. A plain name is the column
 * itself, while a prefix such as name(10) parses as a function call, so there the function's name
 * is the column.
 */
#include "mysql/key_parts.h"

#include "ast/constraint.h"
#include "ast/expr.h"
#include "util/variant.h"

namespace qlint {

const qsql::Ident* prefix_column(const qsql::Expr& expr) {
  const auto* call = qsql::get_if<qsql::Box<qsql::Function>>(&expr.kind);
  // A qualified function name has more than one part and cannot be a column prefix.
  if (call == nullptr || (*call)->name.parts.size() != 1) return nullptr;
  const auto* name = qsql::get_if<qsql::Ident>(&(*call)->name.parts.front().kind);
  const auto* list = qsql::get_if<qsql::FunctionArgumentList>(&(*call)->args.kind);
  if (name == nullptr || list == nullptr || list->args.size() != 1) return nullptr;
  const auto* unnamed = qsql::get_if<qsql::FunctionArg::Unnamed>(&list->args.front().kind);
  const auto* argument = unnamed == nullptr ? nullptr : qsql::get_if<qsql::Box<qsql::Expr>>(&unnamed->arg.kind);
  if (argument == nullptr) return nullptr;
  const auto* literal = qsql::get_if<qsql::ValueWithSpan>(&(**argument).kind);
  // The numeric argument tells a prefix from a real call: name(10) gives name, lower(name) gives
  // null.
  return literal != nullptr && qsql::holds_alternative<qsql::Value::Number>(literal->value.kind) ? name : nullptr;
}

const qsql::Ident* key_column(const qsql::IndexColumn& column) {
  const qsql::Expr& expr = column.column.expr;
  if (const auto* name = qsql::get_if<qsql::Ident>(&expr.kind)) return name;
  return prefix_column(expr);
}

}  // namespace qlint
