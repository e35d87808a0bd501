#include <gtest/gtest.h>

#include "parser/parser.h"
#include "token_description.h"
#include "util/log.h"
#include "util/unicode.h"

namespace qsql::testing {
namespace {

constexpr Sql PG = Sql::Postgres;
constexpr Sql MY = Sql::MySql;

Parser parser_over(Sql sql, std::string_view text, ParserMode mode = ParserMode::Normal) {
  auto tokens = Tokenizer(dialect_of(sql), text, true).tokenize_with_location();
  Parser parser(dialect_of(sql), std::move(tokens).value());
  parser.set_mode(mode);
  return parser;
}

// The binding power of the first token of `rest`, as the expression parser asks
// for it after an operand.
int next_precedence(Sql sql, std::string_view rest, ParserMode mode = ParserMode::Normal) {
  Parser parser = parser_over(sql, rest, mode);
  return dialect_of(sql).get_next_precedence_full(parser);
}

struct PrecedenceCase {
  std::string_view rest;
  int postgres;
  int mysql;
};

TEST(DialectPrecedence, NextTokenBindingPowers) {
  const PrecedenceCase cases[] = {
      {"+ b", 80, 30},
      {"* c", 90, 40},
      {"^ b", 100, 22},
      {"|| b", 70, 40},
      {"[1]", 130, 50},
      {":: int", 140, 50},
      {". x", 200, 100},
      {"AT TIME ZONE 'UTC'", 110, 41},
      {"at /* c */ time\nzone x", 110, 41},
      {"AT TIME x", 0, 0},
      {"AT x", 0, 0},
      {"NOT NULL", 40, 17},
      {"NOT BETWEEN", 60, 20},
      {"NOT IN", 60, 20},
      {"NOT LIKE", 60, 19},
      {"NOT x", 0, 0},
      {"NOTNULL", 40, 0},
      {"OPERATOR", 60, 20},
      {"NOT OPERATOR", 0, 0},
      {"OVERLAPS", 60, 20},
      {"NOT OVERLAPS", 0, 0},
      {"IS NULL", 40, 17},
      {"OR", 10, 5},
      {"AND", 20, 10},
      {"XOR", 75, 24},
      {"DIV 2", 90, 40},
      {"\"AND\"", 0, 0},
      {"COLLATE x", 120, 0},
      {": x", 0, 21},
      {": 1", 0, 0},
      {": 'x'", 0, 0},
      {"# b", 70, 0},
      {"<< b", 70, 22},
      {"&& b", 70, 21},
      {"@> b", 70, 16},
      {"= b", 50, 20},
      {", b", 0, 0},
      {"", 0, 0},
      {"  ", 0, 0},
  };
  for (const PrecedenceCase& c : cases) {
    EXPECT_EQ(next_precedence(PG, c.rest), c.postgres) << "postgres: " << c.rest;
    EXPECT_EQ(next_precedence(MY, c.rest), c.mysql) << "mysql: " << c.rest;
  }
}

TEST(DialectPrecedence, ColumnDefinitionKeepsColumnOptions) {
  EXPECT_EQ(next_precedence(PG, "NOT NULL", ParserMode::ColumnDefinition), 0);
  EXPECT_EQ(next_precedence(MY, "NOT NULL", ParserMode::ColumnDefinition), 0);
  EXPECT_EQ(next_precedence(PG, "COLLATE \"C\"", ParserMode::ColumnDefinition), 0);
}

TEST(DialectPrecedence, ClassValues) {
  const PostgreSqlDialect postgres;
  const MySqlDialect mysql;
  EXPECT_EQ(postgres.precedence_value(Precedence::Period), 200);
  EXPECT_EQ(postgres.precedence_value(Precedence::Or), 10);
  EXPECT_EQ(mysql.precedence_value(Precedence::Colon), 21);
  EXPECT_EQ(mysql.precedence_value(Precedence::Or), 5);
  EXPECT_EQ(postgres.unknown_precedence(), 0);
}

TEST(DialectKeywords, AliasAndReservedLists) {
  const Dialect& postgres = dialect_of(PG);
  const Dialect& mysql = dialect_of(MY);
  Parser parser = parser_over(PG, "");
  EXPECT_TRUE(postgres.is_column_alias(Keyword::NoKeyword, parser));
  EXPECT_FALSE(postgres.is_column_alias(Keyword::FROM, parser));
  EXPECT_TRUE(postgres.is_select_item_alias(true, Keyword::FROM, parser));
  EXPECT_FALSE(postgres.is_select_item_alias(false, Keyword::FROM, parser));
  EXPECT_FALSE(postgres.is_not_clause_keyword(Keyword::WHERE, parser));
  EXPECT_TRUE(postgres.is_not_clause_keyword(Keyword::JOIN, parser));
  EXPECT_FALSE(postgres.is_table_alias(Keyword::JOIN, parser));
  EXPECT_TRUE(postgres.is_table_alias(Keyword::USE, parser));
  EXPECT_TRUE(postgres.is_table_factor_alias(false, Keyword::USE, parser));
  EXPECT_FALSE(mysql.is_table_factor_alias(false, Keyword::USE, parser));
  EXPECT_FALSE(mysql.is_table_factor_alias(false, Keyword::STRAIGHT_JOIN, parser));
  EXPECT_FALSE(mysql.is_table_factor_alias(false, Keyword::JOIN, parser));
  EXPECT_TRUE(mysql.is_table_factor_alias(true, Keyword::USE, parser));
  EXPECT_TRUE(mysql.is_table_factor_alias(false, Keyword::NoKeyword, parser));
  EXPECT_FALSE(postgres.is_reserved_for_identifier(Keyword::INTERVAL));
  EXPECT_TRUE(mysql.is_reserved_for_identifier(Keyword::INTERVAL));
  EXPECT_TRUE(postgres.is_reserved_for_identifier(Keyword::TRIM));
}

TEST(DialectCharacters, IdentifiersAndOperators) {
  const Dialect& postgres = dialect_of(PG);
  const Dialect& mysql = dialect_of(MY);
  EXPECT_TRUE(postgres.is_identifier_start(U'\u00A0'));
  EXPECT_FALSE(postgres.is_identifier_start('$'));
  EXPECT_FALSE(postgres.is_identifier_start('@'));
  EXPECT_TRUE(postgres.is_identifier_part('$'));
  EXPECT_FALSE(postgres.is_identifier_part('@'));
  EXPECT_TRUE(mysql.is_identifier_start('@'));
  EXPECT_TRUE(mysql.is_identifier_start('$'));
  EXPECT_FALSE(mysql.is_identifier_start('1'));
  for (char c : std::string_view("!#%&*+-/<=>?@^|~`")) {
    EXPECT_TRUE(postgres.is_custom_operator_part(c)) << c;
    EXPECT_FALSE(mysql.is_custom_operator_part(c)) << c;
  }
  EXPECT_FALSE(postgres.is_custom_operator_part('$'));
  EXPECT_EQ(postgres.identifier_quote_style("x"), '"');
  EXPECT_EQ(mysql.identifier_quote_style("x"), '`');
  EXPECT_NE(postgres.dialect_type_id(), mysql.dialect_type_id());
  EXPECT_EQ(postgres.name(), "PostgreSqlDialect");
  EXPECT_EQ(mysql.name(), "MySqlDialect");
}

TEST(ParserPeeks, SkipWhitespaceAndEndWithEof) {
  Parser parser = parser_over(PG, " a /* c */ b\n");
  EXPECT_EQ(describe(parser.peek_token_ref().token), "Word(a)");
  EXPECT_EQ(describe(parser.peek_nth_token_ref(1).token), "Word(b)");
  const TokenWithSpan& past = parser.peek_nth_token_ref(2);
  EXPECT_EQ(past.token.kind, TokenKind::EOF_);
  EXPECT_TRUE(past.span.is_empty());
}

TEST(UnicodeProperties, FromIcu) {
  for (char32_t c : {U' ', U'\t', U'\n', U'\v', U'\f', U'\r', U'\u0085', U'\u00A0', U'\u1680',
                     U'\u2000', U'\u200A', U'\u2028', U'\u2029', U'\u202F', U'\u205F', U'\u3000'}) {
    EXPECT_TRUE(is_unicode_white_space(c)) << static_cast<std::uint32_t>(c);
  }
  EXPECT_FALSE(is_unicode_white_space(U'\u200B'));
  EXPECT_FALSE(is_unicode_white_space('x'));
  EXPECT_TRUE(is_unicode_alphanumeric(U'\u00E9'));
  EXPECT_TRUE(is_unicode_alphanumeric(U'\u0663'));  // Arabic-Indic three
  EXPECT_TRUE(is_unicode_alphanumeric(U'\u4E2D'));
  EXPECT_FALSE(is_unicode_alphanumeric('_'));
  EXPECT_FALSE(is_unicode_alphanumeric(U'\u00A0'));
  EXPECT_TRUE(is_unicode_numeric(U'\u2167'));  // Roman numeral eight, Nl
  EXPECT_TRUE(is_unicode_numeric(U'\u00BD'));  // one half, No
  EXPECT_FALSE(is_unicode_numeric('a'));
}

}  // namespace
}  // namespace qsql::testing

namespace qsql::testing {
namespace {

std::vector<std::string>* g_records = nullptr;

void record(std::string_view target, std::string_view message) {
  g_records->push_back(std::string(target) + ": " + std::string(message));
}

TEST(DialectLogging, PrecedenceQueriesLogTheNextToken) {
  std::vector<std::string> records;
  g_records = &records;
  log::install_logger(record);
  next_precedence(PG, "+ b");
  next_precedence(MY, "'x'");
  log::install_logger(nullptr);
  g_records = nullptr;
  EXPECT_EQ(records, (std::vector<std::string>{
                         "quelvo_sql::dialect::postgresql: get_next_precedence() +",
                         "quelvo_sql::dialect: get_next_precedence_full() +",
                         "quelvo_sql::dialect: get_next_precedence_full() 'x'",
                     }));
}

}  // namespace
}  // namespace qsql::testing
