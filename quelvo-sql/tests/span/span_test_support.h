#pragma once

// Helpers of the span tests: parse a statement, reach a node of it, show a
// span as "line:column-line:column", and build located leaves by hand for the
// forms whose trees are put together in the test.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "ast/ast.h"
#include "dialect/mysql.h"
#include "dialect/postgresql.h"
#include "parser/statements/statements.h"
#include "span/span.h"

namespace qsql::testing {

inline const PostgreSqlDialect kPostgres;
inline const MySqlDialect kMySql;

// "1:8-1:9", or "empty".
std::string shown(const Span& span);

// The one statement of `sql`; a statement that does not parse fails the test
// and gives an empty SELECT. The tree views `sql`, which must outlive it.
Statement parse_statement(const Dialect& dialect, std::string_view sql);

// The parts of a parsed query statement that the span tables reach; each
// fails the test (and throws nothing) when the statement has another shape.
const Query& query_of(const Statement& statement);
const Select& select_of(const Statement& statement);
const Expr& item_expr(const Statement& statement, std::size_t index);
const TableWithJoins& from_item(const Statement& statement, std::size_t index);

// One row of a span table: a statement, the node measured in it (`path`
// names it for the failure message) and the span expected, as `shown` writes
// it.
struct SpanRow {
  const Dialect& dialect;
  std::string_view sql;
  std::string_view path;
  Span (*measure)(const Statement&);
  std::string_view expected;
};

// The measure of a row that reaches the whole statement.
inline Span whole(const Statement& statement) { return span_of(statement); }

// Checks every row, reporting each failing one with its SQL and path.
void check_rows(std::span<const SpanRow> rows);

// Located leaves for hand-built trees: a name or a token of `length`
// characters starting at line:column.
Span span_at(std::uint32_t line, std::uint32_t column, std::uint32_t length);
Ident ident_at(std::string_view name, std::uint32_t line, std::uint32_t column);
TokenWithSpan token_at(std::string_view keyword, std::uint32_t line, std::uint32_t column);
Expr column_at(std::string_view name, std::uint32_t line, std::uint32_t column);
ObjectName name_at(std::string_view name, std::uint32_t line, std::uint32_t column);

}  // namespace qsql::testing
