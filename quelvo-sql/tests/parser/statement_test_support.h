#pragma once

// Helpers for the tests that parse whole statements.

#include <span>
#include <string_view>

#include "ast/statement.h"
#include "parser_test_support.h"
#include "utility_statement_rows.h"

namespace qsql::testing {

// The one statement of `sql`; a text of several statements fails.
inline Result<Statement> parse_one(const Dialect& dialect, std::string_view sql) {
  Result<std::vector<Statement>> statements = Parser::parse_sql(dialect, sql);
  if (!statements.ok()) return std::move(statements).error();
  if (statements.value().size() != 1) return ParserError::syntax("not one statement");
  return std::move(statements.value().front());
}

// A writer that fails at once must end every rendering with nothing written.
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

}  // namespace qsql::testing
