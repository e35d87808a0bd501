#pragma once

// The checks that every statement family runs over its tables: the
// round-trip rows, the failing writer, and the exact errors.

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>

#include "ast/statement.h"
#include "parser_test_support.h"
#include "utility_statement_rows.h"

namespace qsql::testing {

inline Result<Statement> parse_one(const Dialect& dialect, std::string_view sql) {
  Result<std::vector<Statement>> statements = Parser::parse_sql(dialect, sql);
  if (!statements.ok()) return std::move(statements).error();
  if (statements.value().size() != 1) return ParserError::syntax("not one statement");
  return std::move(statements.value().front());
}

// Every row parses, renders as expected in both modes (none of these rows
// has a layout of its own) and reads back as the same tree.
inline void expect_rows_round_trip(std::span<const RoundTripRow> rows) {
  for (const RoundTripRow& row : rows) {
    const std::string_view expected = row.rendering.empty() ? row.sql : row.rendering;
    Result<Statement> parsed = parse_one(row.dialect, row.sql);
    ASSERT_TRUE(parsed.ok()) << row.sql << ": " << error_text(parsed);
    const std::string plain = to_string(parsed.value());
    EXPECT_EQ(plain, expected) << row.sql;
    EXPECT_EQ(render(parsed.value(), RenderMode::Pretty).value(), plain) << row.sql;
    Result<Statement> again = parse_one(row.dialect, plain);
    ASSERT_TRUE(again.ok()) << plain << ": " << error_text(again);
    EXPECT_EQ(again.value(), parsed.value()) << row.sql;
  }
}

inline void expect_failing_writer_writes_nothing(std::span<const RoundTripRow> rows) {
  for (const RoundTripRow& row : rows) {
    Result<Statement> parsed = parse_one(row.dialect, row.sql);
    ASSERT_TRUE(parsed.ok()) << row.sql;
    Writer w = Writer::failing_after(0);
    w.put(parsed.value());
    EXPECT_TRUE(w.failed()) << row.sql;
    EXPECT_EQ(w.output(), "") << row.sql;
  }
}

struct ErrorRow {
  const Dialect& dialect;
  std::string_view sql;
  std::string error;
};

inline std::string at(int line, int column) {
  return " at Line: " + std::to_string(line) + ", Column: " + std::to_string(column);
}

inline void expect_errors(std::span<const ErrorRow> rows) {
  for (const ErrorRow& row : rows) {
    EXPECT_EQ(error_text(Parser::parse_sql(row.dialect, row.sql)), row.error) << row.sql;
  }
}

}  // namespace qsql::testing
