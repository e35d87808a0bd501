// The data-type grammar: keyword rows, custom names, sizes, arrays, enums and
// sets, with their exact errors.

#include <gtest/gtest.h>

#include "expr_test_support.h"

namespace qsql::testing {
namespace {

struct TypeCase {
  std::string_view sql;
  std::string_view postgres;
  std::string_view mysql;  // empty: as under PostgreSQL
};

// A type read whole reads back from its rendering as the same type.
void expect_type_round_trip(const Dialect& dialect, std::string_view sql) {
  Parser first = parser_over(dialect, sql);
  Result<DataType> type = first.parse_data_type();
  if (!type.ok() || first.peek_token_ref().token.kind != TokenKind::EOF_) return;
  const std::string text = to_string(type.value());
  Parser second = parser_over(dialect, text);
  Result<DataType> again = second.parse_data_type();
  ASSERT_TRUE(again.ok()) << dialect.name() << ": " << text << ": " << to_string(again.error());
  EXPECT_TRUE(again.value() == type.value()) << dialect.name() << ": " << sql << " renders as "
                                              << text;
}

TEST(DataTypeGrammar, ReadsEachRowAsEachDialectDoes) {
  const TypeCase cases[] = {
      {"1", "ERROR sql parser error: Expected: a data type name, found: 1 at Line: 1, Column: 1",
       ""},
      {"", "ERROR sql parser error: Expected: a data type name, found: EOF", ""},
      {"\"int\"", "\"int\"", "ERROR sql parser error: Expected: a data type name, found: \"int\" at Line: 1, Column: 1"},
      {"public.my_enum", "public.my_enum", ""},
      {"my_type(10, 'x', y)", "my_type(10, 'x', y)", ""},
      {"my_type('a''); DROP TABLE t; --')", "my_type('a''); DROP TABLE t; --')", ""},
      {"text", "TEXT", ""},
      {"text(10)", "TEXT(10)", ""},
      {"character varying(255)", "CHARACTER VARYING(255)", ""},
      {"nvarchar(max)", "NVARCHAR(MAX)", ""},
      {"varchar(10 octets)", "VARCHAR(10 OCTETS)", ""},
      {"double precision(10)", "DOUBLE PRECISION <rest: (>", ""},
      {"double(10,2)", "DOUBLE(10,2)", ""},
      {"numeric(10,-2)", "NUMERIC(10,-2)", ""},
      {"numeric(10,+2)", "NUMERIC(10,2)", ""},
      {"numeric(10,x)",
       "ERROR sql parser error: Expected: number, found: x at Line: 1, Column: 12", ""},
      {"numeric(10,99999999999999999999)",
       "ERROR sql parser error: Could not parse '99999999999999999999' as i64: number too large "
       "to fit in target type at Line: 1, Column: 12",
       ""},
      {"timestamp(6) without time zone", "TIMESTAMP(6) WITHOUT TIME ZONE", ""},
      {"timestamp with local time zone",
       "ERROR sql parser error: Expected: TIME, found: local at Line: 1, Column: 16", ""},
      {"timestamptz", "TIMESTAMPTZ", ""},
      {"INT(11) UNSIGNED", "INT(11) UNSIGNED", ""},
      {"INT UNSIGNED (11)", "INT UNSIGNED <rest: (>", ""},
      {"int signed", "INT <rest: signed>", "INT"},
      {"int4 signed", "INT4 <rest: signed>", ""},
      {"interval day to second(3)", "INTERVAL DAY TO SECOND(3)", "INTERVAL <rest: day>"},
      {"interval(6)", "INTERVAL(6)", "INTERVAL <rest: (>"},
      {"interval day to year",
       "ERROR sql parser error: Expected: one of HOUR or MINUTE or SECOND, found: year at Line: "
       "1, Column: 17",
       "INTERVAL <rest: day>"},
      {"tsvector", "TSVECTOR", "tsvector"},
      {"any type", "ANY TYPE", ""},
      {"datetime64(3, 'UTC')", "DateTime64(3, 'UTC')", ""},
      {"binary(max)",
       "ERROR sql parser error: Expected: literal int, found: max at Line: 1, Column: 8", ""},
      {"varbinary(max)", "VARBINARY(MAX)", ""},
      {"INT[]", "INT[]", "INT <rest: [>"},
      {"INT[3]", "INT[3]", "INT <rest: [>"},
      {"TEXT[][]", "TEXT[][]", "TEXT <rest: [>"},
      {"INT[x]", "ERROR sql parser error: Expected: ], found: x at Line: 1, Column: 5",
       "INT <rest: [>"},
      {"ARRAY<ARRAY<INT>>", "ARRAY<ARRAY<INT>>", ""},
      {"ARRAY<INT>>", "ERROR sql parser error: unmatched > after parsing data type ARRAY<INT>EOF",
       ""},
      {"ARRAY", "ERROR sql parser error: Expected: <, found: EOF", ""},
      {"ARRAY<INT", "ERROR sql parser error: Expected: >, found: EOF", ""},
      {"ENUM('a', 'b')", "ENUM('a', 'b')", ""},
      {"ENUM('a',)",
       "ERROR sql parser error: Expected: literal string, found: ) at Line: 1, Column: 10", ""},
      {"SET('a','b')", "SET('a', 'b')", ""},
      {"SET()", "ERROR sql parser error: Expected: a string, found: ) at Line: 1, Column: 5", ""},
  };
  for (const TypeCase& c : cases) {
    EXPECT_EQ(parse_type_rendered(kPostgres, c.sql), c.postgres) << "PostgreSQL: " << c.sql;
    const std::string_view mysql = c.mysql.empty() ? c.postgres : c.mysql;
    EXPECT_EQ(parse_type_rendered(kMySql, c.sql), mysql) << "MySQL: " << c.sql;
    expect_type_round_trip(kPostgres, c.sql);
    expect_type_round_trip(kMySql, c.sql);
  }
}

TEST(DataTypeGrammar, KeepsTheStructureOfParameters) {
  Parser parser = parser_over(kPostgres, "ENUM8('a' = 1, 'b' = -2)");
  Result<DataType> type = parser.parse_data_type();
  ASSERT_TRUE(type.ok()) << to_string(type.error());
  const auto& members = std::get<DataType::Enum>(type.value().kind);
  ASSERT_EQ(members.values.size(), 2u);
  EXPECT_EQ(members.width, std::optional<std::uint8_t>(8));
  const auto& second = std::get<EnumMember::NamedValue>(members.values[1].kind);
  EXPECT_EQ(std::get<Expr::UnaryOp>(second.value->kind).op, UnaryOperator::Minus);

  Parser quoted = parser_over(kPostgres, "\"int\"");
  EXPECT_TRUE(std::holds_alternative<DataType::Custom>(quoted.parse_data_type().value().kind));
}

}  // namespace
}  // namespace qsql::testing
