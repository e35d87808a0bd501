/*
 * Wraps plain strings, operators and tokens into syntax tree nodes, so that a test can write an
 * expression as nested calls. Builders that take a span default it to an empty one.
 */
#pragma once
// Small builders for expression tests.

#include <optional>
#include <string>
#include <utility>

#include "ast/ast.h"

namespace qsql::test {

// The end lies one column after the start: span_at(7, 30) runs from 7:30 to 7:31.
inline Span span_at(std::uint32_t line, std::uint32_t column) {
  return Span{Location{line, column}, Location{line, column + 1}};
}

inline Ident ident(std::string value, Span span = {}, std::optional<char> quote = {}) {
  return Ident{std::move(value), quote, span};
}

inline Expr identifier(std::string value, Span span = {}) {
  return Expr{ident(std::move(value), span)};
}

inline Expr literal(Value value, Span span = {}) { return Expr{ValueWithSpan{std::move(value), span}}; }

inline Expr number(std::string text, Span span = {}) {
  return literal(Value{Value::Number{std::move(text)}}, span);
}

// Takes no span; positions come from the operands.
inline Expr binary(Expr left, BinaryOperator op, Expr right) {
  return Expr{Expr::BinaryOp{std::move(left), std::move(op), std::move(right)}};
}

// Built here rather than by keyword lookup, which belongs to the tokenizer.
inline Token keyword_token(std::string text, Keyword keyword) {
  return Token(Word{text, std::nullopt, keyword});
}

// The name has a single part, so a dot in `value` does not split it.
inline ObjectName object_name(std::string value, Span span = {}) {
  return ObjectName{{ObjectNamePart{ident(std::move(value), span)}}};
}

}  // namespace qsql::test
