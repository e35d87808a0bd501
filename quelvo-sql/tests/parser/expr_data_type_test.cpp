// The data-type grammar: keyword rows, custom names, sizes, arrays, enums and
// sets, with their exact errors.

#include <gtest/gtest.h>

#include "expr_form_rows.h"
#include "expr_test_support.h"

namespace qsql::testing {
namespace {

TEST(DataTypeGrammar, ReadsEachRowAsEachDialectDoes) {
  for (const TypeCase& c : kDataTypeForms) {
    EXPECT_EQ(parse_type_rendered(kPostgres, c.sql), c.postgres) << "PostgreSQL: " << c.sql;
    const std::string_view mysql = c.mysql.empty() ? c.postgres : c.mysql;
    EXPECT_EQ(parse_type_rendered(kMySql, c.sql), mysql) << "MySQL: " << c.sql;
  }
}

TEST(DataTypeGrammar, KeepsTheStructureOfParameters) {
  Parser parser = parser_over(kPostgres, "ENUM8('a' = 1, 'b' = -2)");
  Result<DataType> type = parser.parse_data_type();
  ASSERT_TRUE(type.ok()) << to_string(type.error());
  const auto& members = qsql::get<DataType::Enum>(type.value().kind);
  ASSERT_EQ(members.values.size(), 2u);
  EXPECT_EQ(members.width, std::optional<std::uint8_t>(8));
  const auto& second = qsql::get<EnumMember::NamedValue>(members.values[1].kind);
  EXPECT_EQ(qsql::get<Expr::UnaryOp>(second.value->kind).op, UnaryOperator::Minus);

  Parser quoted = parser_over(kPostgres, "\"int\"");
  EXPECT_TRUE(qsql::holds_alternative<DataType::Custom>(quoted.parse_data_type().value().kind));
}

}  // namespace
}  // namespace qsql::testing
