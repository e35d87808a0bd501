#pragma once
// Small builders for DDL tests.

#include <optional>
#include <string>
#include <utility>

#include "ast/ast.h"

namespace qsql::ddl_test {

inline Span span_at(std::uint32_t line, std::uint32_t column) {
  return Span{Location{line, column}, Location{line, column + 1}};
}

inline Ident ident(std::string value, Span span = {}) {
  return Ident{std::move(value), std::nullopt, span};
}

inline ObjectName object_name(std::string value, Span span = {}) {
  return ObjectName{{ObjectNamePart{ident(std::move(value), span)}}};
}

inline Expr identifier(std::string value, Span span = {}) {
  return Expr{ident(std::move(value), span)};
}

inline ColumnDef column(std::string name, Span span = {}) {
  return ColumnDef{ident(std::move(name), span), DataType{}, {}};
}

inline TableConstraint check(std::string column) {
  return TableConstraint{
      CheckConstraint{std::nullopt, identifier(std::move(column)), std::nullopt}};
}

}  // namespace qsql::ddl_test
