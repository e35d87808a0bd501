// The data statements: every row of the round-trip table parses, renders as
// expected and reads back as the same tree; COPY's data blocks keep every row
// and value; the exact errors with their positions.

#include <gtest/gtest.h>

#include "ast/ast_statements.h"
#include "data_statement_rows.h"
#include "parser/dml/dml.h"
#include "parser_test_support.h"
#include "round_trip.h"
#include "statement_rows_check.h"

namespace qsql::testing {
namespace {

TEST(DataStatements, RenderAndReadBackAsTheSameTree) {
  for (const RoundTripRow& row : data_statement_rows()) {
    const RoundTrip trip = round_trip(Grammar::Statement, row.dialect, row.sql);
    EXPECT_EQ(trip.outcome, RoundTripOutcome::Same) << describe(trip, row.sql);
    EXPECT_EQ(trip.rendering, row.rendering.empty() ? row.sql : row.rendering) << row.sql;
  }
}

TEST(DataStatements, ExactErrors) {
  const ErrorRow rows[] = {
      // COPY
      {postgres(), "COPY t", syntax_error("FROM or TO", "EOF")},
      {postgres(), "COPY t (a) INTO x", syntax_error("FROM or TO", "INTO", at(1, 12))},
      {postgres(), "COPY t () FROM STDIN", syntax_error("identifier", ")", at(1, 9))},
      {postgres(), "COPY t FROM STDIN foo", syntax_error(";", "foo", at(1, 19))},
      {postgres(), "COPY t FROM", syntax_error("literal string", "EOF")},
      {postgres(), "COPY t FROM PROGRAM", syntax_error("literal string", "EOF")},
      {postgres(), "COPY t FROM 'f' WITH ()", syntax_error("option", ")", at(1, 23))},
      {postgres(), "COPY t FROM 'f' (FORMAT csv", syntax_error(")", "EOF")},
      {postgres(), "COPY t FROM 'f' (DELIMITER '')",
       "sql parser error: Expect a char, found \"\"" + at(1, 28)},
      {postgres(), "COPY t FROM 'f' (QUOTE 'ab')",
       "sql parser error: Expect a char, found \"ab\"" + at(1, 24)},
      {postgres(), "COPY t FROM 'f' (ESCAPE E'\\t\"\\\\')",
       "sql parser error: Expect a char, found \"\\t\\\"\\\\\"" + at(1, 25)},
      {postgres(), "COPY t FROM 'f' (FORCE_QUOTE ())", syntax_error("identifier", ")", at(1, 31))},
      {postgres(), "COPY t FROM 'f' (FORCE_NULL a)",
       syntax_error("a list of columns in parentheses", "a", at(1, 29))},
      // A legacy option that fails ends the options; the statement loop reports the rest.
      {postgres(), "COPY t FROM 'f' IGNOREHEADER 'one'",
       syntax_error("end of statement", "IGNOREHEADER", at(1, 17))},
      {postgres(), "COPY t FROM 'f' CSV FORMAT AS NOTHING",
       syntax_error("end of statement", "FORMAT", at(1, 21))},
      {postgres(), "COPY t FROM STDIN CSV NOTHING", syntax_error(";", "NOTHING", at(1, 23))},
      // UNLOAD
      {postgres(), "UNLOAD 'q' TO s", syntax_error("(", "'q'", at(1, 8))},
      {postgres(), "UNLOAD('q') s", syntax_error("TO", "s", at(1, 13))},
      {postgres(), "UNLOAD('q' TO s", syntax_error(")", "TO", at(1, 12))},
      {postgres(), "UNLOAD('q') TO s KEYRA_ROLE", syntax_error("literal string", "EOF")},
  };
  for (const ErrorRow& row : rows) {
    EXPECT_EQ(error_text(Parser::parse_sql(row.dialect, row.sql)), row.error) << row.sql;
  }
}

// The option readers on their own, where COPY's loop would hide their errors.
TEST(DataStatements, LegacyOptionErrors) {
  const ErrorRow rows[] = {
      {postgres(), "IGNOREHEADER 'one'", syntax_error("literal int", "'one'", at(1, 14))},
      {postgres(), "IGNOREHEADER 18446744073709551616",
       "sql parser error: Could not parse '18446744073709551616' as u64: number too large to fit "
       "in target type" + at(1, 14)},
      {postgres(), "FORMAT AS NOTHING", syntax_error("option", "NOTHING", at(1, 11))},
      {postgres(), "PARTITION (a)", syntax_error("BY", "(", at(1, 11))},
      {postgres(), "PARTITION BY a", syntax_error("a list of columns in parentheses", "a", at(1, 14))},
      {postgres(), "MAXFILESIZE 'x' MB", syntax_error("literal number", "'x'", at(1, 13))},
      {postgres(), "DELIMITER AS 'ab'", "sql parser error: Expect a char, found \"ab\"" + at(1, 14)},
      {postgres(), "KEYRA_ROLE 5", syntax_error("literal string", "5", at(1, 12))},
  };
  for (const ErrorRow& row : rows) {
    Parser parser = loaded_parser(row.dialect, row.sql);
    EXPECT_EQ(error_text(parse_copy_legacy_options(parser)), row.error) << row.sql;
  }
  const ErrorRow csv_rows[] = {
      {postgres(), "FORCE NULL a", syntax_error("csv option", "NULL", at(1, 7))},
      {postgres(), "DELIMITER ','", syntax_error("csv option", "DELIMITER", at(1, 1))},
  };
  for (const ErrorRow& row : csv_rows) {
    Parser parser = loaded_parser(row.dialect, row.sql);
    EXPECT_EQ(error_text(parse_copy_legacy_csv_option(parser)), row.error) << row.sql;
  }
}

TEST(DataStatements, LegacyCsvTakesItsSubOptionsAndStopsAtTheFirstOther) {
  Result<Statement> parsed =
      parse_one(postgres(), "COPY t FROM 'f' CSV QUOTE AS '\"' FORCE NOT NULL a, b HEADER DELIMITER ','");
  ASSERT_TRUE(parsed.ok()) << error_text(parsed);
  const auto& copy = *qsql::get<Box<Copy>>(parsed.value().kind);
  ASSERT_EQ(copy.legacy_options.size(), 2u);
  const auto& csv = qsql::get<CopyLegacyOption::Csv>(copy.legacy_options[0].kind);
  EXPECT_EQ(csv.options.size(), 3u);
  EXPECT_TRUE(qsql::holds_alternative<CopyLegacyOption::Delimiter>(copy.legacy_options[1].kind));
}

// ---- COPY data blocks -------------------------------------------------------

using RowValues = std::vector<std::optional<std::string>>;

std::vector<RowValues> values_of(const std::vector<CopyDataRow>& rows) {
  std::vector<RowValues> values;
  for (const CopyDataRow& row : rows) values.push_back(row.values);
  return values;
}

const Copy& copy_of(const Statement& statement) {
  return *qsql::get<Box<Copy>>(statement.kind);
}

// COPY t FROM the target, with nothing else.
Copy copy_of_t(CopyTarget target) {
  CopySource::Table table;
  table.table_name.parts.push_back(ObjectNamePart{Ident{"t", std::nullopt, Span{}}});
  Copy copy;
  copy.source.kind = std::move(table);
  copy.target = std::move(target);
  return copy;
}

struct DataBlockRow {
  std::string_view sql;
  std::vector<RowValues> rows;
};

// Rows of pg_dump's text format hold what SQL cannot: quotes, comment marks,
// dollar quotes, semicolons and backslash escapes. Every value comes back as
// written, and the rendering reads back as the same rows.
TEST(CopyDataBlocks, EveryValueIsKeptAsWrittenRowByRow) {
  const DataBlockRow rows[] = {
      {"COPY t (a, b) FROM stdin;\n1\tx\n\\.\n", {{"1", "x"}}},
      {"COPY t (a, b, c) FROM stdin;\nO'Brien\t\\N\t\n\\.", {{"O'Brien", std::nullopt, ""}}},
      {"COPY t FROM stdin;\na\\tb\\\\c\\n\t;\t-- not a comment\n/* x\t$$ y\t\"q\n\\.",
       {{"a\\tb\\\\c\\n", ";", "-- not a comment"}, {"/* x", "$$ y", "\"q"}}},
      // An empty line is a row of one empty value; \N inside a value is text.
      {"COPY t FROM stdin;\n\n\\Nx\t\\\\N\n\\.", {{""}, {"\\Nx", "\\\\N"}}},
      // Without an end marker the block runs to the end, its last line included.
      {"COPY t FROM stdin;\n1\t2\nlast", {{"1", "2"}, {"last"}}},
      // The line of the ";" may end in a comment; the block starts on the next line.
      {"COPY t FROM stdin; -- rows follow\n1\n\\.", {{"1"}}},
      // Lines that only look like the end marker are data.
      {"COPY t FROM stdin;\n\\.x\n \\.\n\\.", {{"\\.x"}, {" \\."}}},
      // Carriage returns of CRLF lines stay in the last value of each row.
      {"COPY t FROM stdin;\r\n1\t2\r\n\\.\r\n", {{"1", "2\r"}}},
  };
  for (const DataBlockRow& row : rows) {
    Result<Statement> parsed = parse_one(postgres(), row.sql);
    ASSERT_TRUE(parsed.ok()) << row.sql << ": " << error_text(parsed);
    ASSERT_TRUE(copy_of(parsed.value()).rows.has_value()) << row.sql;
    EXPECT_EQ(values_of(*copy_of(parsed.value()).rows), row.rows) << row.sql;
    const std::string rendered = to_string(parsed.value());
    Result<Statement> again = parse_one(postgres(), rendered);
    ASSERT_TRUE(again.ok()) << rendered << ": " << error_text(again);
    EXPECT_EQ(again.value(), parsed.value()) << rendered;
  }
}

TEST(CopyDataBlocks, TheRenderingWritesOneRowPerLine) {
  Result<Statement> parsed =
      parse_one(postgres(), "COPY t (a, b) FROM stdin;\n1\t\\N\n\t'x'\n\\.\n");
  ASSERT_TRUE(parsed.ok()) << error_text(parsed);
  EXPECT_EQ(to_string(parsed.value()), "COPY t (a, b) FROM STDIN;\n1\t\\N\n\t'x'\n\\.");
}

// The statements after a block parse as SQL again.
TEST(CopyDataBlocks, StatementsAfterTheBlockAreRead) {
  Result<std::vector<Statement>> parsed = Parser::parse_sql(
      postgres(), "COPY t FROM stdin;\n1;2\n\\.\nCOPY u FROM stdin;\nx\n\\.\nCOMMIT;");
  ASSERT_TRUE(parsed.ok()) << error_text(parsed);
  ASSERT_EQ(parsed.value().size(), 3u);
  EXPECT_EQ(values_of(*copy_of(parsed.value()[0]).rows), std::vector<RowValues>{{"1;2"}});
  EXPECT_EQ(values_of(*copy_of(parsed.value()[1]).rows), std::vector<RowValues>{{"x"}});
  EXPECT_TRUE(qsql::holds_alternative<Box<Commit>>(parsed.value()[2].kind));
}

// The lint engine hands COPY over without its block: no rows, and nothing to render.
TEST(CopyDataBlocks, AStatementWithoutBlockHasNoRows) {
  for (std::string_view sql : {"COPY t (a) FROM stdin", "COPY t FROM stdin;", "COPY t FROM stdin;  "}) {
    Result<Statement> parsed = parse_one(postgres(), sql);
    ASSERT_TRUE(parsed.ok()) << sql << ": " << error_text(parsed);
    EXPECT_FALSE(copy_of(parsed.value()).rows.has_value()) << sql;
  }
  Result<Statement> parsed = parse_one(postgres(), "COPY t (a) FROM stdin");
  ASSERT_TRUE(parsed.ok());
  EXPECT_EQ(to_string(parsed.value()), "COPY t (a) FROM STDIN");
}

// A tree that would render a line reading back as something else fails the
// writer: a value must not end its row, its block or its value early.
TEST(CopyDataBlocks, RowsThatWouldReadBackOtherwiseFailTheWriter) {
  const RowValues refused[] = {
      {"a\nb"}, {"a\tb"}, {"\\N"}, {"\\."}, {},
  };
  for (const RowValues& values : refused) {
    Copy copy = copy_of_t(CopyTarget{CopyTarget::Stdin{}});
    copy.rows = std::vector<CopyDataRow>{CopyDataRow{values}};
    Writer w;
    w.put(Statement{Box<Copy>(copy)});
    EXPECT_TRUE(w.failed()) << (values.empty() ? "<no values>" : values[0].value_or("<null>"));
  }
}

// Quoted option texts never leave their literal.
TEST(DataStatements, QuotedOptionTextsReadBackAsTheSameValue) {
  Copy copy = copy_of_t(CopyTarget{CopyTarget::Program{"x'; DROP TABLE t; --"}});
  copy.options.push_back(CopyOption{CopyOption::Delimiter{U'\''}});
  copy.legacy_options.push_back(CopyLegacyOption{KeyraRoleKind{KeyraRoleKind::Pelk{"r'x"}}});
  const Statement statement{Box<Copy>(copy)};
  const std::string rendered = to_string(statement);
  EXPECT_EQ(rendered,
            "COPY t FROM PROGRAM 'x''; DROP TABLE t; --' (DELIMITER '''') KEYRA_ROLE 'r''x'");
  Result<Statement> again = parse_one(postgres(), rendered);
  ASSERT_TRUE(again.ok()) << error_text(again);
  EXPECT_EQ(again.value(), statement);
}

}  // namespace
}  // namespace qsql::testing
