#pragma once

// The sequence a call such as nextval('s') or setval('s'::regclass, 5) names:
// the string literal of its first argument, directly or under one cast.

#include <string>
#include <string_view>
#include <type_traits>

#include "ast/ast_statements.h"
#include "util/ascii.h"

namespace qlint {

// Whether a call names PostgreSQL's own `function`, in any letter case:
// alone or in pg_catalog. A function of that name in another schema is the
// application's, and may count quite otherwise.
inline bool is_catalog_function(const qsql::ObjectName& name, std::string_view function) {
  const auto part_is = [&](std::size_t at, std::string_view wanted) {
    const auto* ident = qsql::get_if<qsql::Ident>(&name.parts[at].kind);
    return ident != nullptr && qsql::ascii_eq_ignore_case(ident->value, wanted);
  };
  if (name.parts.size() == 1) return part_is(0, function);
  return name.parts.size() == 2 && part_is(0, "pg_catalog") && part_is(1, function);
}

// `function` is PostgreSQL's own (`is_catalog_function`); nextval takes
// exactly one argument, the other calls any number. Nothing for any other
// expression.
template <class E>
auto* sequence_call_argument(E& value, std::string_view function) {
  using Text = std::conditional_t<std::is_const_v<E>, const std::string, std::string>;
  using Literal = std::conditional_t<std::is_const_v<E>, const qsql::Expr, qsql::Expr>;
  Text* none = nullptr;
  auto* call = qsql::get_if<qsql::Box<qsql::Function>>(&value.kind);
  if (call == nullptr || !is_catalog_function((*call)->name, function)) return none;
  auto* list = qsql::get_if<qsql::FunctionArgumentList>(&(*call)->args.kind);
  if (list == nullptr || list->args.empty() || (function == "nextval" && list->args.size() != 1)) return none;
  auto* unnamed = qsql::get_if<qsql::FunctionArg::Unnamed>(&list->args.front().kind);
  if (unnamed == nullptr) return none;
  auto* argument = qsql::get_if<qsql::Box<qsql::Expr>>(&unnamed->arg.kind);
  if (argument == nullptr) return none;
  Literal* literal = &**argument;
  if (auto* cast = qsql::get_if<qsql::Box<qsql::Expr::Cast>>(&literal->kind)) literal = &*(*cast)->expr;
  auto* value_with_span = qsql::get_if<qsql::ValueWithSpan>(&literal->kind);
  if (value_with_span == nullptr) return none;
  auto* text = qsql::get_if<qsql::Value::SingleQuotedString>(&value_with_span->value.kind);
  return text == nullptr ? none : &text->value;
}

}  // namespace qlint
