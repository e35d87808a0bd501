#pragma once

// What every statement family checks of its round-trip rows and its errors:
// the row renders as expected in both modes and reads back as the same tree;
// a failing writer leaves nothing behind; an error reads exactly as listed.

#include <span>
#include <string>
#include <string_view>

#include "ast/ast_statements.h"
#include "parser_test_support.h"
#include "utility_statement_rows.h"

namespace qsql::testing {

// Kinds without a layout of their own write the plain text in pretty mode too;
// those with one (CREATE TABLE, CREATE VIEW, queries) test their layout apart.
enum class PrettyLayout { SameAsPlain, OwnLayout };

inline void expect_rows_round_trip(std::span<const RoundTripRow> rows,
                                   PrettyLayout layout = PrettyLayout::SameAsPlain) {
  for (const RoundTripRow& row : rows) {
    const std::string_view expected = row.rendering.empty() ? row.sql : row.rendering;
    Result<Statement> parsed = parse_one(row.dialect, row.sql);
    EXPECT_TRUE(parsed.ok()) << row.sql << ": " << error_text(parsed);
    if (!parsed.ok()) continue;
    const std::string plain = rendered_for(row.dialect, parsed.value());
    EXPECT_EQ(plain, expected) << row.sql;
    const Result<std::string> pretty =
        render(parsed.value(), RenderMode::Pretty, string_backslashes_of(row.dialect));
    EXPECT_TRUE(pretty.ok()) << row.sql;
    if (!pretty.ok()) continue;
    if (layout == PrettyLayout::SameAsPlain) {
      EXPECT_EQ(pretty.value(), plain) << row.sql;
    }
    Result<Statement> again = parse_one(row.dialect, plain);
    EXPECT_TRUE(again.ok()) << plain << ": " << error_text(again);
    if (!again.ok()) continue;
    EXPECT_EQ(again.value(), parsed.value()) << row.sql;
  }
}

inline void expect_failing_writer_leaves_nothing(std::span<const RoundTripRow> rows) {
  for (const RoundTripRow& row : rows) {
    Result<Statement> parsed = parse_one(row.dialect, row.sql);
    EXPECT_TRUE(parsed.ok()) << row.sql;
    if (!parsed.ok()) continue;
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

inline void expect_errors(std::span<const ErrorRow> rows) {
  for (const ErrorRow& row : rows) {
    EXPECT_EQ(error_text(Parser::parse_sql(row.dialect, row.sql)), row.error) << row.sql;
  }
}

}  // namespace qsql::testing
