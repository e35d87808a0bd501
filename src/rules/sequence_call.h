#pragma once

// The sequence a call such as nextval('s') or setval('s'::regclass, 5) names:
// the string literal of its first argument, directly or under one cast.

#include <string>
#include <string_view>
#include <type_traits>

#include "ast/ast_statements.h"
#include "util/ascii.h"

namespace qlint {

// `function` is the call's last name part, in any letter case; nextval takes
// exactly one argument, the other calls any number. Nothing for any other
// expression.
template <class E>
auto* sequence_call_argument(E& value, std::string_view function) {
  using Text = std::conditional_t<std::is_const_v<E>, const std::string, std::string>;
  using Literal = std::conditional_t<std::is_const_v<E>, const qsql::Expr, qsql::Expr>;
  Text* none = nullptr;
  auto* call = qsql::get_if<qsql::Box<qsql::Function>>(&value.kind);
  if (call == nullptr || (*call)->name.parts.empty()) return none;
  const auto* last = qsql::get_if<qsql::Ident>(&(*call)->name.parts.back().kind);
  if (last == nullptr || !qsql::ascii_eq_ignore_case(last->value, function)) return none;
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
