/*
 * Lets a test state a syntax tree and its expected SQL in a few short calls. The builders stack:
 * digits become a value with a default span, then an expression, then an unnamed argument, then
 * part of a call. The two rendering helpers turn a Result into a plain string and report the
 * unwanted outcome themselves, so callers only compare text.
 */
#pragma once
// Builders for rendering tests, and the rendering of a value in one mode.

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ast/ast_statements.h"
#include "util/writer.h"

namespace qsql::render_test {

// The text of `value` in `mode`; a failed rendering fails the test.
template <class T>
std::string rendered(const T& value, RenderMode mode = RenderMode::Plain) {
  Result<std::string> text = render(value, mode);
  if (!text.ok()) {
    // ADD_FAILURE records the failure without leaving the function, so a test that expects ""
    // still fails although the returned text matches.
    ADD_FAILURE() << text.error().message;
    return "";
  }
  return std::move(text).value();
}

// Why the rendering of `value` fails; a rendering that succeeds fails the test.
template <class T>
std::string render_failure(const T& value) {
  Result<std::string> text = render(value);
  if (text.ok()) {
    ADD_FAILURE() << "rendered as " << text.value();
    return "";
  }
  return std::move(text).error().message;
}

inline Ident id(std::string value, std::optional<char> quote = {}) {
  return Ident{std::move(value), quote, {}};
}

inline ObjectName name(std::initializer_list<const char*> parts) {
  ObjectName result;
  // Parts made here carry no quote style; a quoted part has to be built by hand from `id`.
  for (const char* part : parts) result.parts.push_back(ObjectNamePart{id(part)});
  return result;
}

inline ValueWithSpan value(Value v) { return ValueWithSpan{std::move(v), {}}; }
inline ValueWithSpan number_value(std::string digits) {
  return value(Value{Value::Number{std::move(digits)}});
}
inline ValueWithSpan string_value(std::string text) {
  return value(Value{Value::SingleQuotedString{std::move(text)}});
}

inline Expr col(std::string column) { return Expr{id(std::move(column))}; }
inline Expr num(std::string digits) { return Expr{number_value(std::move(digits))}; }
inline Expr str(std::string text) { return Expr{string_value(std::move(text))}; }

// Adds no parentheses node of its own; an operand that needs one is wrapped with `nested` first.
inline Expr binary(Expr left, BinaryOperator op, Expr right) {
  return Expr{Expr::BinaryOp{std::move(left), std::move(op), std::move(right)}};
}
inline Expr eq(Expr left, Expr right) {
  return binary(std::move(left), {BinaryOperator::Eq{}}, std::move(right));
}
inline Expr nested(Expr inner) { return Expr{Expr::Nested{std::move(inner)}}; }

inline DataType int_type() { return DataType{DataType::Int{}}; }

inline FunctionArg arg(Expr e) { return FunctionArg{FunctionArg::Unnamed{FunctionArgExpr{std::move(e)}}}; }

// name(args...), with no window.
inline Function call(std::string function_name, std::vector<FunctionArg> args) {
  Function f;
  // The whole string becomes one name part, so a dot in it does not separate a schema from a
  // function.
  f.name = name({function_name.c_str()});
  f.args = FunctionArguments{FunctionArgumentList{std::nullopt, std::move(args), {}}};
  return f;
}

}  // namespace qsql::render_test
