/*
 * Builds column definitions and CHECK constraints that carry little more than a name, on top of
 * the expression builders.
 */
#pragma once
// Small builders for DDL tests.

#include <optional>
#include <string>
#include <utility>

#include "ast/ast.h"
#include "exprs_test_support.h"

namespace qsql::ddl_test {

using test::ident;
using test::identifier;
using test::object_name;
using test::span_at;

inline ColumnDef column(std::string name, Span span = {}) {
  return ColumnDef{ident(std::move(name), span), DataType{}, {}};
}

// The condition is a bare reference to the column; both optional parts stay unset.
inline TableConstraint check(std::string column) {
  return TableConstraint{
      CheckConstraint{std::nullopt, identifier(std::move(column)), std::nullopt}};
}

}  // namespace qsql::ddl_test
