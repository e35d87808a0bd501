// The data-type grammar: keyword rows, custom names, sizes, arrays, enums and
// sets, with their exact errors.

#include <gtest/gtest.h>

#include <string_view>
#include <utility>

#include "expr_form_rows.h"
#include "expr_test_support.h"
#include "parser/expressions/expressions.h"

namespace qsql::testing {
namespace {

// Checks parse_data_type in two ways: as rendered text or exact error against a table of forms,
// and as the tree itself where the text could hide a difference. The table runs under PostgreSQL
// and MySQL, while forms that both keep closed run under a dialect defined here that opens them.
// In a rendering, "<rest: ...>" shows the first token the type left unread.
TEST(DataTypeGrammar, ReadsEachRowAsEachDialectDoes) {
  for (const TypeCase& c : kDataTypeForms) {
    EXPECT_EQ(parse_type_rendered(kPostgres, c.sql), c.postgres) << "PostgreSQL: " << c.sql;
    // An empty MySQL column means the same result as PostgreSQL: "text" expects TEXT from both,
    // while "tsvector" expects TSVECTOR from PostgreSQL and tsvector from MySQL.
    const std::string_view mysql = c.mysql.empty() ? c.postgres : c.mysql;
    EXPECT_EQ(parse_type_rendered(kMySql, c.sql), mysql) << "MySQL: " << c.sql;
  }
}

// Looks past the rendering: the 8 of ENUM8 becomes the width, and -2 is stored as a minus applied
// to an operand, not as a negative number.
TEST(DataTypeGrammar, KeepsTheStructureOfParameters) {
  Parser parser = parser_over(kPostgres, "ENUM8('a' = 1, 'b' = -2)");
  Result<DataType> type = parse_data_type(parser);
  ASSERT_TRUE(type.ok()) << to_string(type.error());
  const auto& members = qsql::get<DataType::Enum>(type.value().kind);
  ASSERT_EQ(members.values.size(), 2u);
  EXPECT_EQ(members.width, std::optional<std::uint8_t>(8));
  const auto& second = qsql::get<EnumMember::NamedValue>(members.values[1].kind);
  EXPECT_EQ(qsql::get<Expr::UnaryOp>(second.value->kind).op, UnaryOperator::Minus);

  // Quoting turns a type keyword into a custom name, so this must not become the integer type.
  Parser quoted = parser_over(kPostgres, "\"int\"");
  EXPECT_TRUE(qsql::holds_alternative<DataType::Custom>(parse_data_type(quoted).value().kind));
}

// PostgreSQL with the data-type forms opened that neither dialect of the
// program reads: bare ARRAY, LONG as BIGINT, and MAP<key, value>.
class DataTypeGatesDialect final : public PostgreSqlDialect {
 public:
  // open_gates has to be static, since it runs before the base class is constructed.
  DataTypeGatesDialect() : PostgreSqlDialect(open_gates()) {}

 private:
  static DialectAnswers open_gates() {
    // Starts from a copy, so everything but the three gates below answers as PostgreSQL does.
    DialectAnswers answers = PostgreSqlDialect::kAnswers;
    answers.supports_bare_array_type = true;
    answers.supports_long_as_bigint = true;
    answers.supports_map_type = true;
    return answers;
  }
};

TEST(DataTypeGrammar, ReadsTheGatedFormsWhenADialectOpensThem) {
  const DataTypeGatesDialect dialect;
  // LONG takes no length, so "(5)" is left over. In the row with ">>" before a comma, the inner
  // map's ">>" would close the outer map while it still lacks a value type, hence the unmatched
  // ">" error.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"ARRAY", "ARRAY"},
      {"ARRAY[]", "ARRAY[]"},
      // Bare ARRAY takes no element: the bracket is left for the caller.
      {"ARRAY<INT>", "ARRAY <rest: <>"},
      {"LONG", "BIGINT"},
      {"LONG(5)", "BIGINT <rest: (>"},
      {"MAP<INT, TEXT>", "Map(INT, TEXT)"},
      {"MAP<INT, TEXT>[]", "Map(INT, TEXT)[]"},
      {"MAP<INT, TEXT[]>", "Map(INT, TEXT[])"},
      // The inner map's ">>" closes the outer map too.
      {"MAP<INT, MAP<TEXT, INT>>", "Map(INT, Map(TEXT, INT))"},
      {"MAP<INT, MAP<TEXT, INT> >", "Map(INT, Map(TEXT, INT))"},
      {"MAP<MAP<TEXT, INT>>, INT>",
       "ERROR sql parser error: unmatched > after parsing data type Map(TEXT, INT),"},
      {"MAP", "ERROR sql parser error: Expected: <, found: EOF"},
      {"MAP<INT TEXT>", "ERROR sql parser error: Expected: ,, found: TEXT at Line: 1, Column: 9"},
      {"MAP<INT, TEXT", "ERROR sql parser error: Expected: >, found: EOF"},
      {"MAP<INT,>",
       "ERROR sql parser error: Expected: a data type name, found: > at Line: 1, Column: 9"},
  };
  for (const auto& [sql, expected] : cases) {
    EXPECT_EQ(parse_type_rendered(dialect, sql), expected) << sql;
  }
  Parser map_parser = parser_over(dialect, "MAP<INT, TEXT>");
  const DataType map = parse_data_type(map_parser).value();
  // The key type comes first and the value type second; swapped, the two would compare unequal.
  EXPECT_EQ(map, (DataType{DataType::Map{DataType{DataType::Int{}}, DataType{DataType::Text{}}}}));
  Parser array_parser = parser_over(dialect, "ARRAY");
  const DataType array = parse_data_type(array_parser).value();
  // A bare ARRAY is still an Array node, with None in place of an element type.
  EXPECT_EQ(array, (DataType{DataType::Array{ArrayTypeBrackets{ArrayTypeBrackets::None{}}}}));
}

}  // namespace
}  // namespace qsql::testing
