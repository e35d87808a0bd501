// The parser-side dialect hooks: binding powers of the next token, the
// keywords that may stand as aliases, and the hooks a dialect is given.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "expr_test_support.h"
#include "parser/dialect_hooks.h"
#include "util/log.h"

namespace qsql::testing {
namespace {

// The binding power of the first token of `rest`, as the expression parser asks
// for it after an operand.
int next_precedence(const Dialect& dialect, std::string_view rest,
                    ParserMode mode = ParserMode::Normal) {
  Parser parser = parser_over(dialect, rest);
  // The mode has to be set before the query, because the answer depends on it: "NOT NULL" under
  // PostgreSQL gives 40 in normal mode and 0 in a column definition.
  parser.set_mode(mode);
  return hooks_of(dialect).get_next_precedence_full(parser);
}

// One text with the power expected from each dialect, so that a difference between the two shows
// side by side.
struct PrecedenceCase {
  std::string_view rest;
  int postgres;
  int mysql;
};

TEST(DialectHooksPrecedence, NextTokenBindingPowers) {
  // A higher number binds tighter, and 0 means the token does not continue the expression. Some
  // answers need more than one token: NOT gives 60 before BETWEEN in PostgreSQL but 0 before x,
  // and AT counts only when TIME ZONE follows, whatever the case, comments or line breaks between.
  // A quoted "AND" is an identifier, hence 0.
  const PrecedenceCase cases[] = {
      {"+ b", 80, 30},
      {"* c", 90, 40},
      {"^ b", 100, 22},
      {"|| b", 70, 5},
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
      {"&& b", 70, 10},
      {"@> b", 70, 16},
      {"= b", 50, 20},
      {", b", 0, 0},
      {"", 0, 0},
      {"  ", 0, 0},
  };
  for (const PrecedenceCase& c : cases) {
    EXPECT_EQ(next_precedence(kPostgres, c.rest), c.postgres) << "postgres: " << c.rest;
    EXPECT_EQ(next_precedence(kMySql, c.rest), c.mysql) << "mysql: " << c.rest;
  }
}

// NOT NULL and COLLATE can be options of the column here, so they must give 0 to end the
// expression before them. MySQL has no COLLATE check because its power is already 0 in normal
// mode.
TEST(DialectHooksPrecedence, ColumnDefinitionKeepsColumnOptions) {
  EXPECT_EQ(next_precedence(kPostgres, "NOT NULL", ParserMode::ColumnDefinition), 0);
  EXPECT_EQ(next_precedence(kMySql, "NOT NULL", ParserMode::ColumnDefinition), 0);
  EXPECT_EQ(next_precedence(kPostgres, "COLLATE \"C\"", ParserMode::ColumnDefinition), 0);
}

// A dialect that copies PostgreSQL's answers parses with PostgreSQL's hooks.
TEST(DialectHooksPrecedence, CopiedDialectKeepsPostgreSqlHooks) {
  // These three texts tell the hooks apart: MySQL's would answer 0, 50 and 21.
  EXPECT_EQ(next_precedence(kOpenGates, "COLLATE x"), 120);
  EXPECT_EQ(next_precedence(kOpenGates, "[1]"), 130);
  EXPECT_EQ(next_precedence(kOpenGates, ": x"), 0);
}

TEST(DialectHooksKeywords, AliasLists) {
  const DialectHooks& postgres = hooks_of(kPostgres);
  const DialectHooks& mysql = hooks_of(kMySql);
  // The alias hooks take a parser as well as the keyword; an empty one will do, since the keyword
  // is passed in directly.
  Parser parser = parser_over(kPostgres, "");
  EXPECT_TRUE(postgres.is_column_alias(Keyword::NoKeyword, parser));
  EXPECT_FALSE(postgres.is_column_alias(Keyword::FROM, parser));
  // The first argument says whether an explicit AS was written. With it even FROM may be an alias;
  // without it FROM has to start the next clause.
  EXPECT_TRUE(postgres.is_select_item_alias(true, Keyword::FROM, parser));
  EXPECT_FALSE(postgres.is_select_item_alias(false, Keyword::FROM, parser));
  EXPECT_FALSE(postgres.is_not_clause_keyword(Keyword::WHERE, parser));
  EXPECT_TRUE(postgres.is_not_clause_keyword(Keyword::JOIN, parser));
  EXPECT_FALSE(postgres.is_table_alias(Keyword::JOIN, parser));
  EXPECT_TRUE(postgres.is_table_alias(Keyword::USE, parser));
  EXPECT_TRUE(postgres.is_table_factor_alias(false, Keyword::USE, parser));
  // USE is where the dialects part: PostgreSQL takes it as a bare table alias, while MySQL refuses
  // it unless AS is written.
  EXPECT_FALSE(mysql.is_table_factor_alias(false, Keyword::USE, parser));
  EXPECT_FALSE(mysql.is_table_factor_alias(false, Keyword::STRAIGHT_JOIN, parser));
  EXPECT_FALSE(mysql.is_table_factor_alias(false, Keyword::JOIN, parser));
  EXPECT_TRUE(mysql.is_table_factor_alias(true, Keyword::USE, parser));
  EXPECT_TRUE(mysql.is_table_factor_alias(false, Keyword::NoKeyword, parser));
}

// The logger is installed as a plain function, which cannot capture a local vector, so the records
// reach the test through this pointer. It is set only while the logging test runs, and record()
// uses it without a null check.
std::vector<std::string>* g_records = nullptr;

void record(std::string_view target, std::string_view message) {
  g_records->push_back(std::string(target) + ": " + std::string(message));
}

TEST(DialectHooksLogging, PrecedenceQueriesLogTheNextToken) {
  std::vector<std::string> records;
  g_records = &records;
  log::install_logger(record);
  next_precedence(kPostgres, "+ b");
  next_precedence(kMySql, "'x'");
  // The logger goes before the pointer is cleared, so no message can reach record() while it has
  // nowhere to write.
  log::install_logger(nullptr);
  g_records = nullptr;
  // The order matters: PostgreSQL's own hook logs first and the general lookup second, giving two
  // records for one query, while the MySQL query logs only the general one.
  EXPECT_EQ(records, (std::vector<std::string>{
                         "quelvo_sql::dialect::postgresql: get_next_precedence() +",
                         "quelvo_sql::dialect: get_next_precedence_full() +",
                         "quelvo_sql::dialect: get_next_precedence_full() 'x'",
                     }));
}

}  // namespace
}  // namespace qsql::testing
